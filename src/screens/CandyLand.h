#pragma once

#include "app/Design.h"

/// The scenery of level select: a land two screens wide that never stands still. The signposts go between the two.
namespace larder::CandyLand {

constexpr Size kSize{1536, 1024};

void addLandscape(Node& world, const Design& design);
void addSweets(Node& world, const Design& design);

} // namespace larder::CandyLand
