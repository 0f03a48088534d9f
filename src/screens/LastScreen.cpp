/*
 * Shows the finished photo in a frame, with a menu for home, more games, sharing and rating. init
 * builds the picture and the menu, and 0.8 seconds later offers a poster. A tap goes through the
 * handler made in addButton to one of the on... methods, which leave the real work to press.
 * Sharing photographs the scene itself, so the menu has to step aside for a moment.
 */
#include "screens/LastScreen.h"

#include "app/AdmobHelper.h"
#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "app/Sound.h"
#include "app/Stored.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Worker.h"
#include "engine/scene/Canvas.h"
#include "popups/PosterSlot.h"

namespace larder {
namespace {

/// Wherever the candy leaves room.
Pose logoPose() {
    if (game.FoodIndex == kLollipop)
        return {.at = {518, 224}, .scale = 0.65f};
    // The shape counts for gummies alone: shapes up to 2 push the logo from 810 up to 850 and
    // shrink it from 0.75 to 0.6.
    const bool tallGummy = game.FoodIndex == kGummyCandy && game.Selected_CandyShape <= 2;
    return tallGummy ? Pose{.at = {384, 850}, .scale = 0.6f} : Pose{.at = {384, 810}, .scale = 0.75f};
}

} // namespace

void LastScreen::init() {
    game.indexScene = kInGame;
    startScreen(Banner::Hidden);
    addBackdrop("bg.png");
    addFramedPhoto();
    addMenuItem();
    after(0.8, [this] { CallIntertial(); });
}

void LastScreen::addFramedPhoto() {
    auto* frame = add<Sprite>({.at = byHeight(kDesignCentre), .scale = 0}, "whiteFrame.png");
    // It borrows the frame's file until the photo replaces its texture. As a child of the frame at
    // z -1 it lies behind the border and spins along, as does the logo on it.
    auto* picture = frame->add<Sprite>({.at = kDesignCentre, .z = -1}, "whiteFrame.png");
    // On a slow disk the photo may still be being saved.
    worker().finishJobs();
    picture->texture = textures().loadSaved(kPhotoFile);
    picture->add<Sprite>(logoPose(), "loading_title.png");
    frame->run(together(rotateBy(0.5, 360), scaleTo(0.5, stretched() * 0.95f)));
}

// The buttons stand 120 units apart, from 204 to 564, which centres the row on 384.
void LastScreen::addMenuItem() {
    menu = add<Menu>({.z = 15});
    switchWithInput(*menu);
    addButton("BT_Home.png", 324, &LastScreen::onHome);
    addButton("BT_Level_MoreApps.png", 204, &LastScreen::onMoreGame);
    addButton("BT_Share.png", 444, &LastScreen::onFacebook);
    addButton("BT_Rate.png", 564, &LastScreen::onRate);
}

void LastScreen::addButton(const char* file, float x, void (LastScreen::*onTap)(Button&)) {
    Button* button = menu->addItem({.at = byHeight({x, 60}), .scale = designScaleMin}, file, {});
    // The handler needs the button it belongs to, so it is set only after addItem has returned. A
    // tap during the pulse is dropped, which keeps a task from being started twice.
    button->onClick = [this, button, onTap] {
        if (!button->isRunningActions())
            (this->*onTap)(*button);
    };
}

void LastScreen::press(Button& button, const std::function<void()>& task) {
    play(kClick);
    button.run(sequence(pulse(0.2, 0.9f, designScaleMin), call(task)));
}

void LastScreen::CallIntertial() {
    // Without a cached poster the input must stay on, since no popup would open.
    if (!PosterSlot::lastClosed().isCached())
        return;
    TouchStatus(false);
    openPoster(kLastScreenPoster);
}

void LastScreen::onHome(Button& button) {
    beginLeaving();
    press(button, ScreenManager::onLevelSelect);
}

void LastScreen::onMoreGame(Button& button) {
    press(button, [this] { showMoreGames(); });
}

void LastScreen::onRate(Button& button) {
    press(button, [] { AdmobHelper::showMoreApps(game.config.links.storePage.c_str()); });
}

void LastScreen::onFacebook(Button& button) {
    press(button, [this] {
        GenerateImage();
        after(0.01, [this] { enableShare(); });
    });
}

// The menu is hidden only while the picture is taken, so that no buttons get into it. The result
// goes to kPhotoFile, the same file that addFramedPhoto loads.
void LastScreen::GenerateImage() {
    menu->visible = false;
    photograph({parent()}, visibleSize()).saveJpeg(files().writable(kPhotoFile));
    menu->visible = true;
}

void LastScreen::enableShare() {
    TouchStatus(true);
    AdmobHelper::ShareImageJNI();
}

void LastScreen::onTouchesBegan(const Touch& touch) {
    logTouch("End", touch.at);
}

void LastScreen::onTouchesMoved(const Touch& touch) {
    logTouch("Move", touch.at);
}

} // namespace larder
