/*
 * Flattens the decorated scene into one picture and lets bites erase parts of it.
 * GeneratingRenderTexture must come first: it makes the canvas visible, which hasBegun tests, and
 * touch ignores bites until then. Each bite moves the erasing mask to the finger and paints it
 * onto the canvas.
 */
#include "levels/mechanics/Eating.h"

#include "app/Sound.h"
#include "app/Stored.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Worker.h"
#include "engine/scene/Emitter.h"

namespace larder {
namespace {

constexpr Point kOutOfSight{100000, 100000};

} // namespace

Eating::Eating(LevelScreen& step, Recipe values)
    : step(step), recipe(std::move(values)),
      eatTexture(step.add<Canvas>({.at = visibleSize().centre(), .z = 10, .visible = false}, visibleSize())),
      biteMask(step.add<Sprite>({.at = kOutOfSight, .scale = step.designScaleMin * recipe.biteScale, .z = -1},
                                "eating.png")) {
    biteMask->blend = Blend::Erase;
}

void Eating::GeneratingRenderTexture(const std::vector<Node*>& edible) {
    eatTexture->repaint({step.background, step.tableTop, recipe.carrier}, kBlack);
    eatTexture->visible = true;
    // Hidden only after the repaint, which still needs them visible. Left showing, they would
    // appear through the bites.
    for (Node* node : edible)
        node->visible = false;
}

void Eating::GeneratingRenderTexture2() const {
    textures().saveJpeg(kPhotoFile, eatTexture->picture(), worker());
}

void Eating::touch(Point at) {
    if (!hasBegun() || !recipe.biteArea->boxHolds(at))
        return;
    logLine("Count=%d", ++biteCount);
    play({"eat_sound_effect.mp3"});
    step.add<Emitter>({.at = at, .z = 14}, "biting.plist");
    drawTextureRendering(at);

    // Tests for equality so that the camera is revealed once: with bitesForCamera at 5, the fifth
    // bite does it and the sixth doesn't.
    if (biteCount == recipe.bitesForCamera) {
        step.nextButton->enabled = true;
        step.nextButton->run(recipe.revealCamera);
    }
}

void Eating::drawTextureRendering(Point bite) {
    biteMask->position = bite;
    eatTexture->paintOver(*biteMask);
}

} // namespace larder
