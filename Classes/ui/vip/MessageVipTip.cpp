/*
 * Shows the card offer and keeps its queue entry open until the popup is gone. show adds the popup
 * to the running scene, onEnter puts the dimming layer beside it, and delayShow builds the panel
 * after a delay. A tap on the button or the weak novice event ends in leave, and leaving the scene
 * by whatever path runs finishEntry, which finishes the entry.
 */
#include "ui/vip/MessageVipTip.h"

#include <cstdint>

#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Novice.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"
#include "ui/bag/ItemSlot.h"
#include "ui/vip/MessageVipTipMessage.h"
#include "ui/vip/MessageWeekTipMessage.h"
#include "ui/vip/PopupPanel.h"

namespace ui::vip {

namespace {
constexpr int kTouchPriority = -128;
constexpr engine::Rgb kTextColour{255, 255, 0};
}  // namespace

MessageVipTip* MessageVipTip::create(MessageVipTipMessage& entry) {
    return engine::createAutoreleased<MessageVipTip>(entry);
}

bool MessageVipTip::init(MessageVipTipMessage& owner) {
    if (!Layer::init()) return false;
    entry = &owner;
    // This reference is given back in finishEntry, the one place that releases it.
    entry->retain();
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

MessageVipTip::~MessageVipTip() {
    // A popup gone before it entered the scene must not hold the queue up.
    finishEntry();
}

void MessageVipTip::show() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        finishEntry();
        return;
    }
    running->addChild(this);
    scheduleOnce(&MessageVipTip::delayShow, PopupPanel::ShowDelay);
}

void MessageVipTip::onEnter() {
    Layer::onEnter();
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    engine::ColorLayer* layer = engine::ColorLayer::create(engine::Rgba{0, 0, 0, 160}, screen.width, screen.height);
    // The layer joins the popup's parent as a sibling, so removing the popup does not remove it;
    // leave does that through dim.
    getParent()->addChild(layer);
    dim = shared::Retainer(layer);
}

void MessageVipTip::onExit() {
    finishEntry();
    Layer::onExit();
}

engine::ColorLayer* MessageVipTip::getDimLayer() const { return static_cast<engine::ColorLayer*>(dim.get()); }

bool MessageVipTip::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

void MessageVipTip::delayShow(float) {
    panel = PopupPanel::create(81, "message_btn_txt_use",
                               Scale9Button::Handler(shared::bind_observer(&MessageVipTip::onMenuHandler, this, observer)),
                               -70);
    addChild(panel);
    const entities::ItemInfo* card = dal::gBag->findItemByTplid(MessageVipTipMessage::kCardItem);
    slot = bag::ItemSlot::create();
    slot->setPosition(-50, 58);
    panel->addChild(slot);
    // Stays empty when the bag no longer holds the card; the panel then shows an empty slot.
    std::string description;
    if (card && card->tpl) {
        slot->displayItem(*card, false);
        description = card->tpl->description;
    } else {
        slot->displayEmpty();
    }
    engine::Label* text = engine::Label::create(description, "HelveticaNeue", 20, engine::Size(190, 0),
                                                engine::TextHAlignment::Left);
    text->setColor(kTextColour);
    text->setAnchorPoint(engine::Point(0, 0.5f));
    text->setPosition(-20, 20);
    panel->addChild(text);
    dal::gNovice->weakNoviceShowEvent.attach(shared::bind_observer(&MessageVipTip::onWeakNovice, this, observer));
    scene::SceneMgr::closeAllBaseWindows();
}

void MessageVipTip::onMenuHandler(engine::Object*) {
    if (!isVisible()) return;
    // Leaving the scene finishes the entry and may free this popup: take the entry and read the
    // card first.
    shared::Retainer keep(entry);
    // leave can run finishEntry, which sets the member to null, so the pointer is copied first.
    MessageVipTipMessage* owner = entry;
    const entities::ItemInfo* card = dal::gBag->findItemByTplid(MessageVipTipMessage::kCardItem);
    // 0 stands for no card: the popup then just closes, with no use and no weekly reminder.
    const std::uint64_t cardId = card ? card->uid : 0;
    leave();
    if (cardId != 0) {
        dal::gBag->use(cardId, 1);
        scene::MessageQueue::getInstance()->pushMessage(MessageWeekTipMessage::create());
    }
    if (owner) owner->finish();
}

void MessageVipTip::onWeakNovice() { leave(); }

// The popup's own removal comes last, because it may free this object and dim with it.
void MessageVipTip::leave() {
    if (auto* layer = static_cast<engine::Node*>(dim.get())) layer->removeFromParent();
    dim = shared::Retainer();
    removeFromParent();
}

// Clearing the entry makes later calls do nothing, so show, onExit and the destructor can each
// call it and the release happens once.
void MessageVipTip::finishEntry() {
    if (!entry) return;
    entry->finish();
    entry->release();
    entry = nullptr;
}

}  // namespace ui::vip
