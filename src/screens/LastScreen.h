#pragma once

#include "engine/ui/Menu.h"
#include "screens/Screen.h"

namespace larder {

/// Closes every candy: the child's photo spins in, in a frame, and can be shared.
class LastScreen : public Screen {
public:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;

private:
    void addFramedPhoto();
    void addMenuItem();
    void addButton(const char* file, float x, void (LastScreen::*onTap)(Button&));
    /// The task waits for the button's pulse.
    void press(Button& button, const std::function<void()>& task);
    void CallIntertial();
    void onHome(Button& button);
    void onMoreGame(Button& button);
    void onRate(Button& button);
    void onFacebook(Button& button);
    void GenerateImage();
    void enableShare();

    Menu* menu = nullptr;
};

} // namespace larder
