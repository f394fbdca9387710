package com.orvik.kx;

/** Hashes asset files off the main thread; the native side lists the files and starts the check. */
public final class AssetsChecker {
    private AssetsChecker() {}

    public static void appendFile(String mod, String path, int size, String sha1, boolean gz) {
        CallLog.record("appendFile " + mod + " " + path + " " + size + " " + sha1 + " " + gz);
    }

    public static void doCheck() { CallLog.record("doCheck"); }

    public static native void nativeReportResult(String mod, String path, boolean gz, boolean needDownload, int size,
                                                 int reported, int total);
}
