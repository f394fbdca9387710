package com.orvik.kx;

/** Device facts and actions the native side asks for. */
public final class Device {
    private Device() {}

    public static boolean isWifi() { CallLog.record("isWifi"); return true; }
    public static String getDeviceName() { CallLog.record("getDeviceName"); return "desktop"; }
    public static void keepScreenOn() { CallLog.record("keepScreenOn"); }
    public static String getIMEI() { CallLog.record("getIMEI"); return ""; }
    public static String getMAC() { CallLog.record("getMAC"); return ""; }
    public static String getVersion() { CallLog.record("getVersion"); return "1.0.0"; }
    public static String getPackageName() { CallLog.record("getPackageName"); return "com.velmoran.duskreach"; }
    public static void doUpgrade(boolean force, String url, String version, String message) {
        CallLog.record("doUpgrade " + force + " " + url + " " + version + " " + message);
    }
    public static void onStartup() { CallLog.record("onStartup"); }
    public static void doClearCache() { CallLog.record("doClearCache"); }
    public static String getResourceSaveDir() { CallLog.record("getResourceSaveDir"); return ""; }
}
