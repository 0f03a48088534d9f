/*
 * Finds pictures by the start of their file names and turns gestures into touches of one frame
 * each. Nothing is remembered between calls: each lookup reads the harness afresh, so a position
 * holds only until the next frame. Gestures, waits and scrolling move the game's clock; lookups
 * don't.
 */
#include "harness/Player.h"

#include "app/Design.h"

namespace larder {
namespace {

Box windowOf(const Shown& shown) {
    return shown.clip.overlap(Box::of(visibleSize()));
}

} // namespace

std::vector<Shown> Player::all(std::string_view name) const {
    std::vector<Shown> found = harness.look();
    // Drops what has another name, is fully transparent or lies wholly outside its window. A
    // picture covered by others still counts as seen. The name is only a prefix, so "Item1" would
    // also find "Item10.png".
    std::erase_if(found, [name](const Shown& shown) {
        return !shown.file.starts_with(name) || shown.opacity == 0 || shown.box.overlap(windowOf(shown)).empty();
    });
    return found;
}

std::optional<Shown> Player::find(std::string_view name) const {
    const std::vector<Shown> found = all(name);
    // The last one drawn lies on top.
    return found.empty() ? std::nullopt : std::optional(found.back());
}

Point Player::where(std::string_view name) const {
    if (const std::optional<Shown> shown = find(name))
        return shown->box.centre();
    throw std::runtime_error(std::string(name) + " is not to be seen in " + harness.scene());
}

std::vector<double> Player::times(std::string_view kind, std::string_view name) const {
    std::vector<double> found;
    for (const Event& event : harness.events)
        if (event.kind == kind && event.subject.starts_with(name))
            found.push_back(event.seconds);
    return found;
}

void Player::tap(Point at) {
    harness.down(at);
    harness.up();
}

void Player::slide(Point from, Point to) {
    // At a scale of 1, a way of 20 takes ceil(20 / 6) = 4 steps of 5. If both points are the same
    // there are no steps, and so no division by zero.
    const int steps = static_cast<int>(std::ceil((to - from).length() / (6 * Design().designScaleMin)));
    for (int step = 1; step <= steps; ++step)
        harness.move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
}

void Player::drag(Point from, Point to) {
    harness.down(from);
    slide(from, to);
    harness.up();
}

std::optional<double> Player::waitUntil(const std::function<bool()>& condition, double limit) {
    const double start = harness.now();
    // Checked before the first frame, so a condition that holds already answers 0 and costs no
    // time.
    while (!condition()) {
        if (harness.now() - start >= limit)
            return std::nullopt;
        harness.frame();
    }
    return harness.now() - start;
}

std::optional<double> Player::waitToSee(std::string_view name, double limit) {
    return waitUntil([&] { return sees(name); }, limit);
}

std::optional<Point> Player::scrollTo(const std::string& pattern, int item) {
    constexpr int kSwipes = 40;
    const std::string file = numbered(pattern, item);
    for (int swipe = 0; swipe < kSwipes; ++swipe) {
        const std::vector<Shown> shown = harness.look();
        // Needs the whole file name, and a clip of its own, which tells the picture in a list from
        // the same one shown elsewhere.
        const auto wanted = std::ranges::find_if(
            shown, [&](const Shown& candidate) { return candidate.file == file && candidate.clip != kEverywhere; });
        if (wanted == shown.end() || windowOf(*wanted).empty())
            break;
        const Box window = windowOf(*wanted);
        const Point at = wanted->box.centre();
        if (Box{window.left + 10, window.bottom + 10, window.right - 10, window.top - 10}.contains(at))
            return at;
        // The finger goes from half the pull on one side of the centre to half on the other, so it
        // stays inside the window. In a window 400 high, a picture 700 above the centre gives a
        // pull of 200. If the list follows the finger, 500, 300 and 100 remain after each swipe,
        // and 100 is well inside.
        const Point away = at - window.centre();
        const Point pull{std::clamp(away.x, -window.width() / 2, window.width() / 2),
                         std::clamp(away.y, -window.height() / 2, window.height() / 2)};
        const Point from = window.centre() + pull * 0.5f;
        harness.down(from);
        slide(from, from - pull);
        // Holding still before letting go leaves the list where it is.
        harness.wait(0.4);
        harness.up();
    }
    return std::nullopt;
}

} // namespace larder
