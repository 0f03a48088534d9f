// Every drag and tap of every step, made as a child makes it: she knows only what is drawn, takes a tool wherever her
// finger falls on it, pulls it straight to where it belongs or to where the hand points, and doesn't try twice.

#include "engine/io/Files.h"
#include "support/Matchers.h"
#include "support/StepTest.h"

namespace larder {
namespace {

constexpr int kNudges = 40;
constexpr int kTapsOnACandy = 400;
/// As fractions of the hand's picture.
constexpr Point kFingertip{0.44f, 0.97f};

/// Where a drag ends, as fractions of the picture that the tool belongs in. Empty for following the hand.
using Aim = std::optional<Point>;
/// The corners of the inner half are the hardest places in it.
constexpr std::array<Aim, 5> kAims{Point{0.25f, 0.25f}, Point{0.75f, 0.25f}, Point{0.25f, 0.75f}, Point{0.75f, 0.75f},
                                   std::nullopt};

/// A picture as it stands on the surface now.
struct Drawn {
    const Image* image = nullptr;
    Transform place;

    Point middle() const { return place(Point{0.5f, 0.5f}); }
    /// Its soft shadow doesn't count.
    bool hasInkAt(Point onSurface) const {
        const Point at = place.undo(onSurface);
        if (at.x < 0 || at.x >= 1 || at.y < 0 || at.y >= 1)
            return false;
        const Size size = image->size();
        return image->at(static_cast<int>(at.x * size.width), static_cast<int>(at.y * size.height)).alpha > kOpaque / 2;
    }
};

/// One picture, by the start of its file's name. "%d" stands for the shape. Where there are several, `nth` counts from
/// the left, row by row.
struct Thing {
    const char* name = nullptr;
    std::size_t nth = 0;
};

struct Move {
    enum class Kind {
        Tap,
        /// A tap on an item of a list.
        Choose,
        /// To `into`, which the hand points at meanwhile.
        Carry,
        /// The same, back to where the tool stood when the step began.
        PutBack,
        /// From the empty spoon straight into `into`: it dips on the way, and pours.
        Scoop,
        SwipeRight,
        SwipeLeft,
        /// Into `into`, and round and round.
        Stir,
        Decorate,
    } kind;
    Thing tool;
    /// What is heard when it works. A carried tool is taken when the hand stops pointing.
    const char* sound = nullptr;
    Thing into;
    /// How often a tool may be taken when it has hardly moved.
    double hasty = 0.1;

