package com.tarrowbeck.brisklarder;

/** Its native method is an instance method, where the activity's are static: the library takes either. */
public final class Feedback {
    public native void endGame();
}
