/*
 * Shows the gift-code form and sends a complete code to the statistics server. A press on the
 * button checks for a pending request, then the length, then sends the code with the player's uid;
 * the answer returns to onExchangeCallback, which shows a tip. The pending state lives in the
 * server object rather than here, so a newly built panel sees a request started by an earlier one.
 * The edit box reports focus changes to this layer, which shows or hides the hint.
 */
#include "ui/subject/VCodePanel.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TipText.h"
#include "ui/mail/MailWindow.h"

namespace ui::subject {

namespace {

constexpr const char* kFont = "HelveticaNeue";

void toast(const char* key) { TipText::show(GameUtils::getLocalizedString(key), 30, 1.8f, 0.6f); }

}  // namespace

VCodePanel* VCodePanel::create() { return engine::createAutoreleased<VCodePanel>(); }

VCodePanel::~VCodePanel() = default;

bool VCodePanel::init() {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_SUBJECT);
    engine::Sprite* frame = FrameSprite::create("ui/subject/vcode_win.png");
    addChild(frame);
    // The frame's size becomes the layer's size, and the positions below count from the frame's
    // centre, so half the height is its top edge.
    const engine::Size size = frame->getContentSize();
    setContentSize(size);
    engine::Sprite* titleBar = FrameSprite::create("ui/subject/subject_title_bg.png");
    const engine::Size bar = titleBar->getContentSize();
    titleBar->setPosition(0, size.height / 2 - 3 - bar.height / 2);
    addChild(titleBar);
    engine::Label* title = engine::Label::create(GameUtils::getLocalizedString("subject.vcode_exchange"), kFont, 22);
    title->setPosition(bar.width / 2, bar.height / 2);
    titleBar->addChild(title);
    hintLabel = engine::Label::create(GameUtils::getLocalizedString("subject.vcode_exchange_txt"), kFont, 20);
    hintLabel->setAnchorPoint(engine::Point(0, 0.5f));
    hintLabel->setPosition(-70, 115);
    // This sprite is never added to the layer; it supplies the size for the edit box, which draws
    // the same frame as a nine-slice.
    engine::Sprite* field = FrameSprite::create("ui/subject/vcode_bg.png");
    editBox = engine::EditBox::create(field->getContentSize(),
                                      engine::NineSlice::createWithFrameName("ui/subject/vcode_bg.png"));
    if (!editBox) return false;
    editBox->setFont(kFont, 18);
    editBox->setFontColor(engine::Rgb{255, 180, 46});
    editBox->setTouchPriority(-128);
    editBox->setAnchorPoint(engine::Point(0, 0.5f));
    editBox->setPosition(-80, 115);
    // Limits how much can be typed but not how little, so onMenuClick still compares the length.
    editBox->setMaxLength(int(kCodeLength));
    editBox->setInputMode(engine::EditBoxInputMode::SingleLine);
    editBox->setReturnType(engine::EditBoxReturnType::Send);
    editBox->setDelegate(this);
    addChild(editBox);
    // Added after the edit box so that it draws over it; at x -70 the hint begins 10 units inside
    // the box, which starts at -80.
    addChild(hintLabel);
    exchangeButton = Scale9Button::create(GameUtils::getLocalizedString("btn.exchange"),
                                          shared::bind(&VCodePanel::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    exchangeButton->setAnchorPoint(engine::Point(0, 0.5f));
    exchangeButton->setPosition(156, 80);
    addChild(exchangeButton);
    return true;
}

void VCodePanel::editBoxEditingDidBegin(engine::EditBox*) { hintLabel->setVisible(false); }

// The hint comes back only if the box was left empty, otherwise it would cover the typed code.
void VCodePanel::editBoxEditingDidEnd(engine::EditBox* box) { hintLabel->setVisible(box->getText().empty()); }

// The return key submits nothing; a code is sent by the exchange button alone.
void VCodePanel::editBoxReturn(engine::EditBox*) {}

void VCodePanel::onMenuClick(engine::Object*) {
    // One request at a time, also across rebuilt panels: its answer frees the button again.
    if (isWaiting()) return;
    const std::string code = editBox->getText();
    // size() counts bytes, so 12 plain letters or digits pass, while 11 of them, or 12 characters
    // with a multi-byte one among them, end in the error tip without a request.
    if (code.size() != kCodeLength) {
        toast("subject.vcode_exchange_error");
        return;
    }
    dal::StatisticServer::getInstance()->useVcode(
        code.c_str(), dal::gCharacter->selfInfo.uid,
        shared::bind_observer(&VCodePanel::onExchangeCallback, this, observer));
}

bool VCodePanel::isWaiting() const { return dal::StatisticServer::getInstance()->isVcodePending(); }

// On 0 the box is emptied and the mail window opens before the tip is shown. Results 1 to 5 each
// have their own tip, 3 giving subject.vcode_exchange_tip3, and leave the typed code in place for
// another try. Other values show nothing.
void VCodePanel::onExchangeCallback(dal::StatisticServer::RC_vcode result) {
    if (result == 0) {
        editBox->setText("");
        mail::MailWindow::open(mail::MAIL_TAB_ALL);
        toast("subject.vcode_exchange_tip0");
    } else if (result >= 1 && result <= 5) {
        toast(("subject.vcode_exchange_tip" + std::to_string(result)).c_str());
    }
}

}  // namespace ui::subject
