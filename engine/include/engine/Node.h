#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/Types.h"

namespace engine {

class Action;
class Touch;

// A node of the scene tree. Children are kept sorted by (z, arrival number); every traversal,
// lookup and query uses that order.
class Node : public Object {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // A child that already has a parent logs an assertion and is not added.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Whether the node is in the running scene.
    bool isRunning() const { return running_; }

    // A new z also takes a new arrival number, so the child goes after others of that z.
    virtual void reorderChild(Node* child, int z);
    void setZOrder(int z);
    int getZOrder() const { return z_; }
    uint64_t getArrival() const { return arrival_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // Every position setter funnels into the virtual setPosition(Point).
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    const Point& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchor_; }
    Point getAnchorPointInPoints() const;
    void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    // With unequal axes: logs an assertion and answers x.
    float getScale() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // The node's own flag only.
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // Life cycle; overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExit();
    virtual void cleanup();

    // Draw pass.
    virtual void visit();
    virtual void draw();
    virtual void transform();
    // Grids are not supported; always null.
    void* getGrid() const { return nullptr; }

    // Transforms and conversions. Nodes outside the running scene convert through their own
    // parent chain up to whatever root they have.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToWorldSpace(const Point& local) const;
    // (0, 0) when the transform cannot be inverted.
    Point convertToNodeSpace(const Point& world) const;
    Point convertToWorldSpaceFromAnchor(const Point& local) const;
    Point convertToAnchorSpace(const Point& world) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToAnchorSpace(const Touch* touch) const;
    // In the parent's space.
    Rect getBoundingBox() const;
    Rect boundingBox() const { return getBoundingBox(); }

    // Timers on this node; off-scene paused while it is not running.
    template <class U>
    void schedule(void (U::*fn)(float)) { scheduleTimer(toTimerFn(fn), 0, Scheduler::repeatForever, 0); }
    template <class U>
    void schedule(void (U::*fn)(float), float interval) {
        scheduleTimer(toTimerFn(fn), interval, Scheduler::repeatForever, 0);
    }
    template <class U>
    void schedule(void (U::*fn)(float), float interval, unsigned repeat, float delay) {
        scheduleTimer(toTimerFn(fn), interval, repeat, delay);
    }
    template <class U>
    void scheduleOnce(void (U::*fn)(float), float delay) { scheduleTimer(toTimerFn(fn), 0, 0, delay); }
    template <class U>
    void unschedule(void (U::*fn)(float)) { unscheduleTimer(toTimerFn(fn)); }
    template <class U>
    bool isScheduled(void (U::*fn)(float)) const { return isTimerScheduled(toTimerFn(fn)); }
    void scheduleTimer(TimerFn fn, float interval, unsigned repeat, float delay);
    void unscheduleTimer(TimerFn fn);
    bool isTimerScheduled(TimerFn fn) const;
    // Timers and the per-frame update.
    void unscheduleAll();
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    // The explicit pause of the node's timers and actions.
    void pauseTimersAndActions();
    void resumeTimersAndActions();

    // Actions on this node; off-scene paused while it is not running.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t runningActionCount() const;

private:
    // Sets the parent and the tint base that colour and opacity cascade from.
    void attachTo(Node* parent);
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int z_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = -1;
    void* userData_ = nullptr;
    Point position_;
    Point anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    // The rotation's cosine and sine, kept from its change: every draw builds the transforms of
    // the node and all its parents.
    float rotationCos_ = 1;
    float rotationSin_ = 0;
    bool visible_ = true;
    bool running_ = false;
};

}  // namespace engine

// Most node kinds derive from the colour-and-opacity node.
#include "engine/RgbaNode.h"
