package com.orvik.kx;

/** The account provider's, store's and Facebook's answers to the native side. */
public final class SDK {
    private SDK() {}

    public static native void nativeSetInitSuccess();
    public static native void nativeSetInitFail(String text);
    public static native void nativeSetAuthSuccess();
    public static native void nativeSetAuthFail(int code, String text);
    public static native void nativeSetLoginSuccess(String userName, String token);
    public static native void nativeSetLoginFail(int code, String text);
    public static native void nativeSetLogout();
    public static native String nativeGetSDKType();
    public static native void nativeAlert(String text);
    public static native String nativeGetHubSite();
    public static native void nativeFbCallbackFriends(String list);
    public static native int nativeGetServerId();
    public static native String nativeGetUsername();
    public static native void nativeBindFbCallback(int result, String facebookId);
    public static native void nativeSetFacebookName(String name);
    public static native void nativeRecharge();
    public static native void nativeOnupdateProductsList(String list);
}
