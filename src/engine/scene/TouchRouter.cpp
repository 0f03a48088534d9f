/*
 * Routes touches and the back key into a scene. When a finger comes down, the first widget from
 * the front that takes it becomes its holder and gets the rest of that press; enabled layers hear
 * it too, unless it is kept from them. `fingers` has an entry for each finger that is down, and
 * moves or lifts without one are ignored.
 */
#include "engine/scene/TouchRouter.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Each pointer shares ownership of its node, so a match stays in memory even if a handler removes
// it.
template <class T>
void gather(Node& node, std::vector<std::shared_ptr<T>>& found) {
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child)
        gather(**child, found);
    if (auto* match = dynamic_cast<T*>(&node))
        found.emplace_back(node.shared_from_this(), match);
}

/// A list of its own, since any handler may change the scene.
template <class T>
std::vector<std::shared_ptr<T>> frontToBack(Node& scene) {
    std::vector<std::shared_ptr<T>> found;
    gather(scene, found);
    return found;
}

} // namespace

void TouchRouter::route(Node& scene, TouchPhase phase, Touch touch) {
    if (phase == TouchPhase::Began) {
        // A finger that comes down again without a lift first ends its earlier press for the old
        // holder.
        cancel(touch.finger);
        const auto widgets = frontToBack<Widget>(scene);
        const auto taker = std::ranges::find_if(widgets, [&](const auto& widget) { return widget->takes(touch.at); });
        ++presses;
        fingers[touch.finger] =
            taker == widgets.end() ? Finger{presses} : Finger{presses, (*taker)->keepsTouchesToItself(), *taker};
    }
    const auto known = fingers.find(touch.finger);
    if (known == fingers.end())
        return;
    // A copy, since a lift erases the entry below, and a handler that changes the scene can cancel
    // every finger.
    const Finger finger = known->second;
    touch.press = finger.press;
    if (phase == TouchPhase::Ended)
        fingers.erase(known);

    // Gathered before the holder acts, so layers that it adds don't hear this event.
    const auto layers = frontToBack<Layer>(scene);
    if (const auto holder = finger.holder.lock(); holder && !holder->isRemoved())
        holder->handle(phase, touch);
    for (const auto& layer : layers) {
        const Layer::TouchListener& listener = layer->touchListener;
        if (layer->isRemoved() || !listener.enabled || (finger.taken && !listener.hearsTakenTouches))
            continue;
        switch (phase) {
        case TouchPhase::Began: layer->onTouchesBegan(touch); break;
        case TouchPhase::Moved: layer->onTouchesMoved(touch); break;
        case TouchPhase::Ended: layer->onTouchesEnded(touch); break;
        }
    }
}

bool TouchRouter::isStillDown(const Touch& touch) const {
    const auto known = fingers.find(touch.finger);
    return known != fingers.end() && known->second.press == touch.press;
}

void TouchRouter::routeBackKey(Node& scene) const {
    for (const auto& layer : frontToBack<Layer>(scene))
        if (!layer->isRemoved())
            layer->onKeyReleased();
}

// The entry leaves the map before the holder is told, so a nested cancel of this finger finds
// nothing, and the loop in cancelAll moves on.
void TouchRouter::cancel(int finger) {
    if (const auto entry = fingers.extract(finger))
        if (const auto holder = entry.mapped().holder.lock())
            holder->cancel(finger);
}

void TouchRouter::cancelAll() {
    while (!fingers.empty())
        cancel(fingers.begin()->first);
}

} // namespace engine