    bool isCarried() const { return kind == Kind::Carry || kind == Kind::PutBack; }
};

using Kind = Move::Kind;
using Moves = std::vector<Move>;

Moves operator+(Moves first, const Moves& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

constexpr const char* kChime = "particle.mp3";
constexpr const char* kClick = "button.mp3";
/// For a tool that rests right beside its target.
constexpr double kRestsClose = 0.4;

Move carry(Thing tool, Thing into, double hasty = 0.1) {
    return {Kind::Carry, tool, nullptr, into, hasty};
}

Moves melt(const char* knob, const char* bowl) {
    return {{Kind::SwipeRight, {knob}, kChime},
            {Kind::Stir, {"Ch_screen2_spoon"}, "yogurt.mp3", {bowl}},
            {Kind::SwipeLeft, {knob}, kChime}};
}

Moves freeze(const char* tray) {
    const char* whoosh = "whoo_came.mp3";
    const Move pressButton{Kind::Tap, {"Ch_screen4_freez_bt"}, kClick};
    return {{Kind::Tap, {"Ch_screen4_freez_door.png"}, whoosh},
            carry({tray}, {"Ch_screen4_freez.png"}, kRestsClose),
            {Kind::Tap, {"Ch_screen4_freez_door_open.png"}, whoosh},
            pressButton,
            pressButton,
            {Kind::Tap, {"Ch_screen4_freez_door3.png"}, whoosh}};
}

Moves mixSyrup(const Moves& afterTheSugar) {
    const Thing bowl{"lolly1_bowl.png"};
    return Moves{carry({"lolly1_water"}, bowl), carry({"lolly_sugar1"}, bowl, kRestsClose)} + afterTheSugar +
           Moves{{Kind::Choose, {"lolly1_color_bottle2"}, kChime}, carry({"lolly1_color_bottle2"}, bowl)};
}

constexpr const char* kPour = "pour ice to cup.mp3";
constexpr Thing kLadle{"lolly_spoon.png"};
constexpr Thing kSpoon{"Ch_screen2_spoon"};

Moves ladle(const char* mould) {
    return {{Kind::Tap, kLadle, "add butter.mp3"}, carry(kLadle, {mould}, kRestsClose)};
}

Moves spoonInto(Thing place) {
    return {{Kind::Tap, kSpoon, kClick}, carry(kSpoon, place)};
}

/// As often as the mould has cavities.
Moves scoops(Thing spoon, Thing mould, std::size_t count) {
    return Moves(count, {Kind::Scoop, spoon, kPour, mould});
}

struct Script {
    const char* step;
    Moves moves;
    int shapes = 1;
};

std::vector<Script> scripts() {
    const Thing bowl{"Ch_screen1_bowl.png"};
    const Move tipIn = carry({"Ch_screen1_sugar_bowl"}, bowl);
    const char* knob = "Ch_screen2_stove_button";
    Moves intoTheMould;
    Moves intoEachCavity;
    for (std::size_t cavity = 0; cavity < 6; ++cavity) {
        intoTheMould = intoTheMould + spoonInto({"Ch_screen3_mold"});
        intoEachCavity = intoEachCavity + spoonInto({"Ch_screen3_chocolate", cavity});
    }
    const auto coat = [](std::size_t place) {
        const Thing dish{"gummy_candy_sugar_dish"};
        return Moves{carry({"gummy_candy%d_", place}, dish),
                     {Kind::Stir, {"gummy_candy%d_", 2}, "scrubber.mp3", dish},
                     {Kind::PutBack, {"gummy_candy%d_", 2}, nullptr, {"gummy_candy%d_", place}}};
    };
    const Move stick = carry({"lolly2_stick"}, {"lolly2_mold"});
    const Moves gummyLadle = ladle("gummy_mold%d.png");
    const Moves lollipopLadle = ladle("lolly2_mold");
    const auto decorate = [](const char* thumbnail, const char* candy) {
        return Moves{{Kind::Choose, {thumbnail}, kClick}, {Kind::Decorate, {candy}, "decoration_tap.mp3"}};
    };
    return {
        {"Chocolate_Candy1", {carry({"lolly1_water"}, bowl), tipIn, tipIn}},
        {"Chocolate_Candy2", melt(knob, bowl.name)},
        {"Chocolate_Candy3", intoTheMould},
        {"Chocolate_Candy3", intoEachCavity},
        {"Chocolate_Candy3", scoops(kSpoon, {"Ch_screen3_mold"}, 6)},
        {"Chocolate_Candy4", freeze("Ch_screen4_bake")},
        {"Chocolate_Candy5", Moves{{Kind::Tap, {"Ch_screen5_chocolate_thumb2"}, kClick},
                                   carry({"Ch_screen5_chocolate_plate"}, {"Ch_screen5_bowl"})} +
                                 melt("Ch_screen5_stove_2", "Ch_screen5_bowl")},
        {"Chocolate_Candy6", {carry({"Ch_screen6_color_bottle"}, {"Ch_screen6_chocolate_candy.png"})}},
        {"Chocolate_Candy7", decorate("candy_thumb2.", "Ch_screen6_chocolate_candy.png")},
        {"Gummy_Candy1", mixSyrup({carry({"gummy_gelatine1"}, {"lolly1_bowl.png"})})},
        {"Gummy_Candy2", melt(knob, "lolly1_bowl.png")},
        {"Gummy_Candy3", {{Kind::Choose, {"gummy_mold2"}, kChime}}},
        {"Gummy_Candy3_1", gummyLadle + gummyLadle + gummyLadle, 5},
        {"Gummy_Candy3_1", scoops(kLadle, {"gummy_mold%d.png"}, 3), 5},
        {"Gummy_Candy4", freeze("gummy_mold"), 5},
        {"Gummy_Candy5", coat(1) + coat(0) + coat(2), 5},
        {"Gummy_Candy6", decorate("candy_thumb2.", "gummy_candy%d_"), 5},
        {"LollyPop_Level_1", mixSyrup({})},
        {"LollyPop_Level_2", melt(knob, "lolly1_bowl.png")},
        {"LollyPop_Level_3", {{Kind::Choose, {"lolly2_mold2"}, kChime}}},
        {"LollyPop_Level_4", lollipopLadle + lollipopLadle + lollipopLadle + Moves{stick, stick, stick}, 5},
        {"LollyPop_Level_4", scoops(kLadle, {"lolly2_mold"}, 3) + Moves{stick, stick, stick}, 5},
        {"LollyPop_Level_5", freeze("lolly3_shape"), 5},
        {"LollyPop_Level_6", decorate("sprinkle_thumb2.", "lolly4_shape"), 5},
    };
}

class FirstTry : public StepTest, public testing::WithParamInterface<std::tuple<Size, Script>> {
protected:
    struct Nudges {
        int tried = 0;
        int taken = 0;
        int grips = 0;
    };

    /// From the step's start. With `nudges`, one for each move, a tool is first moved by a hair a few times.
    void play(const Script& script, Aim aim, std::span<Nudges> nudges = {}) {
        game.Selected_CandyShape = game.Selected_LollyPop_Shape = shape;
        begin(script.step);
        for (const Move& move : script.moves)
            if (move.kind == Kind::PutBack)
                places[move.into.nth] = drawn(move.into);
        for (std::size_t number = 0; number < script.moves.size(); ++number) {
            const Move& move = script.moves[number];
            SCOPED_TRACE(testing::Message() << "shape " << shape << ", move " << number << ": " << move.tool.name);
            ASSERT_TRUE(player->waitToSee(move.kind == Kind::Choose ? move.tool.name : kHand));
            if (nudges.empty() || !isTakenByANudge(move, nudges[number])) {
                ASSERT_NO_FATAL_FAILURE(make(move, aim));
            }
        }
        harness->wait(1);
    }

    int shape = 1;

private:
    void make(const Move& move, Aim aim) {
        std::optional<Point> pointedAt;
        if (move.kind == Kind::Choose)
            harness->wait(4); // until the list has shown that it scrolls
        else
            pointedAt = watchHand();
        const Drawn tool = drawn(move.tool);
        const Drawn into = goalOf(move);
        if (aim == kAims.front() && move.kind == Kind::Decorate) {
            expectOnlyTheCandyTakesDecorations(tool, move.sound);
            return;
        }

        const Point onTool = move.kind == Kind::Decorate ? tool.middle() : nextPlaceOn(tool, grips);
        Point grip = aim ? onTool : pointedAt.value_or(onTool);
        harness->events.clear();
        harness->down(grip);
        if (move.kind == Kind::Scoop && !aim) {
            // The hand shows the way once the spoon is on the move, unless it is over the mould already.
            const Point way = into.middle() - grip;
            const Point setOff = grip + way * (art(30) / way.length());
            player->slide(grip, setOff);
            grip = setOff;
        }
        Point goal = grip;
        if (move.kind == Kind::SwipeRight || move.kind == Kind::SwipeLeft)
            goal.x += art(move.kind == Kind::SwipeRight ? 200 : -200);
        else if (move.into.name && aim)
            goal = into.place(*aim);
        else if (move.isCarried() || (move.kind == Kind::Scoop && fingertip()))
            goal = watchHand();
        else if (move.into.name && move.kind != Kind::Scoop)
            goal = into.middle();
        const bool taken = isTakenOnTheWay(grip, goal);
        for (int degrees = 0; move.kind == Kind::Stir && degrees < 20'000 && !player->heard(kChime); degrees += 6)
            harness->move(into.middle() + direction(degrees) * art(50));
        harness->up();
        if (move.kind == Kind::Scoop)
            player->waitUntil([&] { return player->heard(move.sound); }, 2);
        ASSERT_TRUE(move.isCarried() ? taken : player->heard(move.sound)) << "refused: " << grip << " to " << goal;
        if (player->sees("BT_video_ad.png")) {
            watchVideo();
            player->tap(grip);
        }
    }

    Drawn goalOf(const Move& move) {
        return move.kind == Kind::PutBack ? places.at(move.into.nth) : drawn(move.into.name ? move.into : move.tool);
    }

    bool isTakenByANudge(const Move& move, Nudges& nudges) {
        while (move.isCarried() && nudges.tried < kNudges) {
            awaitOffer();
            const Point grip = nextPlaceOn(drawn(move.tool), nudges.grips);
            const Point way = goalOf(move).middle() - grip;
            harness->down(grip);
            const bool taken = isTakenOnTheWay(grip, grip + way * (art(8) / way.length()));
            harness->up();
            ++nudges.tried;
            if (taken) {
                ++nudges.taken;
                return true;
            }
        }
        EXPECT_TRUE(!move.isCarried() || player->waitToSee(kHand));
        return false;
    }

    bool isTakenOnTheWay(Point from, Point to) {
        bool taken = false;
        harness->onFrame = [&](double) { taken = taken || !player->sees(kHand); };
        player->slide(from, to);
        harness->onFrame = {};
        return taken;
    }

    void expectOnlyTheCandyTakesDecorations(const Drawn& candy, const char* sound) {
        const auto decorates = [&](Point at) {
            harness->events.clear();
            player->tap(at);
            if (!player->heard(sound))
                return false;
            harness->wait(0.4);
            return true;
        };
        for (int degrees = 0; degrees < 360; degrees += 2) {
            const Point outward = direction(degrees) * art(1);
            Point at = candy.middle() + outward * 100;
            while (isInkNear(candy, at))
                at = at + outward;
            EXPECT_FALSE(decorates(at)) << at << " is beside the candy";
        }
        int decorated = 0;
        for (int tap = 0; tap < kTapsOnACandy; ++tap)
            decorated += decorates(nextPlaceOn(candy, grips)) ? 1 : 0;
        EXPECT_GE(decorated, 0.95 * kTapsOnACandy);
    }

    bool isInkNear(const Drawn& candy, Point at) const {
        for (int degrees = 0; degrees < 360; degrees += 10)
            if (candy.hasInkAt(at + direction(degrees) * art(30)))
                return true;
        return false;
    }

    /// The highest place of its fingertip as it bobs. Of a hand that travels sideways, only the start counts.
    Point watchHand() {
        Point highest = fingertip().value();
        for (int look = 0; look < 3; ++look) {
            harness->wait(0.2);
            if (const auto now = fingertip(); now && now->x == highest.x && now->y > highest.y)
                highest = *now;
        }
        return highest;
    }

    static std::optional<Point> fingertip() {
        for (const Quad& quad : stage().compose())
            if (quad.texture->file() == kHand && quad.tint.alpha > 0)
                return quad.place(kFingertip);
        return std::nullopt;
    }

    static Point direction(int degrees) {
        const float angle = radians(static_cast<float>(degrees));
        return {std::cos(angle), std::sin(angle)};
    }

    /// What has yet to fade in counts too: it shows where a cavity is.
    Drawn drawn(const Thing& thing) {
        const std::string name = numbered(thing.name, shape);
        std::vector<Drawn> found;
        for (const Quad& quad : stage().compose()) {
            const std::string& file = quad.texture->file();
            if (!file.starts_with(name) || !quad.place(quad.part).meets(Box::of(visibleSize())))
                continue;
            if (!images.contains(file))
                images[file] = Image::load(files().resource(file)).value_or(Image{});
            found.push_back({&images[file], quad.place});
        }
        std::ranges::sort(found, {}, [](const Drawn& one) { return std::pair(-one.middle().y, one.middle().x); });
        return found.at(thing.nth);
    }

    /// Spread evenly over its ink as `count` goes up, so that a few tries tell a share well.
    static Point nextPlaceOn(const Drawn& thing, int& count) {
        while (true) {
            const auto steps = static_cast<float>(++count);
            const Point at = thing.place(Point{std::fmod(steps * 0.754878f, 1.0f), std::fmod(steps * 0.56984f, 1.0f)});
            if (thing.hasInkAt(at) && Box::of(visibleSize()).contains(at))
                return at;
        }
    }

    int grips = 0;
    /// Where the things that are put back stood.
    std::map<std::size_t, Drawn> places;
    std::map<std::string, Image> images;
};

TEST_P(FirstTry, IsTakenAndANudgeIsNot) {
    const auto& [surface, script] = GetParam();
    launch(surface);
    for (shape = 1; shape <= script.shapes; ++shape) {
        for (const Aim& aim : kAims)
            ASSERT_NO_FATAL_FAILURE(play(script, aim));

        // A nudge that is taken uses the tool up, so this may take several rounds.
        std::vector<Nudges> nudges(script.moves.size());
        for (std::size_t number = 0; number < nudges.size(); ++number) {
            const Move& move = script.moves[number];
            while (move.isCarried() && nudges[number].tried < kNudges)
                ASSERT_NO_FATAL_FAILURE(play(script, Point{0.5f, 0.5f}, nudges));
            EXPECT_LE(nudges[number].taken, move.hasty * kNudges) << move.tool.name << " of shape " << shape;
        }
    }
}

std::string nameOf(const testing::TestParamInfo<FirstTry::ParamType>& test) {
    const auto& [surface, script] = test.param;
    return script.step + numbered("_at%d_%d", static_cast<int>(surface.width), static_cast<int>(test.index));
}

INSTANTIATE_TEST_SUITE_P(Steps, FirstTry,
                         testing::Combine(testing::Values(kTablet, kPhone, kLandscapeTablet, kMonitor),
                                          testing::ValuesIn(scripts())),
                         nameOf);

} // namespace
} // namespace larder
