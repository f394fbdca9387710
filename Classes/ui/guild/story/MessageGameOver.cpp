/*
 * Shows the notice that a guild battle has ended and reports back to its queue entry. create()
 * stores the entry and the number, show() joins the running scene, and delayShow() builds the
 * visible panel shortly after. Confirming, leaving the scene, destruction and the lack of a scene
 * all lead to finishMessage(), which ends the entry once, whichever comes first.
 */
#include "ui/guild/story/MessageGameOver.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TextCut.h"
#include "ui/guild/story/MessageGameOverMessage.h"

namespace ui::guild::story {

namespace {

const engine::Size kPanelSize(460, 250);
constexpr engine::Rgb kTextColour{255, 255, 0};

}  // namespace

MessageGameOver* MessageGameOver::create(MessageGameOverMessage* message, std::uint16_t number) {
    auto* notice = new MessageGameOver();
    if (!notice->initWithMessage(message, number)) {
        delete notice;
        return nullptr;
    }
    return engine::autoreleased(notice);
}

// Covers a notice destroyed without leaving a scene, such as one that was never added to one.
// After an earlier finish this does nothing.
MessageGameOver::~MessageGameOver() { finishMessage(); }

bool MessageGameOver::initWithMessage(MessageGameOverMessage* owner, std::uint16_t shown) {
    if (!engine::Layer::init()) return false;
    message = owner;
    // This reference keeps the entry alive until finishMessage() has called finish() on it, even
    // if its other holders let go sooner.
    if (message) message->retain();
    number = shown;
    return true;
}

void MessageGameOver::show() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        // With no scene there is nothing to confirm, so the entry ends at once instead of holding
        // up the queue.
        finishMessage();
        return;
    }
    running->addChild(this);
    scheduleOnce(&MessageGameOver::delayShow, kShowDelay);
}

void MessageGameOver::delayShow(float) {
    engine::NineSlice* panel = engine::NineSlice::createWithFrameName("ui/common/mini_tipframe.png");
    if (!panel) panel = engine::NineSlice::create();
    panel->setPreferredSize(kPanelSize);
    addChild(panel);
    engine::Sprite* title = FrameSprite::create("ui/common/message_title_txt.png");
    title->setAnchorPoint(engine::Point(0.5f, 1));
    title->setPositionY(kPanelSize.height / 2 - 15);
    addChild(title);
    // The limit counts bytes, not characters, so text in a multi-byte encoding is cut after fewer
    // than 127 characters. The label is 460 - 40 = 420 wide, which leaves 20 on each side of the
    // panel.
    textLabel = engine::Label::create(TextCut::head(GameUtils::formatLocalized("guild.story.over", "u", static_cast<unsigned>(number)), kTextBytes),
                                      "HelveticaNeue", 20, engine::Size(kPanelSize.width - 40, 0), engine::TextHAlignment::Center);
    textLabel->setColor(kTextColour);
    addChild(textLabel);
    confirmButton = Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"),
                                         Scale9Button::Handler(shared::bind_observer(&MessageGameOver::onMenuHandler, this, observer)),
                                         SCALE9_BUTTON_NORMAL);
    confirmButton->setAnchorPoint(engine::Point(0.5f, 0));
    // The anchor is the button's lower edge, so -250 / 2 + 15 = -110 leaves 15 between it and the
    // bottom of the panel.
    confirmButton->setPositionY(-kPanelSize.height / 2 + 15);
    addChild(confirmButton);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    // The parts are laid out around the layer's origin, so moving the layer to the middle of the
    // screen centres them all.
    setPosition(screen.width / 2, screen.height / 2);
}

void MessageGameOver::onMenuHandler(engine::Object*) {
    setVisible(false);
    // Comes before the removal, which may free this notice. An onExit() caused by the removal then
    // finds no entry left to finish.
    finishMessage();
    removeFromParent();
}

void MessageGameOver::onExit() {
    // Leaving unconfirmed (the scene changed) must not stall the popup queue.
    finishMessage();
    engine::Layer::onExit();
}

void MessageGameOver::finishMessage() {
    if (!message) return;
    MessageGameOverMessage* held = message;
    // Cleared before finish(), so that a call leading back here returns at once and the entry is
    // not finished or released twice. The release comes last because the entry must survive its
    // own finish().
    message = nullptr;
    held->finish();
    held->release();
}

}  // namespace ui::guild::story
