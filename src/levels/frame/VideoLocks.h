#pragma once

#include "screens/Screen.h"

namespace larder {

/// The badges on a step's locked items, and the way from a tap on one, through the video offer, to its unlocking.
/// A lock is a number; it is open once its settings key is true, in every step, until the game is next started.
class VideoLocks {
public:
    explicit VideoLocks(Screen& step) : step(step) {}

    /// Hides the badge at once if its lock is open, and otherwise when it opens.
    void watch(int lock, Node& badge);
    /// True if the item is locked, in which case the offer is now up.
    bool offerIfLocked(int lock, int itemTag);
    /// Every frame: the reward arrives from the Java part, by way of the settings.
    void poll();

private:
    struct Badge {
        std::string key;
        Node* picture = nullptr;
    };

    Screen& step;
    std::vector<Badge> badges;
};

} // namespace larder
