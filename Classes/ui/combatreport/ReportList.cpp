/*
 * Stacks the notices in a scrolling container. refreshList() drops all rows and builds them anew
 * from the report data, on each entry to the scene and whenever the owning window asks. onEnter()
 * and onExit() add and remove the touch handler in pairs, with touchRegistered guarding against
 * doing either twice.
 */
#include "ui/combatreport/ReportList.h"

#include "dal/CombatReport.h"
#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"
#include "ui/combatreport/ReportItem.h"

namespace ui::combatreport {

namespace {

const engine::Size kViewSize(571, 254);
constexpr float kRowGap = 3;
constexpr float kBottomPad = 10;
constexpr int kTouchPriority = -128;

}  // namespace

ReportList* ReportList::create() { return engine::createAutoreleased<ReportList>(); }

bool ReportList::init() {
    if (!engine::Layer::init()) return false;
    container = engine::Node::create();
    scrollView = engine::ScrollView::create(kViewSize, container);
    scrollView->setDirection(engine::ScrollDirection::Vertical);
    scrollView->setDelegate(this);
    // Its own touch handling is off; onEnter() registers it with kTouchPriority instead.
    scrollView->setTouchEnabled(false);
    scrollView->setPosition(-278, -138);
    addChild(scrollView);
    return true;
}

void ReportList::onEnter() {
    engine::Layer::onEnter();
    if (!touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(scrollView, kTouchPriority, true);
        touchRegistered = true;
    }
    refreshList();
}

void ReportList::onExit() {
    if (touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->removeHandler(scrollView);
        touchRegistered = false;
    }
    engine::Layer::onExit();
}

void ReportList::refreshList() {
    container->removeAllChildren();
    float height = 0;
    for (const auto& [kind, text] : dal::gCombatReport->reports) {
        ReportItem* item = ReportItem::create();
        item->setData(ReportType(kind), text);
        height += item->getContentSize().height + kRowGap;
        // A row hangs below its origin, so the height is added first: rows of 48 and 60 sit at y =
        // 51 and 114, with 3 between them.
        item->setPosition(0, height);
        container->addChild(item);
    }
    scrollView->setViewSize(kViewSize);
    container->setContentSize(engine::Size(kViewSize.width, height + kBottomPad));
    // Puts the container's top edge at the view's top: content 114 + 10 high gives 254 - 124 =
    // 130, and content taller than 254 gives a negative offset.
    scrollView->setContentOffset(engine::Point(0, kViewSize.height - height - kBottomPad));
}

}  // namespace ui::combatreport
