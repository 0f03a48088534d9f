package bridge;

/** A look inside the game; see Probe.cpp. Frame thread only. */
final class Probe {
    static native void open(String scene);

    /** The centre of the first picture shown from this file, or null. */
    static native float[] find(String file);

    /** Makes every call to Java, and counts the JNI references that have been added, local and global. */
    static native int referencesLeftByAllCalls();
}
