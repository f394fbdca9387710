package com.orvik.kx;

/**
 * The engine's renderer. Every method must be called on the renderer thread, which is the
 * engine's main thread: pause and resume are queued onto it by the view that owns the surface.
 */
public final class GameRenderer {
    private GameRenderer() {}

    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
