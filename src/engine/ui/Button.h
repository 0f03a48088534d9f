#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class ScrollList;

/// A picture that can be clicked. Its size is its hit box, with the picture centred in it and unscaled. Inside a
/// list, dragging from it scrolls the list instead.
class Button : public Widget {
public:
    explicit Button(const std::string& file, std::function<void()> onClick = {});

    void setPicture(const std::string& file) { picture->setPicture(file); }
    void setHitSize(Size hitSize);

    void handle(TouchPhase phase, const Touch& touch) override;
    void cancel(int finger) override;

    std::function<void()> onClick;
    /// How much the picture grows while it is pressed.
    float pressZoom = 0.1f;

private:
    ScrollList* enclosingList() const;
    void letGo();

    Sprite* picture;
    std::optional<Touch> press;
};

} // namespace engine
