/*
 * Links badges to locks by their settings keys: watch hides a badge that is already open,
 * offerIfLocked puts the offer up for a closed one, and poll acts once the key has turned true.
 */
#include "levels/frame/VideoLocks.h"

#include "app/GameState.h"
#include "app/Stored.h"
#include "engine/io/Settings.h"

namespace larder {
namespace {

constexpr PopupSlot kOfferSlot{.z = 55, .tag = 555};

} // namespace

void VideoLocks::watch(int lock, Node& badge) {
    badges.push_back({unlockKey(lock), &badge});
    badge.visible = !settings().getBool(badges.back().key);
}

bool VideoLocks::offerIfLocked(int lock, int itemTag) {
    if (settings().getBool(unlockKey(lock)))
        return false;
    logLine("Tag=%d", itemTag);
    game.requestVideoItemIndex = lock;
    step.openPopup(kVideoOffer, kOfferSlot);
    return true;
}

void VideoLocks::poll() {
    for (const Badge& badge : badges) {
        // A badge already hidden is passed over, so an open lock doesn't turn the input on again
        // every frame.
        if (!badge.picture->visible || !settings().getBool(badge.key))
            continue;
        badge.picture->visible = false;
        step.removeChildByTag(kOfferSlot.tag);
        step.TouchStatus(true);
    }
}

} // namespace larder
