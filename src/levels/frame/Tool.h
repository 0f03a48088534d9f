#pragma once

#include "app/Larder.h"
#include "engine/scene/Node.h"

namespace larder {

class ToolStep;

/// Tags of a thing that the child handles: it may be taken now, or it is busy or done.
constexpr int kReady = 10;
constexpr int kUsed = 9;

/// One node's share of a timeline.
struct Cue {
    Node* node = nullptr;
    Action action;
};

/// Cues that start together.
using Timeline = std::vector<Cue>;

inline void start(const Timeline& timeline) {
    for (const Cue& cue : timeline)
        cue.node->run(cue.action);
}

/// One thing that a step asks of the child: pour this, turn that. The step owns its tools and has one in play at a
/// time; only that one hears touches. When it is done it calls the step's ToolEntry for the next.
class Tool {
public:
    explicit Tool(ToolStep& step) : step(step) {}
    virtual ~Tool() = default;

    /// Brings it in, ending in the step's HandIndication.
    virtual void enter() = 0;
    /// Points the hand at it and makes it ready to be taken.
    virtual void hint() = 0;
    /// A finger has come down. Answers whether the tool took it; to hold on to it, call the step's ToolTapCommon.
    virtual bool touch(Point /*at*/) { return false; }
    /// Only while it is held.
    virtual void drag(Point /*at*/) {}
    /// The finger that last came down has moved, without having taken anything up.
    virtual void slide(Point /*at*/) {}
    /// Let go before it was done. The input is off until the next HandIndication.
    virtual void release() {}

protected:
    ToolStep& step;
};

} // namespace larder
