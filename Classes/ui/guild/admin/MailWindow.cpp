/*
 * Lets a player write a mail to the guild and sends it through dal::gGuild. The title is typed in
 * an edit box, but the content is a label that opens a separate TextBox when pressed;
 * onMailContent copies the result back. The label doubles as the stored content, with the
 * placeholder text standing for "nothing written". onSend checks the input and hands it over, and
 * the window stays open until onMail reports success.
 */
#include "ui/guild/admin/MailWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Guild.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/TextBox.h"
#include "ui/TextCut.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

const engine::Rgb kPlaceholderGrey{166, 166, 166};
const engine::Rgb kWhite{255, 255, 255};
constexpr float kRecipientY = 165;
// 165 - 38 = 127, so the title line moves along with the recipient line.
constexpr float kTitleY = kRecipientY - 38;

// Serves as both prompt and marker: openTextBox and onSend compare the label with it to tell
// whether content was written.
const char* placeholderText() { return GameUtils::getLocalizedString("guild.mail.edit.placeholder"); }

engine::Sprite* caption(engine::Node* parent, const char* frame, float y) {
    engine::Sprite* sprite = FrameSprite::create(frame);
    sprite->setAnchorPoint(engine::Point(0, 0.5f));
    sprite->setPosition(-200, y);
    parent->addChild(sprite);
    return sprite;
}

engine::EditBox* inputAfter(engine::Node* parent, engine::Sprite* caption, int maxLength, engine::EditBoxDelegate* delegate) {
    engine::EditBox* box = GuildUtils::createEditBox("ui/guild/mail_input_bg.png", engine::Size(), "HelveticaNeue", maxLength,
                                                     delegate);
    box->setAnchorPoint(engine::Point(0, 0.5f));
    // The caption is anchored at its left edge, so position plus width is its right edge. A
    // caption 80 wide at -200 puts the box at -200 + 80 + 10 = -110.
    box->setPosition(caption->getPositionX() + caption->getContentSize().width + 10, caption->getPositionY());
    parent->addChild(box);
    return box;
}

}  // namespace

MailWindow* MailWindow::open() { return openWindow<MailWindow>(); }

MailWindow* MailWindow::create() { return engine::createAutoreleased<MailWindow>(); }

bool MailWindow::init() {
    // Loaded before any sprite is made, as the title line takes its diamond icon from ui/common.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!initWithBackground("ui/guild/mail_bg.png", true, 22, 46)) return false;
    GuildUtils::addTitle(this, "ui/guild/mail_title.png");
    recipientBox = inputAfter(this, caption(this, "ui/guild/mail_address_txt.png", kRecipientY), 50, nullptr);
    recipientBox->setText(GameUtils::getLocalizedString("guild.mail.sender"));
    // The recipient is fixed text, so the box is disabled and needs no delegate.
    recipientBox->setEnabled(false);
    addTitleLine();
    addContent();
    sendButton = Scale9Button::create(GameUtils::getLocalizedString("guild_btn_txt_send"), shared::bind(&MailWindow::onSend, this),
                                      SCALE9_BUTTON_NORMAL);
    sendButton->setPosition(-90, -205);
    addChild(sendButton);
    cancelButton = Scale9Button::create(GameUtils::getLocalizedString("btn.cancel"), shared::bind(&MailWindow::onCancel, this),
                                        SCALE9_BUTTON_NORMAL);
    cancelButton->setPosition(90, -205);
    addChild(cancelButton);
    return true;
}

void MailWindow::addTitleLine() {
    titleBox = inputAfter(this, caption(this, "ui/guild/mail_title_txt.png", kTitleY), 50, this);
    titleBox->setInputMode(engine::EditBoxInputMode::SingleLine);
    // x runs along the line: each item starts 10 after the right edge of the one before it, so a
    // wider title box pushes the fee and the diamond along.
    float x = titleBox->getPositionX() + titleBox->getContentSize().width + 10;
    engine::Sprite* feeCaption = FrameSprite::create("ui/guild/mail_fee_txt.png");
    feeCaption->setAnchorPoint(engine::Point(0, 0.5f));
    feeCaption->setPosition(x, kTitleY);
    addChild(feeCaption);
    x += feeCaption->getContentSize().width + 10;
    feeLabel = engine::Label::create("50", "HelveticaNeue-Bold", 20);
    feeLabel->setColor(engine::Rgb{255, 255, 0});
    feeLabel->setAnchorPoint(engine::Point(0, 0.5f));
    feeLabel->setPosition(x, kTitleY);
    addChild(feeLabel);
    engine::Sprite* diamond = FrameSprite::create("ui/common/icon_diamond_n.png");
    diamond->setAnchorPoint(engine::Point(0, 0.5f));
    diamond->setPosition(x + feeLabel->getContentSize().width + 10, kTitleY);
    addChild(diamond);
}

