#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Node;
struct Playback;

/// Something that a node does over time. Actions are plain values: compose them, copy them, and hand them to
/// Node::run. Each takes its starting values from the node when its turn comes.
struct Action {
    /// Plays `seconds` further. Once finished it answers with the time it had no use for.
    std::function<std::optional<double>(Playback&, double seconds)> advance;
};

/// An action or a timer being played on a node, which owns it.
struct Playback {
    Node* node = nullptr;
    Action action;
    bool stopped = false;
};

/// Stops one action or timer. It may outlive it.
class Stopper {
public:
    Stopper() = default;
    explicit Stopper(const std::shared_ptr<Playback>& playback) : playback(playback) {}
    void stop() const {
        if (const auto playing = playback.lock())
            playing->stopped = true;
    }

private:
    std::weak_ptr<Playback> playback;
};

/// Reshapes progress from 0 to 1.
using Easing = float (*)(float);
float steady(float progress);
float bounceOut(float progress);

Action wait(double seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action place(Point at);
Action removeSelf();

Action moveTo(double seconds, Point to, Easing easing = steady);
Action jumpTo(double seconds, Point to, float height, int jumps);
Action scaleTo(double seconds, Scale to);
/// Takes the short way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action fadeTo(double seconds, int opacity);

/// Sprites only.
Action showPicture(std::string file);
Action flipBook(const std::vector<std::string>& files, double secondsEach);

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

/// Its actions one after another, for ever.
template <class... More>
Action forever(Action first, Action second, More... more) {
    return forever(sequence(std::move(first), std::move(second), std::move(more)...));
}

} // namespace engine
