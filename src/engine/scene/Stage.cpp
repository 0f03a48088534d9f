#include "engine/scene/Stage.h"

#include <utility>

namespace engine {

void Stage::showScene(std::shared_ptr<Node> next) {
    touches.cancelAll();
    retire(std::exchange(leaving, nullptr));
    retire(std::exchange(current, std::move(next)));
}

void Stage::fadeToScene(std::shared_ptr<Node> next, double seconds) {
    touches.cancelAll();
    fadeSeconds = seconds;
    if (!showsLeavingScene()) {
        // A scene that is still fading in goes out again from the brightness it has reached.
        fadeProgress = leaving ? 1 - fadeProgress : 0;
        retire(std::exchange(leaving, std::move(current)));
    }
    retire(std::exchange(current, std::move(next)));
}

void Stage::clear() {
    showScene(nullptr);
    retired.clear();
}

void Stage::retire(std::shared_ptr<Node> node) {
    if (!node)
        return;
    node->markRemoved();
    retired.push_back(std::move(node));
}

void Stage::advance(double seconds) {
    if (leaving && (fadeProgress += seconds / fadeSeconds) > 1 - 1e-6)
        retire(std::exchange(leaving, nullptr));

    // Gathered first: what a callback starts waits for the next frame.
    Node::Playbacks actions;
    Node::Playbacks timers;
    for (Node* running : {leaving.get(), current.get()})
        if (running)
            running->prepareFrame(seconds, true, actions, timers);
    for (const Node::Playbacks* due : {&actions, &timers})
        for (const auto& playback : *due)
            if (!playback->stopped && playback->action.advance(*playback, seconds))
                playback->stopped = true;
    retired.clear();
}

DrawList Stage::compose() const {
    if (!current)
        return {};
    DrawList quads = engine::compose({showsLeavingScene() ? leaving.get() : current.get()});
    if (leaving) {
        // Dimming each picture is the same as a black sheet over them all, and a whole screen less to draw.
        const auto light = static_cast<std::uint8_t>(std::abs(2 * fadeProgress - 1) * 255);
        for (Quad& quad : quads)
            quad.tint = quad.tint.tinted({light, light, light, 255});
    }
    return quads;
}

void Stage::touch(TouchPhase phase, const Touch& touch) {
    if (current && !leaving)
        touches.route(*current, phase, touch);
}

void Stage::releaseBackKey() {
    if (current && !leaving)
        touches.routeBackKey(*current);
}

} // namespace engine
