/*
 * Builds each scene and hands it to the stage, after telling the host its name. The splash goes
 * through goToScene and appears at once; the other scenes go through fadeInto. The candy steps
 * take goToStep, which first marks the game as being in play and drops unused textures once the
 * new step has been handed over.
 */
#include "app/ScreenManager.h"

#include "app/GameState.h"
#include "engine/Host.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Stage.h"
#include "levels/chocolate/Chocolate_Candy1.h"
#include "levels/chocolate/Chocolate_Candy2.h"
#include "levels/chocolate/Chocolate_Candy3.h"
#include "levels/chocolate/Chocolate_Candy4.h"
#include "levels/chocolate/Chocolate_Candy5.h"
#include "levels/chocolate/Chocolate_Candy6.h"
#include "levels/chocolate/Chocolate_Candy7.h"
#include "levels/gummy/Gummy_Candy1.h"
#include "levels/gummy/Gummy_Candy2.h"
#include "levels/gummy/Gummy_Candy3.h"
#include "levels/gummy/Gummy_Candy3_1.h"
#include "levels/gummy/Gummy_Candy4.h"
#include "levels/gummy/Gummy_Candy5.h"
#include "levels/gummy/Gummy_Candy6.h"
#include "levels/lollipop/LollyPop_Level_1.h"
#include "levels/lollipop/LollyPop_Level_2.h"
#include "levels/lollipop/LollyPop_Level_3.h"
#include "levels/lollipop/LollyPop_Level_4.h"
#include "levels/lollipop/LollyPop_Level_5.h"
#include "levels/lollipop/LollyPop_Level_6.h"
#include "screens/LastScreen.h"
#include "screens/LevelSelect.h"
#include "screens/Splash.h"

namespace larder::ScreenManager {
namespace {

constexpr double kFadeSeconds = 0.5;

// The caller has already built the scene by the time the cache is cleared, so textures that the
// new scene holds are in use and stay.
void goToScene(std::shared_ptr<Node> scene) {
    textures().dropUnused();
    stage().showScene(std::move(scene));
}

// The host hears the name before the scene is built, so whatever the scene logs while it is being
// built comes after its own name. T is the scene's class.
template <class T>
void fadeInto(const char* name) {
    host().observe(Happening::Scene, name);
    stage().fadeToScene(createScene<T>(), kFadeSeconds);
}

template <class Step>
void goToStep(const char* name) {
    // Both values are written before fadeInto builds the step, so its constructor can already read
    // them. LevelNumber restarts at 1 for every step; one that stands later in its candy has to
    // set its own number while it is built or afterwards.
    game.indexScene = kInGame;
    game.LevelNumber = 1;
    fadeInto<Step>(name);
    // Only now, so that what every step starts with, such as the story board, needn't be decoded again.
    textures().dropUnused();
}

} // namespace

// Tells the host by itself, since it doesn't pass through fadeInto.
void onSplash() {
    host().observe(Happening::Scene, "Splash");
    goToScene(createScene<Splash>());
}

// Goes to fadeInto directly, so indexScene and LevelNumber are not reset on this way, and neither
// is the texture cache cleared here.
void onLevelSelect() {
    fadeInto<LevelSelect>("LevelSelect");
}

void onLastScreen() {
    fadeInto<LastScreen>("LastScreen");
}

// The class picks the scene, while the text is only what the host is told. Nothing checks that the
// two agree, so they have to be changed together, here and in the functions below.
void onChocolate_Candy1() {
    goToStep<Chocolate_Candy1>("Chocolate_Candy1");
}

void onChocolate_Candy2() {
    goToStep<Chocolate_Candy2>("Chocolate_Candy2");
}

void onChocolate_Candy3() {
    goToStep<Chocolate_Candy3>("Chocolate_Candy3");
}

void onChocolate_Candy4() {
    goToStep<Chocolate_Candy4>("Chocolate_Candy4");
}

void onChocolate_Candy5() {
    goToStep<Chocolate_Candy5>("Chocolate_Candy5");
}

void onChocolate_Candy6() {
    goToStep<Chocolate_Candy6>("Chocolate_Candy6");
}

void onChocolate_Candy7() {
    goToStep<Chocolate_Candy7>("Chocolate_Candy7");
}

// Entering a step leaves FoodIndex alone here, so the choice of candy has to be made elsewhere.
void onGummy_Candy1() {
    goToStep<Gummy_Candy1>("Gummy_Candy1");
}

void onGummy_Candy2() {
    goToStep<Gummy_Candy2>("Gummy_Candy2");
}

void onGummy_Candy3() {
    goToStep<Gummy_Candy3>("Gummy_Candy3");
}

// A scene of its own rather than a part of Gummy_Candy3, so it fades in and resets LevelNumber
// like any other step.
void onGummy_Candy3_1() {
    goToStep<Gummy_Candy3_1>("Gummy_Candy3_1");
}

void onGummy_Candy4() {
    goToStep<Gummy_Candy4>("Gummy_Candy4");
}

void onGummy_Candy5() {
    goToStep<Gummy_Candy5>("Gummy_Candy5");
}

void onGummy_Candy6() {
    goToStep<Gummy_Candy6>("Gummy_Candy6");
}

void onLollyPop_Level_1() {
    goToStep<LollyPop_Level_1>("LollyPop_Level_1");
}

void onLollyPop_Level_2() {
    goToStep<LollyPop_Level_2>("LollyPop_Level_2");
}

void onLollyPop_Level_3() {
    goToStep<LollyPop_Level_3>("LollyPop_Level_3");
}

void onLollyPop_Level_4() {
    goToStep<LollyPop_Level_4>("LollyPop_Level_4");
}

void onLollyPop_Level_5() {
    goToStep<LollyPop_Level_5>("LollyPop_Level_5");
}

void onLollyPop_Level_6() {
    goToStep<LollyPop_Level_6>("LollyPop_Level_6");
}

} // namespace larder::ScreenManager
