#pragma once

#include "app/Design.h"
#include "app/Sound.h"
#include "engine/scene/Emitter.h"

/// The pieces that the pours of all three candies are put together from.
namespace larder {

/// When something flows, counted from the drop.
struct Flow {
    double from = 0;
    double seconds = 0;

    /// For the stream itself.
    Action stream() const { return sequence(wait(from), show(), wait(seconds), hide()); }
    Action stream(Sound loop) const {
        return sequence(wait(from), show(), DelaySound(loop), wait(seconds), hide(), DelaySound(kStopAllEffects));
    }
    /// For what is in the tool, and for what gathers below.
    Action drain() const { return sequence(wait(from), fadeTo(seconds, 0)); }
    Action fill() const { return sequence(wait(from), fadeTo(seconds, kOpaque)); }
};

/// The water jug, with its stream hidden at the spout.
struct Jug {
    static constexpr const char* kResting = "lolly1_water2.png";
    static constexpr const char* kHeld = "lolly1_water1.png";
    static constexpr const char* kPouring = "lolly1_water3.png";
    static constexpr float kTilt = -60;

    Jug(Node& parent, const Pose& pose)
        : jugSprite(parent.add<Sprite>(pose, kResting)),
          // Turned against the tilt, so that the water falls straight down.
          waterParticle(
              jugSprite->add<Emitter>({.at = {5, 182}, .rotation = -kTilt, .visible = false}, "waterjug.plist")) {}

    Sprite* jugSprite;
    Emitter* waterParticle;
};

/// What spills over the rim of the small bowl or the plate.
inline Emitter* addSpill(Node& dish, const std::string& file, Scale spillScale) {
    return dish.add<Emitter>({.at = {71, 51}, .scale = spillScale, .rotation = -20, .visible = false, .globalZ = 1},
                             file);
}

} // namespace larder
