/*
 * Turns taps, swipes and arrow presses into a choice of profession and gender, then sends that
 * choice to the character service. init builds the figures, and onEnter then gives them their
 * starting slots, enables touches and adds the buttons, so init has to succeed first. Taps come
 * back through a figure's selectionEvent, swipes and arrows through slipWithDirection, and both
 * end in onCharacterSelect, which turns the carousel, recolours the circle and blocks further
 * choices for a moment. The start button sends the stored choice, and onRegisterResponse makes the
 * button usable again.
 */
#include "scene/loading/RegisterCharacterLayer.h"

#include <cmath>

#include "AdSDKInterface.h"
#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MessageBox.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "scene/loading/CharacterSelector.h"
#include "ui/ClickSound.h"
#include "ui/itemeffect/FxRotateCircleWithScaleBy.h"

namespace scene::loading {

namespace {

const engine::Size kDesignBox{900, 680};

// The warrior has no case of its own and takes the default colour, as would a value outside the
// three professions.
engine::Rgb circleColour(entities::ProfessionType profession) {
    switch (profession) {
        case entities::PROFESSION_ARCHER: return engine::Rgb{155, 255, 51};
        case entities::PROFESSION_MAGE: return engine::Rgb{0, 155, 199};
        default: return engine::Rgb{255, 199, 0};
    }
}

engine::Size windowSize() { return engine::Director::getInstance()->getWindowSize(); }

}  // namespace

RegisterCharacterLayer* RegisterCharacterLayer::create() { return engine::createAutoreleased<RegisterCharacterLayer>(); }

bool RegisterCharacterLayer::init() {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_REGISTER_CHARACTER);
    if (engine::Sprite* background = engine::Sprite::create("scene/registerCharacter/layer_bg.png")) addChild(background);
    engine::Node* holder = engine::Node::create();
    holder->setPosition(-15, -200);
    addChild(holder);
    circle = engine::Sprite::create("scene/registerCharacter/selected_circle.png");
    // An empty sprite stands in for a missing image, because onCharacterSelect colours the circle
    // without a null check.
    if (!circle) circle = engine::Sprite::create();
    holder->addChild(circle);
    holder->runAction(engine::RepeatForever::create(ui::itemeffect::FxRotateCircleWithScaleBy::create(10, 360, 1, 0.2f, circle)));
    // Walks over the addresses of the three members, so one loop can both fill each pointer and
    // tell from the address which profession belongs to it.
    for (CharacterSelector** slot : {&warrior, &archer, &mage}) {
        const entities::ProfessionType profession = slot == &warrior  ? entities::PROFESSION_WARRIOR
                                                    : slot == &archer ? entities::PROFESSION_ARCHER
                                                                      : entities::PROFESSION_MAGE;
        *slot = CharacterSelector::createWithProfessionType(profession);
        // A missing figure fails the whole layer, since the later methods use all three pointers
        // unchecked.
        if (!*slot) return false;
        (*slot)->selectionEvent.attach(shared::bind_observer(&RegisterCharacterLayer::onCharacterSelect, this, observer));
        (*slot)->setAnchorPoint({0.5f, 0});
        addChild(*slot);
    }
    const engine::Size screen = windowSize();
    engine::Label* version = engine::Label::create(
        GameUtils::formatLocalized("loading.vsn", "s", GameUtils::sharedGameUtils()->getVersionInfo().toWellFormatString().c_str()),
        "HelveticaNeue", 24);
    // Positions count from the middle of the window: at a width of 1000 the label's left edge lies
    // at -500 + 5 = -495.
    version->setAnchorPoint({0, 0});
    version->setPosition(-screen.width / 2 + 5, -screen.height / 2 + 5);
    addChild(version);
    return true;
}

// Runs on each entry, so the figures go back to their starting slots each time, while
// layoutButtons adds its menu once.
void RegisterCharacterLayer::onEnter() {
    GameUtils::scaleToFitScreen(this, kDesignBox, 0, 0);
    engine::Layer::onEnter();
    initLayoutCharactor();
    setTouchPriority(-128);
    setTouchEnabled(true);
    layoutButtons();
}

// Puts the warrior in the centre (0), the archer at -1 and the mage at 1. The switching lock has
// to be cleared before the selection at the end, or onCharacterSelect would return at once.
void RegisterCharacterLayer::initLayoutCharactor() {
    warrior->setSlot(0);
    archer->setSlot(-1);
    mage->setSlot(1);
    initialLayout = true;
    switching = false;
    for (CharacterSelector* selector : selectors()) selector->setAnimated(false);
    onCharacterSelect(entities::PROFESSION_WARRIOR, entities::GENDER_MALE);
}

// Adds one pulsing arrow to the menu, or returns null and adds nothing when its image can't be
// created. One picture serves both sides: a horizontal scale of -1 flips it.
engine::MenuItem* RegisterCharacterLayer::addArrow(engine::Menu* menu, float x, bool mirrored,
                                                   void (RegisterCharacterLayer::*handler)(engine::Object*)) {
    engine::MenuItemImage* item = engine::MenuItemImage::create("scene/registerCharacter/slip_arrow.png",
                                                                "scene/registerCharacter/slip_arrow.png", this, handler);
    if (!item) return nullptr;
    item->setPosition(x, 0);
    if (mirrored) item->setScaleX(-1);
    item->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::TintTo::create(1, 155, 155, 155), engine::TintTo::create(1, 255, 255, 255))));
    menu->addChild(item, 100);
    return item;
}

