/*
 * Holds the scene tree and does its work for each frame. Stage calls prepareFrame, which animates
 * the shown nodes and gathers the actions and timers due, and then plays those; compose walks the
 * tree through collect and yields quads in drawing order. Stopping just sets a flag, and the entry
 * leaves its list at the next gathering, so a callback can stop things while they are being
 * played. Removed nodes go to the stage, which holds them until the callbacks of a frame are over.
 */
#include "engine/scene/Node.h"

#include "engine/Services.h"
#include "engine/scene/Stage.h"

#include <utility>

namespace engine {
namespace {

void stopAll(const std::vector<std::shared_ptr<Playback>>& playbacks) {
    for (const auto& playback : playbacks)
        playback->stopped = true;
}

void appendDue(std::vector<std::shared_ptr<Playback>>& own, std::vector<std::shared_ptr<Playback>>& due) {
    if (own.empty())
        return;
    std::erase_if(own, [](const auto& playback) { return playback->stopped; });
    due.insert(due.end(), own.begin(), own.end());
}

} // namespace

// The stage may still hold playbacks gathered for this frame; the flag keeps them from playing on
// a node that is gone.
Node::~Node() {
    stopAll(actions);
    stopAll(timers);
}

void Node::adopt(const std::shared_ptr<Node>& child, const Pose& pose) {
    child->position = pose.at;
    child->scale = pose.scale;
    child->z = pose.z;
    child->rotation = pose.rotation;
    child->opacity = pose.opacity;
    child->visible = pose.visible;
    child->anchor = pose.anchor.value_or(child->anchor);
    child->globalZ = pose.globalZ;
    child->tag = pose.tag;
    child->parentNode = this;
    insertByZ(child);
}

// Keeps the children sorted by z, which collect relies on. The new one goes after its equals: z 5
// added to 0, 5, 9 becomes the third of 0, 5, 5, 9.
void Node::insertByZ(std::shared_ptr<Node> child) {
    const auto place = std::ranges::upper_bound(childNodes, child->z, {}, [](const auto& node) { return node->z; });
    childNodes.insert(place, std::move(child));
}

// `child` must be one of the children. The returned pointer keeps it alive once it is out of the
// list.
std::shared_ptr<Node> Node::release(const Node& child) {
    const auto found = std::ranges::find(childNodes, &child, &std::shared_ptr<Node>::get);
    std::shared_ptr<Node> released = std::move(*found);
    childNodes.erase(found);
    return released;
}

void Node::removeFromParent() {
    if (Node* from = std::exchange(parentNode, nullptr))
        stage().retire(from->release(*this));
}

void Node::removeChildByTag(int childTag) {
    const auto found = std::ranges::find(childNodes, childTag, &Node::tag);
    if (found != childNodes.end())
        (*found)->removeFromParent();
}

void Node::markRemoved() {
    removed = true;
    stopAll(actions);
    stopAll(timers);
    for (const auto& child : childNodes)
        child->markRemoved();
}

void Node::setZ(int newZ) {
    z = newZ;
    if (parentNode)
        parentNode->insertByZ(parentNode->release(*this));
}

Transform Node::toParent() const {
    return Transform::placing(position, scale, rotation, {anchor.x * size.width, anchor.y * size.height});
}

Transform Node::toSurface() const {
    return parentNode ? parentNode->toSurface() * toParent() : toParent();
}

bool Node::boxHolds(Point onSurface) const {
    return box().contains(parentNode ? parentNode->toLocal(onSurface) : onSurface);
}

// On a removed node a playback starts out stopped, so a late callback can't set it going again.
Stopper Node::start(Playbacks& list, Action action) {
    return Stopper(list.emplace_back(std::make_shared<Playback>(Playback{this, std::move(action), removed})));
}

Stopper Node::run(Action action) {
    return start(actions, std::move(action));
}

void Node::stopActions() {
    stopAll(actions);
}

bool Node::isRunningActions() const {
    return !std::ranges::all_of(actions, &Playback::stopped);
}

Stopper Node::everyFrame(std::function<void()> callback) {
    // The empty answer means "not finished", so this plays until it is stopped.
    return start(timers, {[callback = std::move(callback)](Playback&, double) {
                     callback();
                     return std::optional<double>();
                 }});
}

Stopper Node::every(double seconds, std::function<void()> callback) {
    return start(timers, forever(wait(seconds), call(std::move(callback))));
}

Stopper Node::after(double seconds, std::function<void()> callback) {
    return start(timers, sequence(wait(seconds), call(std::move(callback))));
}

void Node::prepareFrame(double seconds, bool parentShown, Playbacks& dueActions, Playbacks& dueTimers) {
    const bool shown = parentShown && visible;
    if (shown)
        animate(seconds);
    // Due even while hidden, so that a node can show itself again.
    appendDue(actions, dueActions);
    appendDue(timers, dueTimers);
    for (const auto& child : childNodes)
        child->prepareFrame(seconds, shown, dueActions, dueTimers);
}

void Node::collect(DrawList& quads, const Transform& parentPlace, const Box& clip) const {
    if (!visible)
        return;
    const Transform place = parentPlace * toParent();
    // Limits the children but not the node's own picture, which keeps the clip it was given.
    const Box childClip = clipsChildren ? clip.overlap(place(Box::of(size))) : clip;
    auto child = childNodes.begin();
    for (; child != childNodes.end() && (*child)->z < 0; ++child)
        (*child)->collect(quads, place, childClip);
    // What is lifted out of the tree's order is out of its list's window too.
    draw(
        quads,
        {.place = place, .tint = kWhite.faded(opacity), .clip = globalZ == 0 ? clip : kEverywhere, .globalZ = globalZ});
    for (; child != childNodes.end(); ++child)
        (*child)->collect(quads, place, childClip);
}

// The walk starts from the parent's place, so a node inside a scene is drawn where it stands, but
// without the clips of its ancestors.
DrawList compose(std::initializer_list<const Node*> nodes) {
    DrawList quads;
    for (const Node* node : nodes)
        node->collect(quads, node->parentNode ? node->parentNode->toSurface() : Transform{}, kEverywhere);
    // The sort must be stable, or quads of equal globalZ would lose the order of the tree.
    if (!std::ranges::is_sorted(quads, {}, &Quad::globalZ))
        std::ranges::stable_sort(quads, {}, &Quad::globalZ);
    return quads;
}

} // namespace engine
