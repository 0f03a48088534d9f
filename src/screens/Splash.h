#pragma once

#include "engine/ui/Menu.h"
#include "screens/NewGameBadge.h"
#include "screens/Screen.h"
#include "screens/SoundButton.h"

namespace larder {

/// The first screen: a loading bar, then the title and the buttons come in, and play leads to level select.
/// Online, it starts the downloads for the poster, the more-games list and the new-game badge.
class Splash : public Screen {
public:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onKeyReleased() override;

protected:
    void checkSchedule() override;

private:
    void addTitle();
    void addMenuItem();
    void ForMoreAlert();
    void bringEverythingIn();
    void PlayEnable();
    void onPlay();
    void Next_Wait();
    void onMoreGame();
    void onRateUs();
    void followLink(Node& tapped, float pulseFactor, const std::string& link);
    void onSocial();

    Sprite* background = nullptr;
    Sprite* title = nullptr;
    Sprite* playButton = nullptr;
    SoundButton* soundButton = nullptr;
    Button* moreGamesButton = nullptr;
    Button* rateButton = nullptr;
    Button* infoButton = nullptr;
    NewGameBadge* newGameFrame = nullptr;
    bool playReady = false;
    Stopper readyTimer;
};

} // namespace larder
