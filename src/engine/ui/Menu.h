#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A group of buttons that are shown and switched together. Later items lie on top of earlier ones.
class Menu : public Widget {
public:
    /// An item looks the same while pressed: its callback gives the feedback.
    Button* addItem(const Pose& pose, const std::string& file, std::function<void()> onClick) {
        auto* item = add<Button>(pose, file, std::move(onClick));
        item->pressZoom = 0;
        return item;
    }
};

} // namespace engine
