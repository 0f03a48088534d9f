#pragma once

#include "harness/Player.h"

namespace larder {

/// A player who makes candy the way a child does: looks at the screen, follows the hand, and tries again if nothing
/// happens. It remembers nothing, so it can take over a step in any state.
class Cook : public Player {
public:
    using Player::Player;

    /// What it picks from the lists. For a locked one it watches the video.
    struct Wishes {
        int chocolate = 2;
        int colour = 2;
        int shape = 2;
        int decoration = 2;
        /// A FoodIndex.
        int food = 1;
    } wishes;

    /// Does the one thing that the screen asks for now, or waits a moment.
    void act();
    /// Acts until it holds. False if `limit` seconds pass first.
    bool playUntil(const std::function<bool()>& condition, double limit = 240);
    /// Acts until the game asks for another scene.
    bool finishScene();
    /// From level select to the last screen. `food` is a FoodIndex.
    bool makeCandy(int food);
    /// Taps the way out of the popup that is open. False if there is none.
    bool closePopup();

private:
    bool choose(const std::string& pattern, int item);
    bool leaveScreen();
    bool chooseFromList();
    bool cookOnStove();
    bool coatInSugar();
    bool followHand();
    bool decorate();
    bool eat();
    void carry(Point from);
    void circle(Point grip, Point centre, float radius, const std::function<bool()>& done);
    bool tapIfSeen(std::string_view name);
};

} // namespace larder
