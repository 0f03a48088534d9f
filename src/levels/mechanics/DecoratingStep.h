#pragma once

#include "levels/frame/HintHand.h"
#include "levels/mechanics/Catalogue.h"
#include "levels/mechanics/Eating.h"
#include "levels/mechanics/HitAreas.h"

namespace larder {

/// The last step of every candy: decorate it from the catalogue, press Next, eat it, press the camera. A step builds
/// its own layout, fills in the members below, and says how the two presses look.
class DecoratingStep : public LevelScreen {
public:
    using LevelScreen::LevelScreen;

    void onTouchesBegan(const Touch& touch) final;

protected:
    enum class Phase { Decorating, Eating };

    /// How the "tap to eat" banner comes down and swings.
    struct Invitation {
        double delay = 0;
        Point settlesAt;
        float swing = 0;
    };

    static constexpr const char* kCamera = "BT_camera.png";

    /// Every category has been used: reveals Next.
    virtual void DoneAction() = 0;
    /// The first press of Next, with the catalogue already gone. It must lead to beginEating.
    virtual void clearForEating() = 0;
    /// The second. It must lead to Next_Wait.
    virtual void takeLeave() = 0;

    void addHitAreas(const HitAreas& areas, float areaScale);
    void showWhereToTap(Point at);
    void countUse();
    void enableNext() { nextButton->enabled = nextButton->visible = true; }
    /// Returns the banner. The input comes back when it has gone.
    Sprite* inviteToEat(const Invitation& invitation);
    void beginEating();
    /// Any way up, like a candy dropped by hand.
    static Action growTumbling();

    Sprite* candySprite = nullptr;
    /// The parent of the decorations.
    Node* decorated = nullptr;
    /// If set, a decoration must lie in its box too.
    Node* candyTapArea = nullptr;
    /// What is gone where a bite was taken. The decorations are added as they are placed.
    std::vector<Node*> edible;
    HintHand* hintHand = nullptr;
    Sprite* catalogPanel = nullptr;
    std::optional<Catalogue> catalogue;
    std::optional<Eating> eating;

private:
    void onNextLevel() final;
    void placeDecoration(Point at);

    std::vector<Node*> hitAreas;
    Phase phase = Phase::Decorating;
};

} // namespace larder
