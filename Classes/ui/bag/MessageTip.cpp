/*
 * Puts an equipment prompt on the running scene and fills it from the bag's proposed item. It
 * holds a queued message that must be finished exactly once, whether the prompt is shown, finds no
 * scene or is destroyed early. show adds the node and schedules delayShow, which builds the
 * contents, attaches the events and then finishes the message. After that the prompt stays until
 * its button, a guide or an opening window removes it.
 */
#include "ui/bag/MessageTip.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "scene/Monitor.h"
#include "ui/Scale9Button.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/MessageTipMessage.h"

namespace ui::bag {

namespace {
MessageTip* gLivePrompt = nullptr;
}

MessageTip* MessageTip::create(MessageTipMessage& message) {
    auto* prompt = new MessageTip(message);
    // Deleting after a failed init still runs the destructor, which finishes the message and
    // clears the live pointer.
    if (!prompt->init()) {
        delete prompt;
        return nullptr;
    }
    prompt->autorelease();
    return prompt;
}

MessageTip* MessageTip::live() { return gLivePrompt; }

MessageTip::MessageTip(MessageTipMessage& owner) : message(&owner) {
    // Keeps the message alive until finishMessage releases it.
    message->retain();
    gLivePrompt = this;
}

MessageTip::~MessageTip() {
    // A prompt gone before its delayed show must not hold the queue up.
    finishMessage();
    // A newer prompt may have taken the pointer already, and it must not be cleared by the older
    // one going away.
    if (gLivePrompt == this) gLivePrompt = nullptr;
}

void MessageTip::show() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        // Without a scene the delayed step would not come, so the message is finished here.
        finishMessage();
        return;
    }
    running->addChild(this);
    scheduleOnce(&MessageTip::delayShow, ShowDelay);
}

void MessageTip::delayShow(float) {
    engine::Sprite* background = bagSprite("ui/common/message_bg.png");
    addChild(background);
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    engine::Sprite* title = bagSprite("ui/common/message_title_txt.png");
    title->setPositionY(81);
    addChild(title);
    slot = ItemSlot::create();
    slot->displayEmpty();
    slot->setPosition(-50, 51);
    addChild(slot);
    nameLabel = engine::Label::create("", "HelveticaNeue", 20);
    nameLabel->setAnchorPoint(engine::Point(0, 0.5f));
    nameLabel->setPosition(-20, 20);
    addChild(nameLabel);
    button = Scale9Button::create(GameUtils::getLocalizedString("message_btn_txt_put"),
                                  Scale9Button::Handler(shared::bind_observer(&MessageTip::onMenuHandler, this, autoObserver)),
                                  SCALE9_BUTTON_NORMAL);
    button->setPositionY(-70);
    addChild(button);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    setPosition(screen.width - size.width / 2 - 100, size.height / 2 + 120);

    dal::gBag->equipTipEvent.attach(shared::bind_observer(&MessageTip::onBatterEquip, this, autoObserver));
    dal::gNovice->weakNoviceShowEvent.attach(shared::bind_observer(&MessageTip::onWeakNovice, this, autoObserver));
    scene::Monitor::getInstance()->windowEvent.attach(shared::bind_observer(&MessageTip::close, this, autoObserver));
    // With a window already open the prompt is built hidden, and close shows it on a later closing
    // event.
    if (scene::Monitor::getInstance()->getWindowCount() > 0) {
        setVisible(false);
        engine::log(">>>>>>>>>>>>>>>>>>onExecute false");
    }
    // Called directly to show the current proposal, now that the slot and label exist.
    onBatterEquip();
    finishMessage();
}

void MessageTip::finishMessage() {
    // The null test makes a second call harmless, which matters because the destructor calls this
    // after delayShow may have done so.
    if (!message) return;
    message->finish();
    message->release();
    message = nullptr;
}

void MessageTip::onBatterEquip() {
    // The id is stored even when the item cannot be found; the slot and name then keep what they
    // showed before.
    itemId = dal::gBag->tipItemId;
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(itemId);
    if (!item || !item->tpl || !slot) return;
    slot->displayItem(*item, true);
    nameLabel->setText(item->tpl->name);
    nameLabel->setColor(GameUtils::getColorByQuality(static_cast<entities::ItemQualityType>(item->tpl->quality)));
}

void MessageTip::onMenuHandler(engine::Object*) {
    // A prompt hidden behind a window ignores its button.
    if (!isVisible()) return;
    // Removing the prompt may free it: what the bag needs is read first.
    const std::uint64_t wear = itemId;
    removeFromParent();
    dal::gBag->equipTipAccepted = true;
    BagWindow::open(wear);
}

void MessageTip::onWeakNovice() { removeFromParent(); }

// An opening window removes the prompt, while a closing one reveals it if it was hidden.
void MessageTip::close(bool opened, WindowsType, BaseWindow*) {
    if (opened) {
        removeFromParent();
    } else if (!isVisible()) {
        setVisible(true);
    }
}

}  // namespace ui::bag
