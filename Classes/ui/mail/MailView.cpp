/*
 * Shows one mail's title, text and attachment slots, with a delete and a take button below. init
 * builds the empty widgets once, and initWithMailId then refills them from the mail service's map
 * for each mail shown. The id stored there is what onMenuClick later sends with a delete or take
 * request. The view changes nothing itself when a button is clicked, so its owner has to call it
 * again once the service answers.
 */
#include "ui/mail/MailView.h"

#include "dal/Mail.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/MailInfo.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/mail/ItemSlot.h"

namespace ui::mail {

namespace {

constexpr const char* kTakeNormal = "ui/mail/mail_get_n.png";

// The stack count of a prop; equipment shows none.
unsigned countOf(const entities::ItemInfo& item) {
    const entities::ItemPropInfo* prop = item.toItemPropInfo();
    return prop ? prop->count : 0;
}

}  // namespace

MailView* MailView::create() { return engine::createAutoreleased<MailView>(); }

bool MailView::init() {
    if (!engine::Layer::init()) return false;
    addChild(FrameSprite::create("ui/mail/mail_rightbg.png"));
    engine::Sprite* titleBar = FrameSprite::create("ui/mail/mail_content_bg.png");
    titleBar->setPosition(0, 210);
    addChild(titleBar);
    // The title is a child of the bar, so its position counts from the bar's own origin: half the
    // bar's height plus a left-middle anchor centres it vertically.
    titleLabel = engine::Label::create("", "HelveticaNeue-Bold", 22);
    titleLabel->setAnchorPoint(engine::Point(0, 0.5f));
    titleLabel->setPosition(60, titleBar->getContentSize().height / 2);
    titleBar->addChild(titleLabel);
    engine::Sprite* single = FrameSprite::create("ui/mail/mail_singlebg.png");
    single->setPosition(0, 105);
    addChild(single);
    contentLabel = engine::Label::create("", "HelveticaNeue-Bold", 20, engine::Size(480, 0),
                                         engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    // Anchored at its top edge, so longer text grows downwards from y 180 instead of spreading
    // both ways.
    contentLabel->setAnchorPoint(engine::Point(0.5f, 1));
    contentLabel->setPosition(-5, 180);
    addChild(contentLabel);
    attachmentBox = LayoutBox::create();
    attachmentBox->setPosition(-60, -30);
    addChild(attachmentBox);
    deleteButton = createButton("ui/mail/mail_cancel_n.png", "ui/mail/mail_cancel_p.png");
    deleteButton->setPosition(130, -190);
    takeButton = createButton(kTakeNormal, "ui/mail/mail_get_p.png");
    takeButton->setPosition(-135, -190);
    // Has to come last, since it writes to both labels, the box and both buttons.
    clearPanle();
    return true;
}

// Both buttons share onMenuClick, which tells them apart by pointer, so the caller must keep the
// result in the matching member.
Button* MailView::createButton(const char* normal, const char* pressed) {
    Button* button = Button::create(FrameSprite::create(normal), FrameSprite::create(pressed),
                                    shared::bind(&MailView::onMenuClick, this));
    addChild(button);
    return button;
}

// Exactly one button is enabled afterwards: a mail with attachments can be taken from but not
// deleted, and one without can only be deleted.
void MailView::setButtons(bool hasAttachments) {
    deleteButton->setEnabled(!hasAttachments);
    takeButton->setEnabled(hasAttachments);
    takeButton->setNormalImage(hasAttachments ? FrameSprite::create(kTakeNormal) : FrameSprite::createGray(kTakeNormal));
}

void MailView::clearPanle() {
    titleLabel->setText("");
    contentLabel->setText("");
    attachmentBox->removeAllChildren();
    setButtons(false);
    // setButtons(false) has just enabled delete, so this must follow it; with no mail on view
    // neither button may send the stored id.
    deleteButton->setEnabled(false);
}

void MailView::addAttachments(const entities::MailInfo& mail) {
    for (const auto& item : mail.itemAttachments) {
        // Without a template there is nothing to draw, so the item gets no slot.
        if (!item->tpl) continue;
        if (ItemSlot* slot = ItemSlot::create(*item->tpl, item->tpl->kind == entities::ITEM_KIND_PROP ? countOf(*item) : 0)) {
            attachmentBox->addChild(slot);
        }
    }
    for (const entities::DropItem& drop : mail.dropAttachments) {
        // The service keeps attachments of templates the tables lack; they block delete but cannot be shown.
        if (!drop.tpl) {
            engine::log("mail %u: attachment of an unknown template left out", mail.id);
            continue;
        }
        if (ItemSlot* slot = ItemSlot::create(*drop.tpl, drop.count)) attachmentBox->addChild(slot);
    }
}

void MailView::initWithMailId(std::uint32_t id) {
    mailId = id;
    attachmentBox->removeAllChildren();
    const entities::MailInfo* mail = nullptr;
    if (dal::gMail) {
        auto found = dal::gMail->mails.find(id);
        if (found != dal::gMail->mails.end()) mail = found->second.get();
    }
    if (!mail) {
        titleLabel->setText("");
        contentLabel->setText("");
        attachmentBox->layoutWithGrid(2, 2, 200, 10);
        return;
    }
    // Decided from the raw lists, not from the slots drawn: a mail whose only attachment has an
    // unknown template shows no slot, yet take is enabled and delete is not.
    setButtons(!mail->itemAttachments.empty() || !mail->dropAttachments.empty());
    titleLabel->setText(mail->title);
    contentLabel->setText(mail->text);
    addAttachments(*mail);
    // The grid is laid out after the slots are added, so that it arranges the new children.
    attachmentBox->layoutWithGrid(2, 2, 200, 10);
}

void MailView::onMenuClick(engine::Object* sender) {
    if (!dal::gMail) return;
    playClickSound();
    if (sender == deleteButton) {
        dal::gMail->mailDelete(mailId);
    } else if (sender == takeButton) {
        dal::gMail->mailDrawAttachment(mailId);
    }
}

}  // namespace ui::mail
