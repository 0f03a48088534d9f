#pragma once

#include "harness/Harness.h"

namespace larder {

/// Eyes, ears and a finger on a harness. It knows pictures by their files and nothing of the game's insides.
/// A name matches every file that starts with it.
class Player {
public:
    explicit Player(Harness& harness) : harness(harness) {}

    /// The pictures that can be seen now, at least in part, in drawing order.
    std::vector<Shown> all(std::string_view name) const;
    /// The frontmost of them.
    std::optional<Shown> find(std::string_view name) const;
    bool sees(std::string_view name) const { return find(name).has_value(); }
    /// Its centre. Throws if it can't be seen.
    Point where(std::string_view name) const;

    /// When each event of this kind and name happened, oldest first.
    std::vector<double> times(std::string_view kind, std::string_view name) const;
    bool heard(std::string_view name) const { return !times("sound", name).empty(); }

    void tap(Point at);
    void tap(std::string_view name) { tap(where(name)); }
    /// Moves the finger that is down, in steps of at most 6 design points, one a frame.
    void slide(Point from, Point to);
    /// Down, slide, up.
    void drag(Point from, Point to);

    /// Runs frames until it holds, and answers how long that took; nothing if `limit` seconds pass first.
    std::optional<double> waitUntil(const std::function<bool()>& condition, double limit = 30);
    std::optional<double> waitToSee(std::string_view name, double limit = 30);

    /// Scrolls a list until one of its numbered pictures is well inside it, and answers where; nothing if the list
    /// doesn't move. `pattern` has "%d" for the number.
    std::optional<Point> scrollTo(const std::string& pattern, int item);

protected:
    Harness& harness;
};

} // namespace larder
