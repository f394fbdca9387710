package com.velmoran.duskreach;

import com.orvik.kx.CallLog;

/** The app's static services for the account provider, store, analytics and Facebook. */
public final class Main {
    private Main() {}

    public static void sdk_switchToLoginView() { CallLog.record("sdk_switchToLoginView"); }
    public static void sdk_doLogin(String url) { CallLog.record("sdk_doLogin " + url); }
    public static void sdk_switchToFbLoginView() { CallLog.record("sdk_switchToFbLoginView"); }
    public static void sdk_doFbLogin(String url) { CallLog.record("sdk_doFbLogin " + url); }

    public static void sdk_gab_init() { CallLog.record("sdk_gab_init"); }
    public static void sdk_gab_switchToChargeView(int a, int b, String first, String second, int c) {
        CallLog.record("sdk_gab_switchToChargeView " + a + " " + b + " " + first + " " + second + " " + c);
    }

    public static void appsflyer_event(String name, String value) {
        CallLog.record("appsflyer_event " + name + " " + value);
    }
    public static void ga_eventLog(String name) { CallLog.record("ga_eventLog " + name); }
    public static void tapjoy_LevelComplete(int level) { CallLog.record("tapjoy_LevelComplete " + level); }
    public static void contactUs() { CallLog.record("contactUs"); }

    public static void sdk_FbInviteFriends(int areaId) { CallLog.record("sdk_FbInviteFriends " + areaId); }
    public static void sdk_inviteFriendsBack(String ids) { CallLog.record("sdk_inviteFriendsBack " + ids); }
    public static void sdk_getOldPlayer() { CallLog.record("sdk_getOldPlayer"); }
    public static void sdk_fbShare(String a, String b, String c, String d, String e) {
        CallLog.record("sdk_fbShare " + a + " " + b + " " + c + " " + d + " " + e);
    }
    public static void sdk_bindFbAccount() { CallLog.record("sdk_bindFbAccount"); }
    public static void sdk_clearFbCache() { CallLog.record("sdk_clearFbCache"); }
    public static void sdk_fbActiveEvent() { CallLog.record("sdk_fbActiveEvent"); }
}
