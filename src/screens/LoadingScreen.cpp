#include "screens/LoadingScreen.h"

#include "app/GameState.h"
#include "engine/gfx/Display.h"

namespace larder {

LoadingScreen::LoadingScreen(std::function<void()> onLoaded) : onLoaded(std::move(onLoaded)) {
    const Scale full = designScaleMin;
    addBackdrop("loading_bg.png");
    add<Sprite>({.at = byHeight({384, 721}), .scale = full}, "loading_rays.png")->run(forever(rotateBy(5, 360)));
    add<Sprite>({.at = byHeight({384, 670}), .scale = full * 0.5f}, "loading_title.png")
        ->run(forever(scaleTo(0.5, full * Scale{1, 0.95f}), scaleTo(0.5, full * Scale{0.95f, 1}), scaleTo(0.5, full)));
    auto* barBack = add<Sprite>({.at = byHeight({384, 260}), .scale = stretched()}, "loading_bar_back.png");
    loadingBar = barBack->add<ProgressBar>({.at = {243, 23}}, "loadnig_line_inside.png");
    every(0.01, [this] { updateLines(); });
}

void LoadingScreen::updateLines() {
    // While the bar fills, the driver meets every kind of draw, so that no scene after it stutters. The first frame is
    // out by now.
    if (loadingTicks == 0)
        display().warmUp();
    loadingBar->setPercent(game.loading_Rate / 2 * static_cast<float>(++loadingTicks));
    if (loadingBar->isFull()) {
        removeFromParent();
        onLoaded();
    }
}

} // namespace larder
