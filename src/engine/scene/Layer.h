#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// A node that listens: a screen, a step or a popup. Every listening layer of the scene hears each event, the one in
/// front first. Make one with create(), so that it is fully built before init() hands out callbacks to it.
class Layer : public Node {
public:
    virtual void init() {}

    struct TouchListener {
        bool enabled = false;
        /// Hears every touch, those that a button or list takes too.
        bool hearsTakenTouches = false;
    } touchListener;

    virtual void onTouchesBegan(const Touch& /*touch*/) {}
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    /// The back key, the only one there is.
    virtual void onKeyReleased() {}
};

template <class T>
std::shared_ptr<T> create() {
    auto layer = std::make_shared<T>();
    static_cast<Layer&>(*layer).init();
    return layer;
}

/// A scene whose only child is a new T.
template <class T>
std::shared_ptr<Node> createScene() {
    auto scene = std::make_shared<Node>();
    scene->adopt(create<T>());
    return scene;
}

} // namespace engine
