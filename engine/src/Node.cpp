/*
 * Keeps the scene tree and carries entering, leaving, drawing and coordinate changes through it. A
 * parent owns its children by a retain and keeps them sorted by z, while a child's parent_ is a
 * plain back pointer. Adding attaches and inserts a child before it enters; removing makes it
 * exit, optionally cleans it up, and only then detaches it. Callbacks may change the tree at any
 * step, so walks go over a retained copy of the list. Timers and actions live in the director's
 * scheduler and action manager, which are told when the node enters or leaves.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace engine {

namespace {

uint64_t nextArrival = 0;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actions() { return Director::getInstance()->getActionManager(); }

// Children taken for a traversal stay alive through it, whatever the callbacks do.
class Snapshot {
public:
    explicit Snapshot(const std::vector<Node*>& children) : nodes_(children) {
        for (Node* n : nodes_) n->retain();
    }
    ~Snapshot() {
        for (Node* n : nodes_) n->release();
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    const std::vector<Node*>& nodes() const { return nodes_; }

private:
    std::vector<Node*> nodes_;
};

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Orphan every child before releasing any: a child's destructor may touch a sibling, whose
    // removal must not reach this dying node's list.
    std::vector<Node*> children = std::move(children_);
    // A moved-from vector is only guaranteed to be valid, not empty.
    children_.clear();
    // Clears the back pointers, since a child that someone else retains outlives this node.
    for (Node* child : children) child->attachTo(nullptr);
    for (Node* child : children) child->release();
}

bool Node::init() { return true; }

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_, child->tag_);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        ENGINE_ASSERT(false, "addChild: child is null");
        return;
    }
    // A child has at most one parent and must be removed from the old one first. The return leaves
    // the tree unchanged.
    if (child->parent_ || child == this) {
        ENGINE_ASSERT(false, "addChild: child already has a parent");
        return;
    }
    child->retain();
    child->attachTo(this);
    child->tag_ = tag;
    insertChild(child, z);
    // Comes after the insertion, so the callbacks already find the child in its place. Under a
    // parent that is not running, the child enters later with the parent's onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionFinished();
    }
}

void Node::attachTo(Node* parent) {
    parent_ = parent;
    // Casting a null or untintable parent gives null, so detaching also clears parentTint_ and
    // leaves no pointer to the former parent.
    if (auto* tint = dynamic_cast<Tintable*>(this)) tint->parentTint_ = dynamic_cast<const Tintable*>(parent);
}

void Node::insertChild(Node* child, int z) {
    child->z_ = z;
    child->arrival_ = ++nextArrival;
    // The children stay sorted by z, each after those of its z already there: a binary search, since a
    // list of thousands of rows was quadratic in its build.
    auto after = std::upper_bound(children_.begin(), children_.end(), z, [](int at, const Node* n) { return at < n->z_; });
    // Among children with z 0, 0 and 5, a new one with z 0 goes to index 2, after its equals.
    children_.insert(after, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keeps the child alive to the end, even if a callback drops the other references.
    child->retain();
    // A sibling removed while its parent is still entering its children has not entered yet.
    if (child->running_) child->onExit();
    // Without cleanup the child's actions and timers stay registered, so it can be added again and
    // go on with them.
    if (cleanup) child->cleanup();
    // Searched only now, because the callbacks above may have removed the child already; a second
    // release would then be one too many.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->attachTo(nullptr);
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        engine::log("removeChildByTag: child not found");
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    Snapshot snapshot(children_);
    // removeChild checks the parent again, so a child that an earlier callback took away is passed
    // over.
    for (Node* child : snapshot.nodes()) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // If several children share a tag, the first in child order is found, the one with the lowest
    // z.
    auto it = std::find_if(children_.begin(), children_.end(), [tag](const Node* n) { return n->tag_ == tag; });
    return it == children_.end() ? nullptr : *it;
}

void Node::reorderChild(Node* child, int z) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        ENGINE_ASSERT(false, "reorderChild: not a child");
        return;
    }
    // The list's reference carries over, as neither the erase nor insertChild touches the count.
    // The child lands after its equals, so even an unchanged z moves it behind them in the list.
    children_.erase(it);
    insertChild(child, z);
}

void Node::setZOrder(int z) {
    // A child's z must not be written directly: the list would no longer be sorted, which the
    // binary search and visit rely on.
    if (parent_)
        parent_->reorderChild(this, z);
    else
        z_ = z;
}

void Node::setPosition(const Point& position) { position_ = position; }

void Node::setAnchorPoint(const Point& anchor) { anchor_ = anchor; }

Point Node::getAnchorPointInPoints() const {
    // Anchor (0.5, 0.5) on a size of 100 by 40 gives (50, 20).
    return Point(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(float scale) { scaleX_ = scale; }

void Node::setScaleY(float scale) { scaleY_ = scale; }

float Node::getScale() const {
    // When the two scales differ, scaleX_ is still what comes back.
    ENGINE_ASSERT(scaleX_ == scaleY_, "getScale: scaleX != scaleY, don't know which one to return");
    return scaleX_;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    const double radians = degrees * M_PI / 180.0;
    // Kept so that building a transform needs no trigonometry.
    rotationCos_ = static_cast<float>(std::cos(radians));
    rotationSin_ = static_cast<float>(std::sin(radians));
}

void Node::setVisible(bool visible) { visible_ = visible; }

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their callbacks enters at once
    // through addChild. The loop's running_ check keeps a child from entering twice.
    running_ = true;
    scheduler()->setOffScenePaused(this, false);
    actions()->setOffScenePaused(this, false);
    Snapshot snapshot(children_);
    for (Node* child : snapshot.nodes())
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionFinished() {
    Snapshot snapshot(children_);
    for (Node* child : snapshot.nodes())
        if (child->parent_ == this) child->onEnterTransitionFinished();
}

void Node::onExit() {
    // Cleared first, so a child added during the exit does not enter. The children exit after
    // their parent, and those that already left are skipped.
    running_ = false;
    scheduler()->setOffScenePaused(this, true);
    actions()->setOffScenePaused(this, true);
    Snapshot snapshot(children_);
    for (Node* child : snapshot.nodes())
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    // Unlike onExit, which only pauses, this drops the actions and timers, here and in the whole
    // subtree.
    stopAllActions();
    unscheduleAll();
    Snapshot snapshot(children_);
    for (Node* child : snapshot.nodes())
        if (child->parent_ == this) child->cleanup();
}

void Node::visit() {
    // Returning before the children hides the whole subtree.
    if (!visible_) return;
    transform();
    Snapshot snapshot(children_);
    auto it = snapshot.nodes().begin();
    // Relies on the sorting by z: children at -1, 0 and 2 are drawn as -1, then this node, then 0
    // and 2.
    for (; it != snapshot.nodes().end() && (*it)->z_ < 0; ++it) (*it)->visit();
    draw();
    for (; it != snapshot.nodes().end(); ++it) (*it)->visit();
}

void Node::draw() {}

void Node::transform() {}

AffineTransform Node::nodeToParentTransform() const {
    // A positive rotation turns clockwise with y up: at 90 degrees and scale 1, (1, 0) goes to (0,
    // -1).
    AffineTransform t{rotationCos_ * scaleX_, -rotationSin_ * scaleX_, rotationSin_ * scaleY_, rotationCos_ * scaleY_,
                      0, 0};
    const Point anchor = getAnchorPointInPoints();
    // With ignoreAnchor_ set, position_ places the node's origin corner, not its anchor, while
    // scale and rotation still turn about the anchor.
    const Point pivot = ignoreAnchor_ ? position_ + anchor : position_;
    // Chosen so that the anchor lands on the pivot. For a size of 100 by 40, anchor (0.5, 0.5),
    // scale 2 and position (200, 100), the offset is (100, 60), and local (50, 20) maps to (200,
    // 100).
    t.tx = pivot.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pivot.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // The order matters: the node's own transform applies first, then each parent's outwards to
    // the root.
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().invert(); }

Point Node::convertToWorldSpace(const Point& local) const { return nodeToWorldTransform().apply(local); }

Point Node::convertToNodeSpace(const Point& world) const {
    const AffineTransform t = nodeToWorldTransform();
    // A scale of 0 here or in an ancestor cannot be inverted. The result is then (0, 0), which
    // callers cannot tell from a real origin.
    if (t.determinant() == 0) return Point();
    return t.invert().apply(world);
}

Point Node::convertToWorldSpaceFromAnchor(const Point& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Point Node::convertToAnchorSpace(const Point& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Point Node::convertTouchToAnchorSpace(const Touch* touch) const {
    return convertToAnchorSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().apply(Rect(Point(), contentSize_));
}

void Node::scheduleTimer(TimerFn fn, float interval, unsigned repeat, float delay) {
    // The last argument gives the node's state at this moment; onEnter and onExit report later
    // changes through setOffScenePaused.
    scheduler()->schedule(this, fn, interval, repeat, delay, !running_);
}

void Node::unscheduleTimer(TimerFn fn) { scheduler()->unschedule(this, fn); }

bool Node::isTimerScheduled(TimerFn fn) const { return scheduler()->isScheduled(this, fn); }

void Node::unscheduleAll() { scheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdate(int priority) { scheduler()->scheduleUpdate(this, priority, !running_); }

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::pauseTimersAndActions() {
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
}

void Node::resumeTimersAndActions() {
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
}

Action* Node::runAction(Action* action) {
    if (!action) {
        ENGINE_ASSERT(false, "runAction: action is null");
        return nullptr;
    }
    actions()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actions()->removeAction(action); }

void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions()->getActionByTag(tag, this); }

size_t Node::runningActionCount() const { return actions()->runningActionCount(this); }

}  // namespace engine
