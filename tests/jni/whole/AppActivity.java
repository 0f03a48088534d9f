package org.lanternfx.cpp;

import bridge.Calls;

public final class AppActivity {
    public static native void myCppFunction();
    public static native void myInternetMessage();
    public static native void AvailAd();
    public static native void NotAvailAd();
    public static native void ShowBannerAd();
    public static native void HideBannerAd();
    public static native void initGameViaNative();

    public static void showAd() { Calls.record("showAd"); }
    public static void hideAd() { Calls.record("hideAd"); }
    public static void isAvailAd() { Calls.record("isAvailAd"); }
    public static void loadAdmob() { Calls.record("loadAdmob"); }
    public static void setValueForCheckScreen(String marker) { Calls.record("setValueForCheckScreen", marker); }
    public static void showMoreApps(String link) { Calls.record("showMoreApps", link); }
    public static void loadApp(String key, String second, String third) { Calls.record("loadApp", key, second, third); }
    public static void ShareImageJNI() { Calls.record("ShareImageJNI"); }
    public static void FaceBook_Reward() { Calls.record("FaceBook_Reward"); }
}
