package org.lanternfx.cpp;

import bridge.Calls;

/** Of what the game calls, only loadAdmob is here as it should be. */
public final class AppActivity {
    public static native void myCppFunction();
    public static native void myInternetMessage();
    public static native void AvailAd();
    public static native void NotAvailAd();
    public static native void ShowBannerAd();
    public static native void HideBannerAd();
    public static native void initGameViaNative();

    public static void loadAdmob() { Calls.record("loadAdmob"); }
    public void hideAd() { Calls.record("hideAd, which is not static"); }
    public static void showAd(int place) { Calls.record("showAd, which has another signature"); }
}
