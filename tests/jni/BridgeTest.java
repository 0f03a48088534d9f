package bridge;

import com.tarrowbeck.brisklarder.Feedback;
import com.tarrowbeck.brisklarder.Game;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.locks.LockSupport;
import org.lanternfx.cpp.AppActivity;

/** The real game in a real VM. A game lasts as long as its process, so each test has a VM of its own. */
public final class BridgeTest implements Game.Platform {
    private static final double FRAME = 1.0 / 60;
    private static final String LOAD_APP = "loadApp(0123abcd,,)";
    private static final String NO_AD = "showMessage(No Ad to show,)";
    private static final List<Runnable> NATIVES =
        List.of(AppActivity::myCppFunction, AppActivity::myInternetMessage, AppActivity::AvailAd,
                AppActivity::NotAvailAd, AppActivity::ShowBannerAd, AppActivity::HideBannerAd,
                AppActivity::initGameViaNative, new Feedback()::endGame);

    /** Byte for byte. The store link holds an e acute, a lollipop, a byte that starts nothing, and half a letter. */
    private static final String CONFIG = """
        {"adKey": "0123abcd",
         "links": {"storePage": "https://store.example/\303\251\360\237\215\255\377x\342\202",
                   "houseBanner2": "https://house.example"}}""";
    private static final String SHOW_STORE = "showMoreApps(https://store.example/\u00e9\ud83c\udf6d\ufffdx\ufffd)";

    private final Thread frameThread = Thread.currentThread();
    private final Path folder = Files.createTempDirectory("larder");
    private final Path resources;

    void screensCallJava() throws IOException {
        launch();
        expectCalls("hideAd()");
        play(20);
        Game.draw();
        tap("BT_Exit_Rateus.png");
        expectCalls(SHOW_STORE);

        // With an interstitial ready, it is the Java part that ends the game.
        Game.back();
        expectCalls("isAvailAd()");
        elsewhere(AppActivity::AvailAd);
        tap("BT_yes.png");
        expectCalls("setValueForCheckScreen(closeApp)", "loadAdmob()");

        open("LastScreen");
        Game.pause();
        tap("BT_Share.png");
        check(!Calls.made.contains("ShareImageJNI()"), "a tap got through in the background");
        Game.resume();
        tap("BT_Share.png");
        expectCalls("ShareImageJNI()");
        check(Files.exists(folder.resolve("RenderedImage.jpg")), "there is no picture to share");

        open("Gummy_Candy3");
        expectCalls("showAd()");
        play(1);
        check(!Calls.made.contains("showAd()"), "the network banner was asked for while offline");
        Calls.connected = true;
        play(1);
        expectCalls("isConnected()", "showAd()");

        float[] first = Probe.find("gummy_mold1.png");
        Game.touchDown(0, first[0], first[1]);
        Game.touchMove(0, first[0] - 100, first[1]);
        check(Probe.find("gummy_mold1.png")[0] < first[0], "the drag did not scroll the list");
        Game.end();
    }

    void nativesReachTheGame() throws IOException {
        launch();
        elsewhere(AppActivity::initGameViaNative);
        expectCalls(LOAD_APP);

        elsewhere(AppActivity::myInternetMessage);
        check(!Calls.made.contains(NO_AD), "the message box did not wait for the frame");
        play(FRAME);
        expectCalls(NO_AD);

        Calls.connected = true;
        open("Gummy_Candy3");
        elsewhere(AppActivity::HideBannerAd);
        play(0.2);
        check(Probe.find("banner_ad_tbk2.png") != null, "no house banner stands in");
        elsewhere(AppActivity::ShowBannerAd);
        play(0.2);
        check(Probe.find("banner_ad_tbk2.png") == null, "the house banner stays");

        tap("gummy_mold1.png");
        tap("BT_video_ad.png");
        expectCalls("FaceBook_Reward()");
        elsewhere(AppActivity::myCppFunction);
        play(FRAME);
        check(Probe.find("BT_video_ad.png") == null, "the offer stays after the video");
        check(isSaved("V4VC_PlayVideo14") && isSaved("V4VC_VideoAdd"), "the reward was not saved");

        // With no interstitial, the game ends itself.
        Calls.connected = false;
        open("Splash");
        elsewhere(AppActivity::AvailAd);
        elsewhere(AppActivity::NotAvailAd);
        Game.back();
        float[] yes = Probe.find("BT_yes.png");
        Game.touchDown(0, yes[0], yes[1]);
        check(!Game.frame(FRAME), "the game goes on after a yes to leaving");
        Game.end();
    }

    void noReferenceIsLeft() throws IOException {
        launch();
        Calls.made.clear();
        expectEqual(0, Probe.referencesLeftByAllCalls());
        expectEqual(10, Calls.made.size());
        expectCalls("loadApp(key,second,third)");
        Calls.inside = BridgeTest::failInJava;
        expectEqual(0, Probe.referencesLeftByAllCalls());
        Game.end();
    }

    void failedLookUpsLeaveNoReference() throws IOException {
        launch();
        expectEqual(0, Probe.referencesLeftByAllCalls());
        Game.end();
    }

    void playsWithoutClassOrMethod() throws IOException {
        playToAHouseBanner();
        Calls.made.removeIf("loadAdmob()"::equals);
        expectEqual(List.of("openUrl(https://house.example)"), Calls.made);
    }

    void playsOnWhenJavaThrows() throws IOException {
        Calls.connected = true;
        Calls.inside = BridgeTest::failInJava;
        playToAHouseBanner();
        expectCalls(LOAD_APP, "isConnected()", "openUrl(https://house.example)");
    }

