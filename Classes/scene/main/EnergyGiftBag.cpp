/*
 * Runs a button that opens the energy window and carries either a countdown or a glow.
 * onCDListUpdate makes the decision: it is called at init and by events, resets the state, then
 * starts the one-second tick or goes straight to stateOK. updateTime also ends in stateOK when the
 * time runs out. The glow and countdown pointers double as flags for whether those nodes exist, so
 * the remove methods set them back to null.
 */
#include "scene/main/EnergyGiftBag.h"

#include "SpriteFrameMgr.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Misc.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/CharMapLabel.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "shared/MachTimer.h"
#include "shared/function.h"
#include "ui/Button.h"
#include "ui/DigitLabel.h"
#include "ui/energy/EnergyWindow.h"

namespace scene::main {

namespace {

// A VIP above level 3 needs no wait for the gift.
bool freeVip() {
    return dal::gCharacter && dal::gCharacter->selfInfo.vipActive &&
           dal::gCharacter->selfInfo.vipLevel > EnergyGiftBag::kFreeVipLevel;
}

}  // namespace

EnergyGiftBag* EnergyGiftBag::create() {
    auto* bag = new EnergyGiftBag();
    if (!bag->init()) {
        delete bag;
        return nullptr;
    }
    bag->autorelease();
    return bag;
}

bool EnergyGiftBag::init() {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIN);
    ui::Button* button = ui::Button::create("scene/main/menu/energy_gift.png", "scene/main/menu/energy_gift.png",
                                            shared::bind(&EnergyGiftBag::onClick, this));
    if (!button) return false;
    addChild(button);
    setContentSize(button->getContentSize());
    if (dal::gCDList) dal::gCDList->cdUpdateEvent.attach(shared::bind_observer(&EnergyGiftBag::onCDListUpdate, this, observer));
    // A change in the stored energy repeats the same decision as a cooldown change.
    if (dal::gMisc) dal::gMisc->energyLeftEvent.attach(shared::bind_observer(&EnergyGiftBag::onCDListUpdate, this, observer));
    if (dal::gCharacter)
        dal::gCharacter->energyEvent.attach(shared::bind_observer(&EnergyGiftBag::onEnergyUpdate, this, observer));
    onCDListUpdate();
    return true;
}

void EnergyGiftBag::onCDListUpdate() {
    // Leaving STATE_SETTLED here makes stateOK judge the glow afresh, since it skips that part
    // when already settled.
    state = STATE_UNDECIDED;
    unschedule(&EnergyGiftBag::updateTime);
    const entities::CDListInfo* cooldown =
        dal::gCDList ? dal::gCDList->findCDList(entities::CDLIST_ENERGY_GIFT) : nullptr;
    // Zero means no wait: there is no cooldown record, or the player is a free VIP.
    remaining = !cooldown || freeVip() ? 0 : static_cast<std::int32_t>(cooldown->getExpireSec());
    // With nothing stored there is no countdown even if time remains; stateOK then takes the glow
    // away.
    if (remaining != 0 && dal::gMisc && dal::gMisc->energyLeft != 0) {
        state = STATE_COUNTING;
        schedule(&EnergyGiftBag::updateTime, 1.0f);
        removeGlow();
        return;
    }
    stateOK();
}

void EnergyGiftBag::updateTime(float /*dt*/) {
    if (--remaining <= 0) {
        unschedule(&EnergyGiftBag::updateTime);
        stateOK();
        return;
    }
    // The countdown nodes are made on the first tick, after the decrement, so a wait of 3600
    // seconds first shows 3599.
    if (!countdown) {
        countdownBackground = engine::Sprite::create("scene/main/menu/energy_gift_bg.png");
        countdown = ui::DigitLabel::create("00:00:00", "ui/chars/main_time_chars.png", 13, 16, '0');
        if (!countdownBackground) return;
        countdown->setAnchorPoint(engine::Point(0.5f, 0.5f));
        countdown->setScale(0.8f);
        addChild(countdownBackground);
        addChild(countdown);
    }
    countdown->setText(shared::MachTimer::formatSecond(remaining));
}

void EnergyGiftBag::stateOK() {
    if (state != STATE_SETTLED) {
        state = STATE_SETTLED;
        std::uint16_t energy = dal::gCharacter ? dal::gCharacter->energy : 0;
        bool nothingStored = !dal::gMisc || dal::gMisc->energyLeft == 0;
        // The full-energy limit counts just for free VIPs: at vipLevel 4 with energy stored, 199
        // energy glows and 200 does not. Other players glow whenever something is stored.
        if (nothingStored || (freeVip() && energy >= kFullEnergy)) {
            removeGlow();
        } else if (!glow) {
            glow = engine::Sprite::create();
            engine::AnimationCache* cache = engine::AnimationCache::getInstance();
            cache->addAnimationFile("effect/ty/lb.animate.plist");
            if (engine::Animation* animation = cache->animationByName("effect/ty/lb"))
                glow->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
            addChild(glow);
        }
    }
    removeCountdown();
}

void EnergyGiftBag::removeGlow() {
    if (!glow) return;
    glow->removeFromParent();
    glow = nullptr;
}

void EnergyGiftBag::removeCountdown() {
    if (countdownBackground) countdownBackground->removeFromParent();
    if (countdown) countdown->removeFromParent();
    countdownBackground = nullptr;
    countdown = nullptr;
}

void EnergyGiftBag::onEnergyUpdate(std::uint16_t /*energy*/) {
    // Current energy affects the result just for free VIPs, so other players skip the work.
    if (freeVip()) onCDListUpdate();
}

void EnergyGiftBag::onClick(engine::Object* /*sender*/) { ui::energy::EnergyWindow::open(); }

}  // namespace scene::main
