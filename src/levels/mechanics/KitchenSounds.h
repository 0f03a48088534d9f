#pragma once

#include "app/Sound.h"

/// The sounds that more than one step makes.
namespace larder {

constexpr Sound kPouring{"pouring_juice.mp3", true};
constexpr Sound kChocolateFalling{"add butter.mp3", true};
constexpr Sound kSpoonEmptying{"pour ice to cup.mp3"};
constexpr Sound kWhoosh{"whoo_came.mp3"};
constexpr Sound kToolPickUp{"tool_pick_up.mp3"};

constexpr Sound kSayAddWater{"Add water in bowl.mp3"};
constexpr Sound kSayAddSugar{"Add sugar.mp3"};

} // namespace larder
