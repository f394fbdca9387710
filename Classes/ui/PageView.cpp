/*
 * Lays pages out in a row inside a container node and shows one by sliding that container. A swipe
 * calls turnToPage, which reveals the target page, moves the container and ends in
 * scrollFinishCallback, where the other pages are hidden and pageChangeEvent fires; a touch that
 * barely moves raises clickEvent instead. currentPage is both the index in the row and the tag of
 * the page node. Drawing is wrapped in a scissor rectangle, which cuts off the neighbouring page
 * during a slide.
 */
#include "ui/PageView.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Scissor.h"
#include "engine/Touch.h"
#include "ui/MaskRectNode.h"

namespace ui {

namespace {

constexpr float kPageGap = 10;
constexpr float kSecondsPerFrame = 0.07f;
constexpr float kShortestTurn = 0.1f;
constexpr float kLongestTurn = 0.3f;

uint64_t frameNow() { return engine::Director::getInstance()->getFrameCount(); }

}  // namespace

PageView* PageView::createWithPages(engine::Array* pages) {
    auto* view = new PageView();
    if (!view->initWithPages(pages)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

PageView* PageView::createWithPages(engine::Node* first, ...) {
    engine::Array* pages = engine::Array::create();
    va_list args;
    va_start(args, first);
    // Stops at the first null, so a null first argument gives an empty array, which initWithPages
    // refuses.
    for (engine::Node* page = first; page != nullptr; page = va_arg(args, engine::Node*)) pages->add(page);
    va_end(args);
    return createWithPages(pages);
}

bool PageView::initWithPages(engine::Array* pages) {
    auto* first = pages && !pages->empty() ? dynamic_cast<engine::Node*>(pages->at(0)) : nullptr;
    if (first == nullptr) {
        engine::log("page view: no first page, not created");
        return false;
    }
    if (!engine::Layer::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    container = engine::Node::create();
    addChild(container);
    const engine::Size& pageSize = first->getContentSize();
    // The first page sets the stride for the whole row: at 300 wide the stride is 310 and the page
    // with index 2 sits at x 620.
    pageWidth = pageSize.width + kPageGap;
    setContentSize(engine::Size(pageWidth, pageSize.height + kPageGap));
    int index = 0;
    for (engine::Object* object : *pages) {
        auto* page = dynamic_cast<engine::Node*>(object);
        // Skipped without using up an index, so the tags run on without gaps and turnToPage can
        // find a page by its index.
        if (page == nullptr) continue;
        page->setPositionX(static_cast<float>(index) * pageWidth);
        page->setTag(index);
        page->setVisible(index == currentPage);
        container->addChild(page);
        ++index;
    }
    return true;
}

int PageView::getPageCount() const { return static_cast<int>(container->getChildren().size()); }

engine::Rect PageView::viewRect() const { return engine::Rect(-getAnchorPointInPoints(), getContentSize()); }

void PageView::turnToPage(int index, bool animated) {
    // Swipes past either end stop here, since onTouchEnded passes -1 or the page count unchecked.
    if (index < 0 || index >= getPageCount() || index == currentPage) return;
    const engine::Point target(-static_cast<float>(index) * pageWidth, container->getPositionY());
    // A quicker touch gives a quicker turn: 2 frames make 0.14 s, 1 frame is raised to 0.1 s, and
    // the initial 10 frames are cut from 0.7 s to 0.3 s.
    const float seconds = std::clamp(static_cast<float>(lastTouchFrames) * kSecondsPerFrame, kShortestTurn, kLongestTurn);
    // Drops a slide still running along with its callback, so an interrupted turn raises no
    // pageChangeEvent.
    container->stopAllActions();
    // Changed before the slide ends, so a swipe made during it counts from the new page. The old
    // page stays visible until scrollFinishCallback.
    currentPage = index;
    container->getChildByTag(index)->setVisible(true);
    if (animated) {
        container->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, target),
                                                      engine::CallFunction::create(this, &PageView::scrollFinishCallback)));
    } else {
        container->setPosition(target);
        scrollFinishCallback();
    }
}

void PageView::scrollFinishCallback() {
    for (engine::Node* page : container->getChildren()) page->setVisible(page->getTag() == currentPage);
    pageChangeEvent.trigger(currentPage);
}

void PageView::visit() {
    if (!isVisible()) return;
    beforeDraw();
    engine::Layer::visit();
    // Scissoring is switched off again so that nodes drawn after this view are not clipped to it.
    afterDraw();
}

void PageView::beforeDraw() {
    engine::Scissor::setRect(MaskRectNode::screenRectOf(this));
    engine::Scissor::setEnabled(true);
}

void PageView::afterDraw() { engine::Scissor::setEnabled(false); }

// The view's own flag stays set when a parent is hidden, so the whole chain is checked before a
// touch is accepted.
bool PageView::isShownUpTheChain() const {
    for (const engine::Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool PageView::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (!isShownUpTheChain() || !viewRect().containsPoint(convertTouchToNodeSpace(touch))) return false;
    touchStartFrame = frameNow();
    return true;
}

void PageView::onTouchEnded(engine::Touch* touch, engine::TouchEvent*) {
    // Stored before the tap check, so a tap updates it too and a later animated turn from code
    // takes its duration from the last touch.
    lastTouchFrames = static_cast<int>(frameNow() - touchStartFrame);
    const engine::Point moved = touch->getLocation() - touch->getStartLocation();
    if (std::fabs(moved.x) < kTapDistance && std::fabs(moved.y) < kTapDistance) {
        clickEvent.trigger(this, touch);
        return;
    }
    // Dragging right brings back the page on the left: a move of (60, 5) goes to the previous page
    // and (-60, 5) to the next.
    turnToPage(moved.x > 0 ? currentPage - 1 : currentPage + 1, true);
}

}  // namespace ui
