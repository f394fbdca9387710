/*
 * Draws one mail row and holds the id of the mail it shows. init builds the nodes once with empty
 * texts, and setData can then refill the same cell for another mail. The highlight is a separate
 * picture that is only shown or hidden, and setData leaves it alone, so whoever reuses a cell has
 * to reset it.
 */
#include "ui/mail/MailItemCell.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/TextCut.h"

namespace ui::mail {

MailItemCell* MailItemCell::create() { return engine::createAutoreleased<MailItemCell>(); }

bool MailItemCell::init() {
    if (!engine::TableCell::init()) return false;
    engine::Sprite* background = FrameSprite::create("ui/mail/mail_selectBg.png");
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    // Added after the background and before the labels, so it lies between them.
    highlight = FrameSprite::create("ui/mail/mail_select.png");
    highlight->setAnchorPoint(engine::Point(0, 0));
    highlight->setVisible(false);
    addChild(highlight);
    titleLabel = engine::Label::create("", "HelveticaNeue", 22);
    titleLabel->setAnchorPoint(engine::Point(0, 0.5f));
    titleLabel->setPosition(70, 65);
    addChild(titleLabel);
    timeLabel = engine::Label::create("", "HelveticaNeue", 18);
    timeLabel->setAnchorPoint(engine::Point(0, 0.5f));
    timeLabel->setPosition(70, 30);
    addChild(timeLabel);
    engine::Sprite* icon = FrameSprite::create("ui/mail/mail_unread.png");
    icon->setAnchorPoint(engine::Point(0, 0.5f));
    icon->setPositionY(background->getContentSize().height / 2);
    addChild(icon);
    return true;
}

// The limit covers the title's own bytes, not the dots: 15 bytes come back unchanged, while 16
// plain ASCII letters become the first 15 plus "...", 18 bytes in all.
std::string MailItemCell::shortTitle(const std::string& title) {
    if (title.size() <= kTitleBytes) return title;
    return TextCut::head(title, kTitleBytes) + "...";
}

void MailItemCell::setData(std::uint32_t id, const std::string& timeText, const std::string& title) {
    mailId = id;
    timeLabel->setText(timeText);
    titleLabel->setText(shortTitle(title));
}

void MailItemCell::setHighlighted(bool on) { highlight->setVisible(on); }

bool MailItemCell::isHighlighted() const { return highlight->isVisible(); }

}  // namespace ui::mail