    /** A step shows house banners only if it takes the device to be offline. */
    private void playToAHouseBanner() throws IOException {
        launch();
        elsewhere(AppActivity::initGameViaNative);
        play(20);
        tap(380, 400); // Play
        play(6);
        tap(160, 400); // The gummy's signpost
        play(9);
        tap(384, 50);
        Game.end();
    }

    void nativesComeAtAnyTime() throws IOException {
        // Before the launch they wait.
        elsewhere(AppActivity::initGameViaNative);
        elsewhere(AppActivity::myInternetMessage);
        elsewhere(AppActivity::myCppFunction);
        expectEqual(List.of(), Calls.made);
        launch();
        play(FRAME);
        expectCalls(LOAD_APP, NO_AD);
        check(!isSaved("V4VC_PlayVideo1"), "a launch must lock every item");

        // The end comes with the next frame, in the background too.
        Game.pause();
        elsewhere(new Feedback()::endGame);
        check(!Game.frame(FRAME), "the game goes on after endGame");

        // While it ends and afterwards they do no harm.
        AtomicBoolean stop = new AtomicBoolean();
        CompletableFuture<Void> racing = CompletableFuture.runAsync(() -> {
            while (!stop.get())
                NATIVES.forEach(Runnable::run);
        });
        while (!Calls.made.contains(LOAD_APP))
            Game.frame(FRAME);
        Game.end();
        Calls.made.clear();
        NATIVES.forEach(BridgeTest::elsewhere);
        stop.set(true);
        racing.join();
        expectEqual(List.of(), Calls.made);
    }

    void endWaitsForANative() throws Exception {
        launch();
        CountDownLatch underWay = new CountDownLatch(1);
        AtomicBoolean finished = new AtomicBoolean();
        Calls.inside = name -> {
            // An ad library may well answer from a thread of its own, and wait for it.
            elsewhere(AppActivity::AvailAd);
            underWay.countDown();
            // Once the end has begun, further natives are dropped.
            Calls.inside = inner -> {};
            do {
                Calls.made.clear();
                AppActivity.initGameViaNative();
            } while (!Calls.made.isEmpty());
            // Time enough for an end that did not wait to return.
            LockSupport.parkNanos(200_000_000);
            finished.set(true);
        };
        new Thread(AppActivity::initGameViaNative).start();
        underWay.await();
        Game.end();
        check(finished.get(), "the game went while a native method was using it");
    }

    void callsOutOfTurnThrow() throws IOException {
        expectRefusal(() -> Game.frame(FRAME));
        expectRefusal(() -> Game.launch(this, resources, folder.resolve("no.json"), folder, 768, 1024, true));
        launch();
        expectRefusal(() -> Game.launch(this, resources, folder.resolve("config.json"), folder, 768, 1024, true));
        elsewhere(() -> expectRefusal(Game::back));

        Calls.inside = name -> {
            Calls.inside = inner -> {};
            expectRefusal(Game::end);
            Calls.record("refused");
        };
        play(1);
        expectCalls("refused()");
        Game.end();
        expectRefusal(Game::draw);
    }

    public static void run(String test, String library, String resources) throws Exception {
        System.load(library);
        BridgeTest fixture = new BridgeTest(Path.of(resources));
        try {
            BridgeTest.class.getDeclaredMethod(test).invoke(fixture);
        } finally {
            try (var files = Files.walk(fixture.folder)) {
                files.sorted(Comparator.reverseOrder()).forEach(file -> file.toFile().delete());
            }
        }
    }

    private BridgeTest(Path resources) throws IOException {
        this.resources = resources;
    }

    @Override
    public void showMessage(String title, String text) {
        Calls.record(Thread.currentThread() == frameThread ? "showMessage" : "offTheFrameThread", title, text);
    }

    @Override
    public void openUrl(String url) {
        Calls.record("openUrl", url);
    }

    private void launch() throws IOException {
        Path config = Files.writeString(folder.resolve("config.json"), CONFIG, StandardCharsets.ISO_8859_1);
        Game.launch(this, resources, config, folder, 768, 1024, true);
    }

    private boolean isSaved(String key) throws IOException {
        return Files.readString(folder.resolve("settings.json")).contains('"' + key + "\": true");
    }

    private static void play(double seconds) {
        for (long left = Math.round(seconds / FRAME); left > 0; --left)
            check(Game.frame(FRAME), "the game has ended");
    }

    /** And waits until the scene takes input. */
    private static void open(String scene) {
        Probe.open(scene);
        play(20);
    }

    private static void tap(String picture) {
        float[] centre = Objects.requireNonNull(Probe.find(picture), picture);
        tap(centre[0], centre[1]);
    }

    private static void tap(float x, float y) {
        Game.touchDown(0, x, y);
        play(FRAME);
        Game.touchUp(0, x, y);
        play(1);
    }

    /** Runs the task on a new Java thread, and waits for it. */
    private static void elsewhere(Runnable task) {
        CompletableFuture.runAsync(task, work -> new Thread(work).start()).join();
    }

    private static void failInJava(String method) {
        throw new UnsupportedOperationException(method);
    }

    /** These were among the calls since the last look, in this order. */
    private static void expectCalls(String... wanted) {
        List<String> rest = List.copyOf(Calls.made);
        for (String call : wanted) {
            check(rest.contains(call), call + " is not in " + rest.stream().distinct().toList());
            rest = rest.subList(rest.indexOf(call) + 1, rest.size());
        }
        Calls.made.clear();
    }

    private static void expectRefusal(Runnable call) {
        try {
            call.run();
        } catch (IllegalStateException refusal) {
            return;
        }
        throw new AssertionError("the call was not refused");
    }

    private static void expectEqual(Object wanted, Object found) {
        check(wanted.equals(found), "wanted " + wanted + ", found " + found);
    }

    private static void check(boolean holds, String otherwise) {
        if (!holds)
            throw new AssertionError(otherwise);
    }
}
