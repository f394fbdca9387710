#pragma once

#include "engine/Node.h"
#include "engine/TouchHandler.h"
#include "shared/function.h"
#include "ui/DirectionType.h"

namespace engine {
class Touch;
}

namespace ui {

// What both buttons share: three image slots, the touch state machine with its region and tap
// tolerance, the click handlers and the long click. Subclasses fix the region's origin, where
// images sit and the tolerance.
class ClickableNode : public engine::Node, public engine::TouchHandler {
public:
    using Handler = shared::function<void(engine::Object*)>;
    using TouchClickHandler = shared::function<void(engine::Object*, engine::Touch*)>;
    using BeforeHandler = shared::function<bool(engine::Object*)>;
    using TouchBeforeHandler = shared::function<bool(engine::Object*, engine::Touch*)>;

    ~ClickableNode() override;

    virtual int getTouchPriority() const { return touchPriority; }
    // Both take effect the next time the button enters the scene.
    virtual void setTouchPriority(int priority) { touchPriority = priority; }
    void setSwallowsTouches(bool swallows) { swallowsTouches = swallows; }
    bool isSwallowsTouches() const { return swallowsTouches; }

    virtual void selected();
    virtual void unselected();
    // Clicks the button from code (the touch may be null); nothing while disabled.
    virtual void activate(engine::Touch* touch);
    virtual bool isStandard() const { return standard; }
    virtual void setStandard(bool on) { standard = on; }
    virtual bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool on);
    virtual bool isSelected() const { return selectedState; }

    // Setting one form of a handler empties the other form.
    virtual void setClickHandler(const Handler& handler);
    virtual void setDoubleClickHandler(const Handler& handler);
    virtual void setBeforeClickHandler(const BeforeHandler& handler);
    virtual void setClickHandler(const TouchClickHandler& handler);
    virtual void setDoubleClickHandler(const TouchClickHandler& handler);
    virtual void setBeforeClickHandler(const TouchBeforeHandler& handler);
    // Ignored with an empty handler or an interval not above 0.
    virtual void setLongClickHandler(const Handler& handler, float interval);

    // Ignored below 1; the named side or corner stays where it is while the region grows.
    void setClickRegionFactor(float factor, DirectionType direction);
    float getClickRegionFactor() const { return clickRegionFactor; }
    DirectionType getClickRegionDirection() const { return clickRegionDirection; }
    // The button's rectangle in its parent's space.
    engine::Rect rect() const;
    // The touch region in node space: the own rectangle scaled about the region direction.
    engine::Rect touchRegion() const;
    virtual bool containsTouchLocation(engine::Touch* touch) const;
    bool isTrackingTouch() const { return trackingTouch; }

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    void onEnter() override;
    void onExit() override;

    virtual void updateImagesVisibility();

protected:
    // The own rectangle before scaling: from the origin, or centred on it.
    virtual engine::Rect ownRect() const = 0;
    virtual float tapTolerance() const = 0;
    virtual engine::Point imagePosition() const = 0;
    // The common end of both initialisations: the size of the largest image, the handler, the
    // three images and the slightly grown touch region.
    void adoptImages(engine::Node* normal, engine::Node* selected, engine::Node* disabled, const Handler& handler);
    // Replaces the image of a slot (tags 1 normal, 2 selected, 3 disabled).
    void replaceImage(engine::Node*& slot, engine::Node* image, int tag);
    bool qualifiesAsClick(engine::Touch* touch) const;
    void onLongClickTick(float dt);

    int touchPriority = -128;
    engine::Node* normalImage = nullptr;
    engine::Node* selectedImage = nullptr;
    engine::Node* disabledImage = nullptr;
    bool trackingTouch = false;
    DirectionType clickRegionDirection = DIRECTION_CENTER;
    float clickRegionFactor = 1.0f;
    bool swallowsTouches = true;
    bool standard = false;
    bool selectedState = false;
    bool enabled = true;
    Handler clickHandler;
    Handler doubleClickHandler;
    BeforeHandler beforeClickHandler;
    TouchClickHandler touchClickHandler;
    TouchClickHandler touchDoubleClickHandler;
    TouchBeforeHandler touchBeforeClickHandler;
    float longClickInterval = 0;
    float longClickElapsed = 0;
    Handler longClickHandler;
};

}  // namespace ui
