package com.tarrowbeck.brisklarder;

import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.Objects;

/**
 * Runs the game in this VM, once {@code System.loadLibrary("brisklarder")} has been called.
 *
 * <p>The thread that launches the game is its frame thread: it makes every other call here, and calls {@link #end}
 * before the VM exits. A call from another thread, out of turn, or from inside a Java method that the game has called
 * throws IllegalStateException. The native methods of AppActivity and Feedback are safe on any thread at any time.
 *
 * <p>With {@code -Dlarder.verbose=true} the game's log goes to standard error.
 */
public final class Game {
    /** What the engine asks of the platform, on the frame thread. */
    public interface Platform {
        void showMessage(String title, String text);

        /** Only ever an http, https or market address. */
        void openUrl(String url);
    }

    private static volatile Platform platform;

    private Game() {}

    /**
     * Starts the game on its splash screen, once in a process. A headless game has no window and no sound. Throws
     * IllegalStateException if the config file or the display is of no use.
     */
    public static void launch(Platform platform, Path resourceFolder, Path configFile, Path dataFolder, int width,
                              int height, boolean headless) {
        if (width <= 0 || height <= 0)
            throw new IllegalArgumentException("no surface can be " + width + "x" + height);
        Objects.requireNonNull(platform);
        launch(bytes(resourceFolder), bytes(configFile), bytes(dataFolder), width, height, headless);
        Game.platform = platform;
    }

    /**
     * Lets time pass, and answers false once the game wants to end. Call it now and then in the background too: it is
     * what shows message boxes, ends the game and saves the settings.
     */
    public static native boolean frame(double seconds);

    public static native void draw();

    /** Points are on the surface, y up. */
    public static native void touchDown(int finger, float x, float y);

    public static native void touchMove(int finger, float x, float y);

    public static native void touchUp(int finger, float x, float y);

    public static native void back();

    public static native void pause();

    public static native void resume();

    /** Waits for the native methods that are under way on other threads, saves the settings and frees the game. */
    public static native void end();

    private static native void launch(byte[] resourceFolder, byte[] configFile, byte[] dataFolder, int width,
                                      int height, boolean headless);

    /** JNI's own string encoding is not the file system's. */
    private static byte[] bytes(Path path) {
        return path.toString().getBytes(StandardCharsets.UTF_8);
    }

    // The library calls these two.

    private static void showMessage(String title, String text) {
        platform.showMessage(title, text);
    }

    private static void openUrl(String url) {
        platform.openUrl(url);
    }
}