// Builds the content area as a label with an imageless button over it, so that pressing the text
// opens the editor.
void MailWindow::addContent() {
    contentLabel = engine::Label::create(placeholderText(), "HelveticaNeue", 18);
    contentLabel->setDimensions(engine::Size(380, 275));
    contentLabel->setHorizontalAlignment(engine::TextHAlignment::Left);
    contentLabel->setVerticalAlignment(engine::TextVAlignment::Top);
    // Anchored at the top left, so the text starts at the upper edge of the area and runs down.
    contentLabel->setAnchorPoint(engine::Point(0, 1));
    contentLabel->setPosition(-185, 85);
    contentLabel->setColor(kPlaceholderGrey);
    addChild(contentLabel);
    engine::Sprite* area = engine::Sprite::create();
    area->setContentSize(engine::Size(380, 235));
    engine::Sprite* pressed = engine::Sprite::create();
    pressed->setContentSize(engine::Size(380, 235));
    contentButton = Button::create(area, pressed, shared::bind(&MailWindow::openTextBox, this));
    // Centred on x 5 and 380 wide, the button begins at 5 - 190 = -185, the label's left edge; its
    // top, -32 + 117.5 = 85.5, meets the label's top at 85.
    contentButton->setPosition(5, -32);
    addChild(contentButton);
}

void MailWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild) dal::gGuild->guildMailEvent.attach(shared::bind_observer(&MailWindow::onMail, this, *enterObserver));
    BaseWindow::onEnter();
}

void MailWindow::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    enterObserver.reset();
    // A text box may still be open when the window leaves; it is removed here so it does not
    // outlive the window it reports to.
    if (TextBox* open = getTextBox()) open->removeFromParent();
    textBox = shared::Retainer();
    BaseWindow::onExit();
}

// Nothing to do on return, because onSend reads the title straight from the box.
void MailWindow::editBoxReturn(engine::EditBox*) {}

// Yields the text box only while it has a parent. The retainer can still hold a box that was
// already taken off the screen, and that one counts as closed.
TextBox* MailWindow::getTextBox() const {
    auto* box = static_cast<TextBox*>(textBox.get());
    return box && box->getParent() ? box : nullptr;
}

void MailWindow::openTextBox(engine::Object*) {
    playClickSound();
    TextBox* box = TextBox::create();
    if (!box) return;
    // Kept so that onMailContent and onExit can find the box and remove it.
    textBox = shared::Retainer(box);
    box->editBox->setMaxLength(kContentCharacters);
    const std::string shown = contentLabel->getText();
    // The placeholder must not turn into editable text, so the editor starts empty in that case;
    // otherwise it continues from the earlier content.
    box->editBox->setText(shown == placeholderText() ? "" : shown);
    box->textHandler = shared::bind_observer(&MailWindow::onMailContent, this, observer);
}

// Empty text puts the grey placeholder back, which is what makes onSend treat the content as
// missing again.
void MailWindow::onMailContent(const std::string& text) {
    if (text.empty()) {
        contentLabel->setText(placeholderText());
        contentLabel->setColor(kPlaceholderGrey);
    } else {
        contentLabel->setText(text);
        contentLabel->setColor(kWhite);
    }
    if (TextBox* open = getTextBox()) open->removeFromParent();
    textBox = shared::Retainer();
}

// Checks the title, then the content, then the guild, and stops with a toast at the first that
// fails.
void MailWindow::onSend(engine::Object*) {
    const std::string title = titleBox->getText();
    if (title.empty()) {
        GuildUtils::toast("guild.mail.title.empty");
        return;
    }
    if (contentLabel->getText() == placeholderText()) {
        GuildUtils::toast("guild.mail.content.empty");
        return;
    }
    // At least two members are required: a guild of one is refused here.
    if (!dal::gGuild || dal::gGuild->members.size() <= 1) {
        GuildUtils::toast("guild.mail.enbale");
        return;
    }
    // The cut comes after formatting, so kTitleBytes covers the localized wording around the title
    // as well as the typed part.
    const std::string sentTitle = TextCut::head(GameUtils::formatLocalized("guild.txt", "s", title.c_str()), kTitleBytes);
    // The outcome arrives later through guildMailEvent, in onMail.
    dal::gGuild->guildMail(sentTitle, contentLabel->getText());
    playClickSound();
}

void MailWindow::onCancel(engine::Object*) {
    // Removal may release the window, so no member is touched after it.
    removeFromParent();
    playClickSound();
}

void MailWindow::onMail(std::uint8_t result) {
    // On failure the window stays open with title and content intact, ready for another try.
    if (result != 0) {
        GuildUtils::toast("guild.mail.send.fail");
        return;
    }
    GuildUtils::toast("guild.mail.send.success");
    closeWindow(true);
}

}  // namespace ui::guild
