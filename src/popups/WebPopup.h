#pragma once

#include "engine/ui/Button.h"
#include "popups/Popup.h"

namespace larder {

/// What the poster and the more-games list share: a board with a close button, over a dimmed screen, that leads to
/// the store. Both have one layout for portrait and one for landscape.
class WebPopup : public Popup {
public:
    void onTouchesMoved(const Touch& touch) override;

protected:
    static constexpr int kCoverOpacity = 145;
    static constexpr float kPressZoom = 0.01f;

    static void openStore(const std::string& link);
    static Button* addCloseButton(Node& board, Point at, std::function<void()> onClick);

    /// For a board, before its popup ends.
    Action shrinkAway() const;
};

} // namespace larder
