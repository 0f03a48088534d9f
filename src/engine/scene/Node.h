#pragma once

#include "engine/gfx/Quad.h"
#include "engine/motion/Action.h"

namespace engine {

constexpr int kOpaque = 255;
constexpr int kNoTag = -1;

/// How a node starts out under its parent. Name only what differs from the defaults.
struct Pose {
    Point at;
    Scale scale = 1;
    int z = 0;
    float rotation = 0;
    int opacity = kOpaque;
    bool visible = true;
    std::optional<Point> anchor;
    float globalZ = 0;
    int tag = kNoTag;
};

/// One element of a scene. A parent owns its children, so game code keeps plain pointers to them. Its actions and
/// timers end with it. Any callback may remove any node: it stays in memory until the engine is done with the event.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Where the anchor lies in the parent's space.
    Point position;
    Scale scale = 1;
    /// Degrees clockwise, around the anchor.
    float rotation = 0;
    /// As fractions of the size.
    Point anchor{0.5f, 0.5f};
    /// The node's own space has its origin in the bottom left corner of this.
    Size size;
    /// Not passed on to the children.
    int opacity = kOpaque;
    bool visible = true;
    /// Sorts across the whole scene, before the order of the tree. Not passed on to the children.
    float globalZ = 0;
    int tag = kNoTag;

    /// Makes a child from `arguments`.
    template <class T, class... Arguments>
    T* add(const Pose& pose, Arguments&&... arguments) {
        const auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        adopt(child, pose);
        return child.get();
    }
    /// Takes on a child that was made elsewhere.
    void adopt(const std::shared_ptr<Node>& child, const Pose& pose = {});
    void removeFromParent();
    void removeChildByTag(int childTag);
    Node* parent() const { return parentNode; }
    /// Back to front.
    const std::vector<std::shared_ptr<Node>>& children() const { return childNodes; }
    /// Among its siblings; the later added is in front of its equals. Below 0 it is behind its parent.
    void setZ(int newZ);
    /// Taken out of its scene, or its scene off the stage.
    bool isRemoved() const { return removed; }

    Point centre() const { return size.centre(); }
    /// In the parent's space.
    Box box() const { return toParent()(Box::of(size)); }
    Transform toParent() const;
    Transform toSurface() const;
    /// A point of the surface in this node's own space.
    Point toLocal(Point onSurface) const { return toSurface().undo(onSurface); }
    /// Whether a point of the surface lies in box().
    bool boxHolds(Point onSurface) const;

    /// It first plays in the next frame, and counts as running from now.
    Stopper run(Action action);
    void stopActions();
    bool isRunningActions() const;

    /// Timers don't count as actions, and fire after the actions of their frame.
    Stopper everyFrame(std::function<void()> callback);
    Stopper every(double seconds, std::function<void()> callback);
    Stopper after(double seconds, std::function<void()> callback);

    /// Wraps a callback that may come late, such as a web response, so that it is dropped once this node is gone.
    template <class Callback>
    auto whileAlive(Callback callback) {
        return [self = weak_from_this(), callback = std::move(callback)](auto&&... arguments) {
            if (const auto node = self.lock(); node && !node->isRemoved())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Adds the node's own picture, if it has one. `base` maps its space onto the target and carries its clip.
    virtual void draw(DrawList& /*quads*/, const Quad& /*base*/) const {}
    /// Called in each frame in which the node is shown, for nodes that move by themselves.
    virtual void animate(double /*seconds*/) {}

    bool clipsChildren = false;

private:
    friend class Stage;
    friend DrawList compose(std::initializer_list<const Node*> nodes);
    using Playbacks = std::vector<std::shared_ptr<Playback>>;

    void insertByZ(std::shared_ptr<Node> child);
    std::shared_ptr<Node> release(const Node& child);
    Stopper start(Playbacks& list, Action action);
    void markRemoved();
    void prepareFrame(double seconds, bool parentShown, Playbacks& dueActions, Playbacks& dueTimers);
    void collect(DrawList& quads, const Transform& parentPlace, const Box& clip) const;

    Node* parentNode = nullptr;
    std::vector<std::shared_ptr<Node>> childNodes;
    Playbacks actions;
    Playbacks timers;
    int z = 0;
    bool removed = false;
};

/// What there is to draw of these nodes and their children, where they stand on the surface.
DrawList compose(std::initializer_list<const Node*> nodes);

} // namespace engine
