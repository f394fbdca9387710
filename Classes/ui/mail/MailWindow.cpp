/*
 * Runs the mail window: one MailTable per tab on the left and a single MailView on the right.
 * Choosing a tab loads its table, a selected row asks the mail service for that mail, and the
 * service's detail event fills the view. Delete and take requests start in the view, but their
 * results come back here as events, which refresh the list or the view and show a toast.
 */
#include "ui/mail/MailWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Mail.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/TipText.h"
#include "ui/mail/MailTable.h"
#include "ui/mail/MailView.h"

namespace ui::mail {

namespace {

void toast(const char* key) { TipText::showStandard(GameUtils::getLocalizedString(key)); }

}  // namespace

MailWindow* MailWindow::open(MailTabs tab) {
    return openWindow<MailWindow>(tab);
}

MailWindow* MailWindow::create(MailTabs tab) {
    auto* window = new MailWindow();
    if (!window->initWithTab(tab)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool MailWindow::initWithTab(MailTabs tab) {
    windowsType = WINDOW_MAIL;
    initialTab = tab;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIL);
    if (!initWithTitle(FrameSprite::create("ui/mail/mail_title.png"), GameUtils::getLocalizedString("mail.tabs"),
                       tab, nullptr)) {
        return false;
    }
    engine::Sprite* left = FrameSprite::create("ui/mail/mail_leftbg.png");
    left->setPosition(-281, -60);
    addChild(left);
    for (unsigned i = 0; i < tables.size(); ++i) {
        tables[i] = MailTable::create();
        tables[i]->setSelectCallback(shared::bind_observer(&MailWindow::onSelectMailCallBack, this, observer));
        addChild(tables[i]);
        // The table's array index is its tab index and, through onBeforeSelectTab, its mail kind
        // as well; the three must stay equal.
        associateToTab(tables[i], i);
    }
    mailView = MailView::create();
    mailView->setPosition(167, -60);
    addChild(mailView);
    // Without a mail service the window still opens, but it receives no events.
    if (dal::gMail) {
        dal::gMail->mailListEvent.attach(shared::bind_observer(&MailWindow::onMailUpdateCallBack, this, observer));
        dal::gMail->mailDetailEvent.attach(shared::bind_observer(&MailWindow::onMailDetailUpdateCallBack, this, observer));
        dal::gMail->mailDeleteEvent.attach(shared::bind_observer(&MailWindow::onMailDeleteResponse, this, observer));
        dal::gMail->mailDrawEvent.attach(shared::bind_observer(&MailWindow::onMailDrawAttachmentResponse, this, observer));
    }
    return true;
}

void MailWindow::onEnter() {
    BigWindow::onEnter();
    // The tables are created empty, so the first one is loaded here.
    onBeforeSelectTab(initialTab);
}

bool MailWindow::onBeforeSelectTab(int index) {
    // Cleared before the table loads: setMailType opens the first mail, and clearing afterwards
    // could wipe a detail already shown.
    mailView->clearPanle();
    // An index outside the tables turns touches off for every table and loads none.
    for (unsigned i = 0; i < tables.size(); ++i) tables[i]->setTouchDispatcher(static_cast<int>(i) == index);
    if (index >= 0 && index < static_cast<int>(tables.size())) tables[index]->setMailType(static_cast<std::uint8_t>(index));
    return true;
}

MailTable* MailWindow::currentTable() const {
    const int tab = getSelectedTab();
    // Falls back to the opening tab when the selected index is out of range; initialTab itself is
    // not checked, so it must be a valid table index.
    return tab >= 0 && tab < static_cast<int>(tables.size()) ? tables[tab] : tables[initialTab];
}

void MailWindow::onSelectMailCallBack(std::uint32_t mailId) {
    if (dal::gMail) dal::gMail->mailView(mailId);
}

// Reuses the tab change to re-read the list, which also empties the view; the kind can serve as
// the index because the two are equal.
void MailWindow::onMailUpdateCallBack() { onBeforeSelectTab(static_cast<int>(currentTable()->getKind())); }

void MailWindow::onMailDetailUpdateCallBack(std::uint32_t mailId) { mailView->initWithMailId(mailId); }

void MailWindow::onMailDeleteResponse(std::uint8_t result) {
    // The list is re-read whatever the result, so the view no longer shows the mail that was open;
    // results other than 0 and 1 bring no message.
    onMailUpdateCallBack();
    if (result == 0) {
        toast("mail_delete_success");
        currentTable()->setMailType(currentTable()->getKind());
    } else if (result == 1) {
        toast("mail_delete_failed");
    }
}

void MailWindow::onMailDrawAttachmentResponse(std::uint32_t mailId, std::uint8_t result) {
    if (result != 0) {
        toast("tip.full");
        return;
    }
    toast("mail_get_attr");
    // Shows the mail again from the service's record, so the slots and the enabled button follow
    // whatever attachments it still holds.
    mailView->initWithMailId(mailId);
}

}  // namespace ui::mail
