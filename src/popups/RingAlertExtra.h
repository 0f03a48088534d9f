#pragma once

#include "popups/Popup.h"

namespace larder {

/// The social links, a step's story board, the exit question or the video offer, as AlertIndexEx says when it is made.
/// Each is a board over a dark cover, with pictures on it for buttons.
class RingAlertExtra : public Popup {
public:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;

private:
    struct BoardButton {
        Sprite* picture = nullptr;
        std::function<void(Sprite&)> onTap;
    };

    void buildSocialLinks();
    void buildStoryBoard();
    void buildExitQuestion();
    void buildVideoOffer();
    void addBoard(const char* file, float boardScale);
    Sprite* addButton(const char* file, Point at, std::function<void(Sprite&)> onTap);

    void openSocialLink(Sprite& button, const std::string& link);
    void closeSocialLinks(Sprite& button);
    void closeExitQuestion();
    void quitGame();
    void leaveStep();

    int mode = kNoPopup;
    Sprite* board = nullptr;
    std::vector<BoardButton> buttons;
};

} // namespace larder
