/*
 * Judges a touch by walking from the widget up through its parents: one hidden node or
 * switched-off widget on the way rules it out, and one sharing widget makes those inside it share
 * too.
 */
#include "engine/ui/Widget.h"

#include "engine/Services.h"

namespace engine {

bool Widget::isSwitchedOn() const {
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!node->visible || (widget && !widget->enabled))
            return false;
    }
    return true;
}

bool Widget::takes(Point at) const {
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        // The widget's own box counts, but an ancestor's only if it clips, so children may stick
        // out of other parents.
        if (widget && (widget == this || widget->clipsChildren) && !Box::of(node->size).contains(node->toLocal(at)))
            return false;
    }
    return isSwitchedOn();
}

bool Widget::keepsTouchesToItself() const {
    for (const Node* node = this; node; node = node->parent())
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && widget->sharesTouches)
            return false;
    return true;
}

float Widget::slop() {
    constexpr float kShareOfSurface = 0.02f;
    return kShareOfSurface * std::min(visibleSize().width, visibleSize().height);
}

} // namespace engine
