#pragma once

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Numbered.h"

/// The game speaks the engine's language without prefix, so that motion reads like its timeline.
namespace larder {
using namespace engine;
}
