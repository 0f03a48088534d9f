#pragma once

#include "app/Design.h"
#include "engine/ui/Menu.h"
#include "screens/SoundButton.h"

namespace larder {

/// The buttons along the top of level select and of every step: more games on the right, and on the left a menu
/// button that slides home and sound out from under itself.
class MenuBar : public Menu {
public:
    MenuBar(std::function<void()> onHome, std::function<void()> onMoreGame);

    SoundButton* soundButton;
    Button* moreGamesButton;

private:
    void onMenu();
    void enableMenu(bool on);

    Design design;
    Button* homeButton;
    Button* menuButton;
    bool menuOpen = false;
};

} // namespace larder
