/*
 * Shows the sign-in days as rows of a vertical table. The list keeps no copy of the state, since
 * each cell reads the service when it is filled, so showing a change means reloading the table.
 * refreshStatus does that on the service's update event and on every entry to a scene.
 */
#include "ui/sign/SignRecordList.h"

#include "GameUtils.h"
#include "dal/Sign.h"
#include "engine/Director.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "ui/BaseWindow.h"
#include "ui/ScrollBar.h"
#include "ui/sign/SignCell.h"

namespace ui::sign {

SignRecordList* SignRecordList::create() { return engine::createAutoreleased<SignRecordList>(); }

SignRecordList::~SignRecordList() = default;

bool SignRecordList::init() {
    if (!engine::Layer::init()) return false;
    table = engine::TableView::create(this, engine::Size(790, 450));
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    table->setTouchEnabled(false);
    table->setPosition(-400, -230);
    table->setDelegate(this);
    addChild(table);
    scrollBar = ScrollBar::createAssociative(table);
    if (scrollBar) {
        scrollBar->setPosition(370, -235);
        addChild(scrollBar);
    }
    dal::gSign->signUpdateEvent.attach(shared::bind_observer(&SignRecordList::refreshStatus, this, observer));
    // The first load shows the top; later redraws keep the scroll position.
    table->reloadData();
    return true;
}

void SignRecordList::onEnter() {
    engine::Layer::onEnter();
    refreshStatus();
    // Touch handling is off in the table itself, so it is registered here and must be removed
    // again in onExit.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(table, BaseWindow::kTouchPriority,
                                                                             true);
}

void SignRecordList::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(table);
    engine::Layer::onExit();
}

void SignRecordList::refreshStatus() { GameUtils::scrollPanelReloadDataWithPrePos(table, true); }

void SignRecordList::scrollViewDidScroll(engine::ScrollView*) {
    // The bar can be null, either because its creation failed or because init has not reached it
    // yet.
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

engine::Size SignRecordList::tableCellSize(engine::TableView*) { return engine::Size(600, 90); }

unsigned SignRecordList::cellCount(engine::TableView*) { return kDays; }

engine::TableCell* SignRecordList::cellAt(engine::TableView* view, unsigned index) {
    // A dynamic_cast of null yields null, so an empty reuse pool and a cell of another type both
    // lead to a new SignCell.
    auto* cell = dynamic_cast<SignCell*>(view->dequeueCell());
    if (!cell) cell = SignCell::create();
    // Table rows count from 0 and days from 1, so rows 0 to 6 become days 1 to 7.
    if (cell) cell->setCellData(static_cast<std::uint8_t>(index + 1));
    return cell;
}

}  // namespace ui::sign
