#pragma once

#include "engine/ui/Menu.h"
#include "screens/Screen.h"
#include "screens/SoundButton.h"

namespace larder {

/// The first screen: a loading bar, then the title and the buttons come in, and play leads to level select.
class Splash : public Screen {
public:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onKeyReleased() override;

private:
    void addTitle();
    void addMenuItem();
    void bringEverythingIn();
    void PlayEnable();
    void onPlay();
    void Next_Wait();
    void onMoreGame();
    void onRateUs();
    void onSocial();

    Sprite* background = nullptr;
    Sprite* title = nullptr;
    Sprite* playButton = nullptr;
    SoundButton* soundButton = nullptr;
    Button* moreGamesButton = nullptr;
    Button* rateButton = nullptr;
    Button* infoButton = nullptr;
    bool playReady = false;
    Stopper readyTimer;
};

} // namespace larder
