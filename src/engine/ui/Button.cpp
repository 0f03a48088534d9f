/*
 * Turns one finger's touches into a click, while handing each touch first to the nearest enclosing
 * scroll list so that both follow the finger together. The press is kept from the touch down until
 * the finger lifts, is cancelled or scrolls the list; other fingers don't affect it meanwhile.
 */
#include "engine/ui/Button.h"

#include "engine/ui/ScrollList.h"

namespace engine {

Button::Button(const std::string& file, std::function<void()> onClick)
    : onClick(std::move(onClick)), picture(add<Sprite>({.z = -1}, file)) {
    setHitSize(picture->size);
}

void Button::setHitSize(Size hitSize) {
    size = hitSize;
    picture->position = centre();
}

ScrollList* Button::enclosingList() const {
    for (Node* node = parent(); node; node = node->parent())
        if (auto* list = dynamic_cast<ScrollList*>(node))
            return list;
    return nullptr;
}

void Button::handle(TouchPhase phase, const Touch& touch) {
    ScrollList* list = enclosingList();
    if (list)
        list->handle(phase, touch);
    if (phase == TouchPhase::Began && !press)
        press = touch;
    if (!press || press->finger != touch.finger)
        return;

    const Point travel = touch.at - press->at;
    // Once the finger has scrolled, the press is dropped, so dragging back onto the button brings
    // no click.
    const bool scrolled = list && std::abs(list->along(travel)) > slop();
    // A button that rocks or pulses away from under a resting finger still counts as pressed.
    const bool pressed = !scrolled && isSwitchedOn() && (travel.length() <= slop() || takes(touch.at));
    picture->scale = pressed ? 1 + pressZoom : 1;
    if (scrolled || phase == TouchPhase::Ended)
        letGo();
    // Runs last, with the press already dropped, so nothing here uses the button after the
    // callback.
    if (pressed && phase == TouchPhase::Ended && onClick)
        onClick();
}

void Button::cancel(int finger) {
    if (ScrollList* list = enclosingList())
        list->cancel(finger);
    if (press && press->finger == finger)
        letGo();
}

void Button::letGo() {
    press.reset();
    picture->scale = 1;
}

} // namespace engine
