package bridge;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.function.Consumer;

/** What the game has asked of Java. */
public final class Calls {
    /** Each as "name(argument,argument)". */
    static final List<String> made = new CopyOnWriteArrayList<>();
    /** Runs inside every call, with the method's name. */
    static volatile Consumer<String> inside = name -> {};
    public static volatile boolean connected;

    public static void record(String name, String... arguments) {
        made.add(name + "(" + String.join(",", arguments) + ")");
        inside.accept(name);
    }
}
