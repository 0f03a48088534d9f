import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Path;

/**
 * Usage: Launcher GAME_JAR TEST LIBRARY RESOURCES. Runs one test of BridgeTest in a class loader of its own, as an
 * application's classes have, so that a look-up in the system's loader gets the wrong classes or none.
 */
public final class Launcher {
    public static void main(String[] arguments) throws Exception {
        URL[] jars = {Launcher.class.getProtectionDomain().getCodeSource().getLocation(),
                      Path.of(arguments[0]).toUri().toURL()};
        new URLClassLoader(jars, ClassLoader.getPlatformClassLoader())
            .loadClass("bridge.BridgeTest")
            .getMethod("run", String.class, String.class, String.class)
            .invoke(null, arguments[1], arguments[2], arguments[3]);
    }
}
