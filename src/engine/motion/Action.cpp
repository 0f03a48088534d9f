/*
 * Builds the actions that animate a node, from single steps to combinations of them. Each is a
 * function that is given a frame's seconds and returns those it didn't need once it is finished,
 * or nothing while it still runs. sequence() and forever() pass that leftover on within the same
 * frame, so chains of actions don't drift with the frame rate. Progress lives inside the function
 * itself, so an action that has run can't be replayed; forever() keeps an unused copy for that.
 */
#include "engine/motion/Action.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Sums of sixtieths miss round times by a hair, which must not cost a frame.
constexpr double kHair = 1e-6;

using Leftover = std::optional<double>;

// Takes no time: all the seconds come back, and the next step of a sequence runs in the same
// frame.
Action instant(std::function<void(Node&)> effect) {
    return {[effect = std::move(effect)](Playback& playback, double seconds) -> Leftover {
        effect(*playback.node);
        return seconds;
    }};
}

/// Calls `apply(node, from, progress)` each frame, where `from` is what `field` held at the start.
template <class Value, class Apply>
Action tween(double duration, Value Node::*field, Apply apply) {
    return {[=, elapsed = 0.0, from = std::optional<Value>()](Playback& playback, double seconds) mutable -> Leftover {
        Node& node = *playback.node;
        // Read at the first frame, not when the action is built, so a tween in a sequence starts
        // from where the steps before it left the node.
        if (!from)
            from = node.*field;
        elapsed += seconds;
        // The last call gets exactly 1, so the end doesn't depend on rounding, and a duration of 0
        // never reaches the division. With a duration of 0.5 and frames of 0.2, the third frame
        // finishes and leaves 0.1.
        const bool finished = elapsed >= duration - kHair;
        node.*field = apply(*from, finished ? 1.0f : static_cast<float>(elapsed / duration));
        return finished ? Leftover(std::max(0.0, elapsed - duration)) : std::nullopt;
    }};
}

Point between(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

} // namespace

float steady(float progress) {
    return progress;
}

float bounceOut(float progress) {
    // A dropped ball: each bounce lasts half as long as the one before and so rises a quarter as high.
    constexpr int kBounces = 3;
    // The first fall takes 1 and the three bounces 1, 0.5 and 0.25, 2.75 in all.
    float time = progress * 2.75f;
    float halfFlight = 1;
    for (int bounce = 0; bounce < kBounces && time > halfFlight; ++bounce) {
        // Counts time from the peak of the next flight, so it runs from minus to plus the new half
        // flight. For progress 0.5, time 1.375 becomes -0.125 with a half flight of 0.5: the ball
        // is 0.25 - 0.015625 above its goal, and the result is 0.765625.
        time -= halfFlight * 1.5f;
        halfFlight /= 2;
    }
    return 1 - (halfFlight * halfFlight - time * time);
}

Action wait(double duration) {
    return {[left = duration](Playback&, double seconds) mutable -> Leftover {
        left -= seconds;
        return left <= kHair ? Leftover(std::max(0.0, -left)) : std::nullopt;
    }};
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.visible = true; });
}

Action hide() {
    return instant([](Node& node) { node.visible = false; });
}

Action place(Point at) {
    return instant([at](Node& node) { node.position = at; });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action moveTo(double seconds, Point to, Easing easing) {
    return tween(seconds, &Node::position,
                 [=](Point from, float progress) { return between(from, to, easing(progress)); });
}

Action jumpTo(double seconds, Point to, float height, int jumps) {
    return tween(seconds, &Node::position, [=](Point from, float progress) {
        // The part of the current jump that is over. With two jumps, progress 0.25 gives 0.5,
        // where 4 * 0.5 * 0.5 is 1 and the full height is reached. At progress 1 it is 0, so the
        // node lands on `to`.
        const float flight = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        return between(from, to, progress) + Point{0, 4 * height * flight * (1 - flight)};
    });
}

Action scaleTo(double seconds, Scale to) {
    return tween(seconds, &Node::scale, [=](Scale from, float progress) {
        return Scale{std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
    });
}

Action rotateTo(double seconds, float degrees) {
    return tween(seconds, &Node::rotation, [=](float from, float progress) {
        // The remainder lies between -180 and 180, so the node turns the shorter way. From 350 to
        // 10 it is 20: the turn runs from -10, which looks the same as 350, up to 10.
        return degrees - std::remainder(degrees - from, 360.0f) * (1 - progress);
    });
}

Action rotateBy(double seconds, float degrees) {
    return tween(seconds, &Node::rotation,
                 [=](float from, float progress) { return std::fmod(from, 360.0f) + degrees * progress; });
}

Action fadeTo(double seconds, int opacity) {
    return tween(seconds, &Node::opacity, [=](int from, float progress) {
        return from + static_cast<int>(static_cast<float>(opacity - from) * progress);
    });
}

Action showPicture(std::string file) {
    // Throws std::bad_cast if the node is no Sprite.
    return instant([file = std::move(file)](Node& node) { dynamic_cast<Sprite&>(node).setPicture(file); });
}

Action flipBook(const std::vector<std::string>& files, double secondsEach) {
    std::vector<Action> pages;
    pages.reserve(files.size());
    for (const std::string& file : files)
        pages.push_back(sequence(showPicture(file), wait(secondsEach)));
    return sequence(std::move(pages));
}

Action sequence(std::vector<Action> actions) {
    return {[actions = std::move(actions), next = std::size_t{0}](Playback& playback, double seconds) mutable {
        Leftover left = seconds;
        // Two waits of 0.1 given 0.25 both end in this frame and leave 0.05. `stopped` is checked
        // before each step, so once it is set no further step starts.
        while (left && next < actions.size() && !playback.stopped)
            if ((left = actions[next].advance(playback, *left)))
                ++next;
        return left;
    }};
}

Action together(std::vector<Action> actions) {
    return {[actions = std::move(actions)](Playback& playback, double seconds) mutable -> Leftover {
        double leastLeft = seconds;
        // Each action gets the same seconds and is dropped when it ends. What is left over is set
        // by the one that ends last: waits of 0.1 and 0.3 given 0.5 leave 0.4 and 0.2, and 0.2 is
        // returned.
        for (auto action = actions.begin(); action != actions.end() && !playback.stopped;) {
            const Leftover left = action->advance(playback, seconds);
            leastLeft = std::min(leastLeft, left.value_or(0));
            action = left ? actions.erase(action) : std::next(action);
        }
        return actions.empty() ? Leftover(leastLeft) : std::nullopt;
    }};
}

Action forever(Action action) {
    Action firstRound = action;
    return {[fresh = std::move(action), round = std::move(firstRound)](Playback& playback,
                                                                       double seconds) mutable -> Leftover {
        // The first pass may only end a round begun in an earlier frame, so its leftover doesn't
        // tell how long a round takes; later passes start afresh and do. Rounds of 0.1 given 0.25
        // run twice and stand 0.05 into the third.
        for (bool wholeRound = false; !playback.stopped; wholeRound = true) {
            const Leftover left = round.advance(playback, seconds);
            if (!left)
                break;
            round = fresh;
            // A round that takes no time would spin here for good.
            if (wholeRound && *left >= seconds)
                break;
            seconds = *left;
        }
        return std::nullopt;
    }};
}

} // namespace engine
