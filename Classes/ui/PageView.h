#pragma once

#include "engine/Layer.h"
#include "shared/Event.h"

namespace engine {
class Array;
class Touch;
}  // namespace engine

namespace ui {

// Equal pages side by side, one shown at a time, turned by horizontal swipes and clipped to the
// view's rectangle, which is centred on its position.
class PageView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    // Start and end closer than this on both axes make a tap.
    static constexpr float kTapDistance = 40;

    // Null (logged) without a page.
    static PageView* createWithPages(engine::Array* pages);
    // A null-terminated list of page nodes.
    static PageView* createWithPages(engine::Node* first, ...);

    using engine::Layer::init;
    virtual bool initWithPages(engine::Array* pages);
    // Ignored for an index out of range or the current page.
    void turnToPage(int index, bool animated);
    int getCurrentPage() const { return currentPage; }
    int getPageCount() const;
    engine::Node* getContainer() const { return container; }
    // The view's rectangle in its own space.
    engine::Rect viewRect() const;

    void visit() override;
    virtual void beforeDraw();
    virtual void afterDraw();
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    shared::Event<void(int)> pageChangeEvent;
    shared::Event<void(PageView*, engine::Touch*)> clickEvent;
    // Nothing raises it; listeners may attach.
    shared::Event<void(PageView*, engine::Touch*)> doubleClickEvent;

private:
    void scrollFinishCallback();
    bool isShownUpTheChain() const;

    uint64_t touchStartFrame = 0;
    int lastTouchFrames = 10;
    float pageWidth = 0;
    int currentPage = 0;
    engine::Node* container = nullptr;
};

}  // namespace ui
