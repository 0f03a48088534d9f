#pragma once

#include "app/Design.h"
#include "engine/ui/Widget.h"

namespace larder {

/// Where a popup goes among a screen's children.
struct PopupSlot {
    int z = 0;
    int tag = kNoTag;
};

/// What the splash, level select, the last screen and every step share: the ad layer, one switch for all input, and
/// playing host to popups.
class Screen : public DesignLayer {
public:
    /// Switches the touch listener and every widget given to switchWithInput. While a popup is open the input stays
    /// off whoever asks; the popup's closing gives it back. After beginLeaving nothing does.
    void TouchStatus(bool on);
    /// TouchStatus(true), at its place in a timeline.
    Action inputOn();
    bool acceptsInput() const { return touchListener.enabled; }
    void switchWithInput(Widget& widget);

    /// Switches the input off and opens a RingAlertExtra in one of its modes.
    void openPopup(int mode, PopupSlot slot);

protected:
    enum class Banner { Shown, Hidden };
    enum class Interstitial { None, Requested };

    /// The first thing in every init. The input starts on.
    void startScreen(Banner banner, Interstitial interstitial = Interstitial::None);

    /// The screen has been told where to go: the input is off for good, whatever arrives late.
    void beginLeaving();

    /// Every frame.
    virtual void checkSchedule();
    /// The input is already back on.
    virtual void popupClosed() {}

    void openExitQuestion();
    /// The in-game list if it can be had, or else the maker's page in the store.
    void showMoreGames();
    /// Switches the input off.
    void openMoreGamesList(Point at = {}, float listScale = 1);
    static void showDeveloperPage();
    /// A RingAlert in one of its modes.
    void openPoster(int mode);
    void removePoster();

private:
    std::vector<Widget*> switchedWidgets;
    bool leaving = false;
};

} // namespace larder
