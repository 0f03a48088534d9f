package com.tarrowbeck.brisklarder;

import bridge.Calls;

public final class Connectivity {
    public static boolean isConnected() {
        Calls.record("isConnected");
        return Calls.connected;
    }
}