void RegisterCharacterLayer::layoutButtons() {
    // A start item from an earlier entry means the menu is already there, so no second one is laid
    // over it.
    if (startItem) return;
    const engine::Size screen = windowSize();
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 100);
    startItem = engine::MenuItemImage::create("scene/registerCharacter/start_n.png", "scene/registerCharacter/start_p.png",
                                              this, &RegisterCharacterLayer::onStartClick);
    if (startItem) {
        startItem->setPosition(-10, 60 - screen.height / 2);
        menu->addChild(startItem);
    }
    rightItem = addArrow(menu, screen.width / 2 - 50, false, &RegisterCharacterLayer::onClickRightBtn);
    leftItem = addArrow(menu, -screen.width / 2 + 50, true, &RegisterCharacterLayer::onClickLeftBtn);
}

CharacterSelector* RegisterCharacterLayer::getCharacterSelectorByProfessionType(entities::ProfessionType profession) const {
    if (profession == entities::PROFESSION_MAGE) return mage;
    if (profession == entities::PROFESSION_ARCHER) return archer;
    return warrior;
}

// Sets which figure covers which, from the slots as rotatePosition left them. The centre gets 30
// and lies on top; with direction true a negative slot gets 20 and a positive one 10, and with
// false these two swap.
void RegisterCharacterLayer::orderSlots(bool direction) {
    for (CharacterSelector* selector : selectors()) {
        const float slot = selector->getSlot();
        int z = 30;
        if (slot < 0) z = direction ? 20 : 10;
        if (slot > 0) z = direction ? 10 : 20;
        reorderChild(selector, z);
    }
}

// Handles a change of profession and a change of gender alone. A new profession turns all three
// figures, while a new gender for the same profession leaves them in place. Calls during a running
// switch are dropped before anything is stored.
void RegisterCharacterLayer::onCharacterSelect(entities::ProfessionType profession, entities::GenderType gender) {
    if (switching) return;
    chosenProfession = profession;
    chosenGender = gender;
    CharacterSelector* chosen = getCharacterSelectorByProfessionType(profession);
    if (profession == currentProfession) {
        // Choosing the same pair again ends here, before the lock is set, so it doesn't block the
        // next real choice.
        if (gender == currentGender) return;
        chosen->setSelectedGenderType(gender);
    } else {
        // Has to be read before the figures rotate: a chosen figure in slot 1 gives true, one in
        // slot -1 or 0 gives false.
        const bool direction = chosen->getSlot() > 0;
        for (CharacterSelector* selector : selectors()) selector->rotatePosition(direction, initialLayout);
        orderSlots(direction);
        chosen->setSelectedGenderType(gender);
    }
    const entities::GenderType other = gender == entities::GENDER_MALE ? entities::GenderType(0) : entities::GENDER_MALE;
    chosen->setUnselectedGenderType(other, true);
    circle->setColor(circleColour(profession));
    currentProfession = profession;
    currentGender = gender;
    initialLayout = false;
    // The lock opens again through onSwitchChangingState after kSwitchSeconds, so choices made
    // within those 0.6 seconds are ignored rather than queued.
    switching = true;
    scheduleOnce(&RegisterCharacterLayer::onSwitchChangingState, kSwitchSeconds);
    for (CharacterSelector* selector : selectors()) selector->setAnimated(true);
}

void RegisterCharacterLayer::onSwitchChangingState(float) { switching = false; }

// Accepts whatever touch begins; swipe or tap is decided at its end, when the whole movement is
// known.
bool RegisterCharacterLayer::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

void RegisterCharacterLayer::onTouchEnded(engine::Touch* touch, engine::TouchEvent*) {
    const float dx = touch->getLocation().x - touch->getStartLocation().x;
    const float dy = touch->getLocation().y - touch->getStartLocation().y;
    // Sideways movement is tested first. A dx of -120 is a swipe whatever dy is, dx 40 with dy 10
    // is a tap offered to all three figures, and dx 40 with dy 90 does nothing.
    if (std::fabs(dx) >= kSwipeDistance) {
        slipWithDirection(dx < 0);
    } else if (std::fabs(dy) < kTapHeight) {
        for (CharacterSelector* selector : selectors()) selector->handleClick(touch);
    }
}

// Selects the figure whose slot is exactly 1 or -1 and keeps the gender chosen so far. It returns
// after the first match, so one gesture makes at most one selection.
void RegisterCharacterLayer::slipWithDirection(bool direction) {
    const float target = direction ? 1 : -1;
    for (CharacterSelector* selector : selectors()) {
        if (selector->getSlot() != target) continue;
        onCharacterSelect(selector->getProfession(), chosenGender);
        return;
    }
}

void RegisterCharacterLayer::onClickLeftBtn(engine::Object*) {
    ui::playClickSound();
    slipWithDirection(true);
}

void RegisterCharacterLayer::onClickRightBtn(engine::Object*) {
    ui::playClickSound();
    slipWithDirection(false);
}

void RegisterCharacterLayer::onStartClick(engine::Object*) {
    ui::playClickSound();
    if (registering || !dal::gCharacter) return;
    // Set before the request goes out, so that even an answer arriving during the call would find
    // the flag set and clear it.
    registering = true;
    dal::gCharacter->registerCharacter(chosenProfession, chosenGender, GameUtils::sharedGameUtils()->getChannelCode(),
                                       shared::bind_observer(&RegisterCharacterLayer::onRegisterResponse, this, observer));
}

void RegisterCharacterLayer::onRegisterResponse(bool ok) {
    // Cleared before the result is examined, so the player can press start again after a failure.
    registering = false;
    if (!ok) {
        engine::showMessageBox("register characeter fail!", "error");
        return;
    }
    engine::log("character registered");
    if (AdSDKInterface* analytics = AdSDKInstance()) {
        analytics->appsflyerEvent("registration", "");
        analytics->gaEventLog("Role", false);
    }
}

}  // namespace scene::loading
