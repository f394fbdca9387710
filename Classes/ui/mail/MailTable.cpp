/*
 * Shows the mails of one kind as a scrolling list and reports the selected one. setMailType copies
 * the mail ids into mailIds, and the table then asks cellCount and cellAt for its rows, with each
 * mail looked up by id when its cell is filled. Taps and the automatic first choice both end in
 * select, which moves the highlight and calls selectCallback.
 */
#include "ui/mail/MailTable.h"

#include "dal/Mail.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "ui/mail/MailItemCell.h"

namespace ui::mail {

namespace {

constexpr int kTouchPriority = -128;
const engine::Size kViewSize(325, 450);
const engine::Size kRowSize(200, 90);

}  // namespace

MailTable* MailTable::create() { return engine::createAutoreleased<MailTable>(); }

bool MailTable::init() {
    if (!engine::Layer::init()) return false;
    tableView = engine::TableView::create(this, kViewSize);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setDelegate(this);
    tableView->setPosition(-440, -280);
    tableView->setTouchEnabled(false);
    addChild(tableView);
    return true;
}

void MailTable::onExit() {
    // Takes the table off the dispatcher in case it is still registered; otherwise the call does
    // nothing.
    setTouchDispatcher(false);
    engine::Layer::onExit();
}

void MailTable::setTouchDispatcher(bool on) {
    // touchRegistered mirrors the dispatcher's state, so repeated calls neither add the handler
    // twice nor remove it twice.
    if (on == touchRegistered) return;
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    if (on) {
        dispatcher->addTargetedHandler(tableView, kTouchPriority, true);
    } else {
        dispatcher->removeHandler(tableView);
    }
    touchRegistered = on;
}

void MailTable::setMailType(std::uint8_t mailKind) {
    kind = mailKind;
    mailIds.clear();
    if (dal::gMail) {
        for (const entities::MailInfo* mail : dal::gMail->getMails(kind)) mailIds.push_back(mail->id);
    }
    // Must follow the filling of mailIds, which the row callbacks read, and come before select,
    // since cellAt clears highlights. An empty list makes no selection, so selectCallback is not
    // called.
    tableView->reloadData();
    if (!mailIds.empty()) select(0);
}

unsigned MailTable::cellCount(engine::TableView*) { return static_cast<unsigned>(mailIds.size()); }

engine::Size MailTable::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* MailTable::cellAt(engine::TableView* table, unsigned index) {
    auto* cell = static_cast<MailItemCell*>(table->dequeueCell());
    if (!cell) cell = MailItemCell::create();
    // Stays null when the mail is no longer in the map; the row is then kept with id 0 and blank
    // texts.
    const entities::MailInfo* mail = nullptr;
    if (dal::gMail && index < mailIds.size()) {
        auto found = dal::gMail->mails.find(mailIds[index]);
        if (found != dal::gMail->mails.end()) mail = found->second.get();
    }
    cell->setData(mail ? mail->id : 0, mail ? mail->sendTimeText : "", mail ? mail->title : "");
    cell->setTag(static_cast<int>(index));
    // A dequeued cell may still carry the highlight of the row it showed before.
    cell->setHighlighted(false);
    return cell;
}

void MailTable::cellTouched(engine::TableView*, engine::TableCell* cell) {
    engine::log("cell touched at index: %i", static_cast<int>(cell->getIndex()));
    select(cell->getIndex());
}

void MailTable::highlightOnly(unsigned index) {
    for (unsigned row = 0; row < mailIds.size(); ++row) {
        // Rows without a visible cell give null and are passed over.
        if (auto* cell = static_cast<MailItemCell*>(tableView->visibleCellAt(row))) cell->setHighlighted(row == index);
    }
}

void MailTable::select(unsigned index) {
    if (index >= mailIds.size()) return;
    highlightOnly(index);
    if (selectCallback) selectCallback(mailIds[index]);
}

}  // namespace ui::mail
