package com.orvik.kx;

/** A device class without any of the methods the native side calls, put first on the class path. */
public final class Device {
    private Device() {}
}
