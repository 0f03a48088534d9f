#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that is uncovered from the left. It starts empty.
class ProgressBar : public Sprite {
public:
    explicit ProgressBar(const std::string& file) : Sprite(file) { setPercent(0); }

    void setPercent(float percent) { shownPart.right = std::clamp(percent / 100, 0.0f, 1.0f); }
    bool isFull() const { return shownPart.right >= 1; }
};

} // namespace engine
