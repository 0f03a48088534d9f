/*
 * Plays the game by looking at which pictures are on the screen and putting a finger on them.
 * act() is one turn: it offers the screen to a chain of handlers until one of them takes it, then
 * lets some time pass. playUntil() repeats such turns until a condition holds or time runs out,
 * and finishScene() and makeCandy() are built on it. The handlers remember nothing between turns,
 * so each reads the situation afresh; `wishes` says which items to take from the lists.
 */
#include "harness/Cook.h"

#include "app/Design.h"

namespace larder {
namespace {

constexpr const char* kHand = "Indication_Hand.png";
constexpr const char* kFreezerButton = "Ch_screen4_freez_bt";
// These are starts of file names. A closing dot, as in the spoons, keeps out longer names that
// begin alike.
constexpr std::array kTools{"lolly1_water",        "Ch_screen1_sugar_bowl",
                            "Ch_screen2_spoon.",   "Ch_screen4_bake",
                            kFreezerButton,        "Ch_screen5_chocolate_plate",
                            "lolly_sugar1",        "Ch_screen6_color_bottle",
                            "gummy_gelatine1",     "lolly_spoon.",
                            "lolly1_color_bottle", "lolly2_stick",
                            "lolly3_shape",        "gummy_mold1_liquid",
                            "gummy_mold2_liquid",  "gummy_mold3_liquid",
                            "gummy_mold4_liquid",  "gummy_mold5_liquid"};

/// So many design points of the art.
float art(float points) {
    return points * Design().designScaleMin;
}

/// Where a hand that points down and a little to the left is pointing, at some distance from its middle.
Point aimOf(const Shown& hand, float reach) {
    // The direction is about one unit long, so a reach of 60 goes 24 points to the left and 54
    // down. The y axis points up.
    return hand.box.centre() + Point{-0.4f, -0.9f} * art(reach);
}

} // namespace

// The condition is asked before the first turn, so nothing is touched if it holds already. The
// limit is checked only between turns, so the last one may run past it.
bool Cook::playUntil(const std::function<bool()>& condition, double limit) {
    const double start = harness.now();
    while (!condition()) {
        if (harness.now() - start > limit)
            return false;
        act();
    }
    return true;
}

bool Cook::finishScene() {
    return playUntil([this, scene = harness.scene()] { return harness.scene() != scene; });
}

// Stops on arriving at LastScreen without leaving it. Called while still there, it returns true at
// once and makes nothing.
bool Cook::makeCandy(int food) {
    wishes.food = food;
    while (harness.scene() != "LastScreen")
        if (!finishScene())
            return false;
    return true;
}

// True means that the picture was there to tap, not that the tap had an effect.
bool Cook::tapIfSeen(std::string_view name) {
    const std::optional<Shown> shown = find(name);
    if (shown)
        tap(shown->box.centre());
    return shown.has_value();
}

bool Cook::closePopup() {
    // The steps' unseen drop targets are close buttons too, behind the backdrop: a popup's is in front of its cover.
    return sees("black_screen.png") && !sees("story_board.png") && (tapIfSeen("BT_no.png") || tapIfSeen("web_close"));
}

void Cook::act() {
    const bool busy = stage().isFading() || sees("story_board.png");
    // The order matters: a popup lies over everything else and has to go first, and followHand()
    // comes last because the more special handlers also deal with screens that show a hand.
    if (!busy)
        closePopup() || leaveScreen() || tapIfSeen("BT_Level_Next.png") || tapIfSeen("BT_camera.png") || decorate() ||
            eat() || chooseFromList() || cookOnStove() || coatInSugar() || followHand();
    // Time passes even if no handler had anything to do, so playUntil() is sure to reach its
    // limit.
    harness.wait(0.35);
}

// False means that there is no such item to be found. True means that the turn is used up, even if
// the item wasn't tapped yet.
bool Cook::choose(const std::string& pattern, int item) {
    const std::optional<Point> at = scrollTo(pattern, item);
    if (!at)
        return false;
    // A list that still moves would bring another item under the finger.
    harness.wait(0.1);
    // The item moved by more than 10 points in that moment, so it is left for a later turn.
    if ((scrollTo(pattern, item).value_or(Point{}) - *at).length() > art(10))
        return true;
    tap(*at);
    // The tap may have opened a video offer instead. Once that is accepted, the item needs a
    // second tap.
    if (tapIfSeen("BT_video_ad.png"))
        tap(*at);
    return true;
}

bool Cook::leaveScreen() {
    // The home button counts only beside the share button.
    return tapIfSeen("play_btn.png") || choose("BT_select%d.png", wishes.food) ||
           (sees("BT_Share.png") && tapIfSeen("BT_Home.png"));
}

bool Cook::chooseFromList() {
    return choose("Ch_screen5_chocolate_thumb%d.png", wishes.chocolate) ||
           choose("lolly1_color_bottle%d_1.png", wishes.colour) || choose("gummy_mold%d.png", wishes.shape) ||
           choose("lolly2_mold%d.png", wishes.shape);
}

// The finger enters at the circle's rightmost point, which is angle 0, so the first step doesn't
// jump. Three rounds in steps of 6 degrees are 180 moves at most, and it always lifts at the end.
void Cook::circle(Point grip, Point centre, float radius, const std::function<bool()>& done) {
    harness.down(grip);
    slide(grip, centre + Point{radius, 0});
    for (int degrees = 0; degrees < 3 * 360 && !done(); degrees += 6) {
        const float angle = radians(static_cast<float>(degrees));
        harness.move(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    harness.up();
}

bool Cook::cookOnStove() {
    const bool isSmall = sees("Ch_screen5_stove.png");
    const std::optional<Shown> knob = find(isSmall ? "Ch_screen5_stove_2" : "Ch_screen2_stove_button");
    // While the plate of chocolate is there the stove is left alone, and the turn falls through to
    // followHand(), which can carry the plate.
    if (!knob || !sees(kHand) || sees("Ch_screen5_chocolate_plate"))
        return false;
    if (const std::optional<Shown> spoon = find("Ch_screen2_spoon")) {
        const Point overBowl =
            where(isSmall ? "Ch_screen5_stove.png" : "Ch_screen2_stove.png") + Point{art(50), art(90)};
        // Never done early: stirring always takes the full three rounds.
        circle(spoon->box.centre(), overBowl, art(50), [] { return false; });
    } else {
        // A burning stove is swiped to the left, a cold one to the right.
        const bool burning = sees(isSmall ? "Ch_screen5_stove_1" : "Ch_screen2_stove_fire");
        // From its far side, since a knob that was left near its end has little way to go.
        const Point swipe{art(burning ? -1 : 1), 0};
        // The finger starts 20 points on the near side of the knob's middle and ends 170 beyond
        // it, 190 in all.
        drag(knob->box.centre() - swipe * 20, knob->box.centre() + swipe * 170);
    }
    return true;
}

void Cook::carry(Point from) {
    harness.down(from);
    // Looked up only after the finger is down, since taking the tool may change where the hand
    // points. Without a hand the tool is just let go.
    const std::optional<Shown> hand = find(kHand);
    if (hand) {
        slide(from, aimOf(*hand, 60));
        // Going on from 60 to 150 points along the same line sweeps the tool across the target,
        // wherever exactly that lies.
        slide(aimOf(*hand, 60), aimOf(*hand, 150));
    }
    harness.up();
}

bool Cook::coatInSugar() {
    const std::optional<Shown> dish = find("gummy_candy_sugar_dish");
    if (!dish || !sees(kHand))
        return false;
    // Each gummy is drawn just before its coat, and the one in hand last.
    std::vector<Shown> coats = harness.look();
    std::erase_if(coats,
                  [&](const Shown& s) { return !s.file.starts_with("gummy_candy_sugar") || s.file == dish->file; });
    const Shown& last = coats.back();
    // With y pointing up, this asks for the gummy's middle to be at least 40 points below the
    // dish's top edge, not just within its box.
    const bool inDish = dish->box.contains(last.box.centre()) && last.box.centre().y < dish->box.top - art(40);
    // A coat with no opacity belongs to a gummy that has no sugar yet.
    const auto bare = std::ranges::find(coats, 0, &Shown::opacity);
    // A gummy in the dish is rolled until its coat is opaque, and a coated one is carried out. If
    // the dish is free, the next bare one is brought. With none left the turn still counts as
    // taken.
    if (inDish && last.opacity < kOpaque)
        circle(last.box.centre(), dish->box.centre(), art(60),
               [this] { return sees("gummy_candy_sugar") && find("gummy_candy_sugar")->opacity == kOpaque; });
    else if (inDish)
        carry(last.box.centre());
    else if (bare != coats.end())
        carry(bare->box.centre());
    return true;
}

bool Cook::followHand() {
    const std::optional<Shown> hand = find(kHand);
    if (!hand)
        return false;
    // The tool is taken to be the one whose middle is nearest to this point, 60 points along from
    // the hand's middle.
    const Point aim = aimOf(*hand, 60);
    const auto distance = [aim](const Shown& tool) { return (tool.box.centre() - aim).length(); };
    std::optional<Shown> nearest;
    for (const Shown& shown : all(""))
        if (std::ranges::any_of(kTools, [&](const char* tool) { return shown.file.starts_with(tool); }))
            if (!nearest || distance(shown) < distance(*nearest))
                nearest = shown;

    // The freezer's doors have big upright hands of their own.
    const bool onDoor = sees("Ch_screen4_freez.png") && hand->box.height() > 1.3f * hand->box.width();
    // A hand 100 wide has to be more than 130 high to count as upright. Then, or with no tool in
    // sight, the hand's own middle is what gets tapped.
    if (onDoor || !nearest)
        tap(hand->box.centre());
    else if (nearest->file.starts_with(kFreezerButton))
        tap(nearest->box.centre());
    else
        carry(nearest->box.centre());
    return true;
}

bool Cook::decorate() {
    if (!sees("BT_candy.png"))
        return false;
    const std::array<std::pair<const char*, const char*>, 5> categories{{
        {"BT_candy.png", "candy_thumb%d.png"},
        {"BT_fruits.png", "fruit_thumb%d.png"},
        {"BT_sprinkles.png", "sprinkle_thumb%d.png"},
        {"BT_box.png", "box_thumb%d.png"},
        {"BT_stick.png", "stick_thumb%d.png"},
    }};
    // Which candy is on the table shows from the pictures alone, and the plain chocolate one is
    // the fallback.
    const char* candy = sees("lolly4_shape")  ? "lolly4_shape"
                        : sees("gummy_candy") ? "gummy_candy"
                                              : "Ch_screen6_chocolate_candy.";
    // In design points from the candy's middle. Each decoration goes 42 further right and flips
    // its height: (-45, -20), (-3, 20), (39, -20) and so on, so that they don't pile up.
    Point spot{-45, -20};
    for (const auto& [button, thumbnail] : categories) {
        // A category that is missing is passed over and uses up no spot.
        if (!tapIfSeen(button) || !choose(thumbnail, wishes.decoration))
            continue;
        harness.wait(0.8);
        tap(where(candy) + spot * art(1));
        harness.wait(0.6);
        spot = {spot.x + 42, -spot.y};
    }
    return true;
}

bool Cook::eat() {
    const std::vector<Shown> shown = harness.look();
    const auto flattened = std::ranges::find(shown, "", &Shown::file);
    const std::optional<Shown> stick = find("lolly5_stick");
    const std::optional<Shown> plate = find("Ch_screen6_chocolate_candy_plate");
    if (flattened == shown.end() || (!stick && !plate))
        return false;
    // The candy's middle is worked out from what holds it: 215 points above the stick's middle, or
    // 140 above the plate's.
    const Point middle = stick ? stick->box.centre() + Point{0, art(215)} : plate->box.centre() + Point{0, art(140)};
    // The clock picks the place on the ring. At 130 degrees a second, the 0.35 seconds between
    // turns alone move the next bite on by about 45 degrees, so the bites go round the candy.
    const float angle = radians(static_cast<float>(harness.now()) * 130);
    tap(middle + Point{std::cos(angle), std::sin(angle)} * art(95));
    return true;
}

} // namespace larder
