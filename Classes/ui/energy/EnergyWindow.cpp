/*
 * Shows the stored gift energy as liquid in a bottle and lets the player pick from it, subject to
 * a cooldown and the VIP level. Two events drive it: a change of the stored amount runs
 * updateEnergy, a change of the cooldown list runs checkCd. checkCd works out the remaining
 * seconds and starts the one-second timer updateTime; both end in updateEnergy, which redraws the
 * bottle and the buttons once the countdown is over. The fields stored and cdSeconds are shared by
 * all of these, and checkCanGain derives from them whether a pick is possible.
 */
#include "ui/energy/EnergyWindow.h"

#include <algorithm>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Misc.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "entities/CDListInfo.h"
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/MaskRectNode.h"
#include "ui/OpenWindow.h"
#include "ui/TipText.h"
#include "ui/help/HelpWindow.h"

namespace ui::energy {

namespace {

constexpr const char* kFont = "HelveticaNeue";
// Energy per pick without VIP, and at VIP levels 1 to 3. From kAllAtOnceVip on, one pick takes the
// whole store.
constexpr unsigned kPlainPick = 40;
constexpr unsigned kVipPick = 80;
constexpr int kAllAtOnceVip = 4;
constexpr float kButtonX = 145;
const engine::Rgb kRed{255, 0, 0};

// The VIP level that counts for picking: none while the VIP time has run out.
int vipLevel() {
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    return self.vipActive ? int(self.vipLevel) : 0;
}

void toast(const std::string& text) { TipText::show(text, 30, 1.8f, 0.6f); }

}  // namespace

EnergyWindow* EnergyWindow::open() {
    return openWindow<EnergyWindow>();
}

EnergyWindow* EnergyWindow::create() { return engine::createAutoreleased<EnergyWindow>(); }

bool EnergyWindow::init() {
    // The frame files are added before any sprite below asks for a frame by name.
    SpriteFrameMgr* frames = SpriteFrameMgr::getInstance();
    frames->addSpriteFrameFile(UI_MODULE_ENERGY);
    frames->addSpriteFrameFile(UI_MODULE_COMMON);
    frames->addSpriteFrameFile(UI_MODULE_UPDATERESOURCE);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/common/window_3.png"), true, 22, 46)) return false;
    if (engine::NineSlice* panel = engine::NineSlice::create("ui/window_content.png", engine::Rect(),
                                                             engine::Rect(30, 30, 30, 30))) {
        panel->setContentSize(engine::Size(525, 275));
        panel->setPosition(0, -45);
        addChild(panel);
    }
    engine::Sprite* title = FrameSprite::create("ui/energy/title.png");
    title->setPosition(0, background->getContentSize().height / 2 - 37);
    addChild(title);
    engine::Sprite* textBg = FrameSprite::create("ui/updateresource/text_bg.png");
    textBg->setAnchorPoint(engine::Point(0.5f, 0));
    textBg->setPosition(0, 103);
    textBg->setScaleX(0.8f);
    addChild(textBg);
    layoutStored();
    layoutCooldown();
    layoutBottle();
    layoutButtons();
    cdSeconds = 0;
    stored = dal::gMisc->energyLeft;
    // Attached after the layout calls, because both observers write to the labels, buttons and
    // bottle made there.
    dal::gMisc->energyLeftEvent.attach(shared::bind_observer(&EnergyWindow::updateEnergy, this, observer));
    dal::gCDList->cdUpdateEvent.attach(shared::bind_observer(&EnergyWindow::checkCd, this, observer));
    return true;
}

void EnergyWindow::layoutStored() {
    engine::Label* gain = engine::Label::create(GameUtils::getLocalizedString("energy.gain"), kFont, 20);
    gain->setAnchorPoint(engine::Point(0, 0));
    gain->setPosition(-120, 108);
    addChild(gain);
    storedLabel = engine::Label::create("0", kFont, 20);
    storedLabel->setColor(engine::Rgb{239, 186, 8});
    storedLabel->setAnchorPoint(engine::Point(0, 0));
    storedLabel->setPosition(gain->getBoundingBox().maxX() + 3, 108);
    addChild(storedLabel);
    // Gets no position here: it follows the stored count, whose width changes, so updateEnergy
    // places it.
    fullLabel = engine::Label::create("/280", kFont, 20);
    fullLabel->setAnchorPoint(engine::Point(0, 0));
    addChild(fullLabel);
}

void EnergyWindow::layoutCooldown() {
    cdNode = engine::Node::create();
    cdNode->setPosition(64, -58);
    cdNode->setVisible(false);
    engine::Label* cdText = engine::Label::create(GameUtils::getLocalizedString("energy.cd"), kFont, 20);
    cdText->setAnchorPoint(engine::Point(0, 0.5f));
    cdNode->addChild(cdText);
    cdTimeLabel = engine::Label::create("00:00", kFont, 20);
    cdTimeLabel->setColor(kRed);
    cdTimeLabel->setAnchorPoint(engine::Point(0, 0.5f));
    cdTimeLabel->setPosition(cdText->getContentSize().width + 20, 0);
    cdNode->addChild(cdTimeLabel);
    addChild(cdNode);
}

void EnergyWindow::layoutBottle() {
    liquid = FrameSprite::create("ui/energy/energy.png");
    liquid->setAnchorPoint(engine::Point(0, 0));
    const engine::Size size = liquid->getContentSize();
    // The liquid is never scaled. The mask starts at its full size and showSurface cuts the height
    // down to the level; the surface sits in the same mask, so both share its coordinates.
    mask = MaskRectNode::create(engine::Rect(0, 0, size.width, size.height));
    mask->setPosition(-214, -145);
    mask->addChild(liquid);
    surface = FrameSprite::create("ui/energy/top.png");
    surface->setAnchorPoint(engine::Point(0.5f, 1));
    surface->setPositionX(surface->getContentSize().width / 2);
    mask->addChild(surface);
    engine::Sprite* bottle = FrameSprite::create("ui/energy/energy_bg.png");
    bottle->setAnchorPoint(engine::Point(0, 0));
    bottle->setPosition(-214 - 15, -145 - 20);
    addChild(bottle);
    addChild(mask);
}

Button* EnergyWindow::pickButton(const char* normal, const char* pressed, float y) {
    Button* button = Button::create(FrameSprite::create(normal), FrameSprite::create(pressed),
                                    FrameSprite::createGray(normal), shared::bind(&EnergyWindow::onMenuClick, this));
    button->setPosition(kButtonX, y);
    addChild(button);
    return button;
}

void EnergyWindow::layoutButtons() {
    pick40 = pickButton("ui/energy/btn_pick40_n.png", "ui/energy/btn_pick40_p.png", 0);
    // Shares its place with pickAll for now; showButtons moves it up or hides one of the two
    // according to the VIP level.
    pick80 = pickButton("ui/energy/btn_pick80_n.png", "ui/energy/btn_pick80_p.png", -100);
    pickAll = pickButton("ui/energy/btn_pickall_n.png", "ui/energy/btn_pickall_p.png", -100);
    tipLabel = engine::Label::create("", kFont, 20);
    tipLabel->setColor(kRed);
    tipLabel->setPosition(148, -142);
    addChild(tipLabel);
    helpButton = Button::create("ui/common/btn_help.png", "ui/common/btn_help.png",
                                shared::bind(&EnergyWindow::onMenuClick, this));
    helpButton->setPosition(180, 153);
    helpButton->setClickRegionFactor(1.5f, DIRECTION_CENTER);
    addChild(helpButton);
}

void EnergyWindow::onEnter() {
    BaseWindow::onEnter();
    // The timer does not run while the window is off the stage, so the remaining time is taken
    // anew from the expiry.
    checkCd();
}

void EnergyWindow::onExit() {
    BaseWindow::onExit();
    unschedule(&EnergyWindow::updateTime);
}

// Derives cdSeconds afresh, with -1 for no countdown. From VIP level 4 on the cooldown is ignored,
// and with nothing stored no countdown is shown either.
void EnergyWindow::checkCd() {
    cdSeconds = -1;
    const entities::CDListInfo* cooldown = dal::gCDList->findCDList(entities::CDLIST_ENERGY_GIFT);
    if (cooldown && vipLevel() < kAllAtOnceVip) {
        const std::int64_t left = cooldown->getExpireSec();
        if (left > 0) cdSeconds = int(left);
    }
    // This also runs on every cooldown event, so an earlier timer is dropped before a new one may
    // start.
    unschedule(&EnergyWindow::updateTime);
    if (cdSeconds >= 0 && dal::gMisc->energyLeft > 0) {
        cdNode->setVisible(true);
        schedule(&EnergyWindow::updateTime, 1.0f);
    } else {
        cdSeconds = -1;
    }
    // Shows the first value at once instead of a second later. The updateEnergy after it is needed
    // while a countdown runs, since that branch of updateTime sets only the time label.
    updateTime(0);
    updateEnergy();
}

// Shows the current value and then counts down, so between ticks cdSeconds is one less than the
// label: with 10 seconds left the label reads 10 and the field holds 9. After the label has shown
// zero the field is -1, and the next tick hides the countdown, stops the timer and refreshes the
// buttons.
void EnergyWindow::updateTime(float) {
    if (cdSeconds < 0) {
        cdNode->setVisible(false);
        unschedule(&EnergyWindow::updateTime);
        updateEnergy();
    } else {
        cdTimeLabel->setText(shared::MachTimer::formatSecond(cdSeconds));
    }
    --cdSeconds;
}

bool EnergyWindow::checkCanGain() const { return stored > 0 && cdSeconds <= 0; }

// Takes the filled share of the bottle, from 0 to 1. The surface is hidden below a tenth.
void EnergyWindow::showSurface(float fraction) {
    surface->setVisible(fraction >= 0.1f);
    float scale = 1;
    if (fraction > 0.9f) {
        scale = 0.5f;
    } else if (fraction > 0.6f) {
        // The surface narrows as the level rises towards the neck: a share of 0.75 gives 0.25 *
        // 0.3 + 0.7 = 0.775 of its width. Above 0.9 it is fixed at half.
        scale = (1 - fraction) * 0.3f + 0.7f;
    }
    surface->setScaleX(scale);
    const float height = liquid->getContentSize().height;
    // The lowest 18 percent of the art stays visible even when empty, and the share fills the
    // rest: 0.5 gives 0.18 + 0.41 = 0.59 of the height.
    liquidHeight = height * 0.18f + height * 0.82f * fraction;
    mask->resetMastRect(engine::Rect(0, 0, liquid->getContentSize().width, liquidHeight));
    surface->setPositionY(liquidHeight - 1);
}

void EnergyWindow::updateEnergy() {
    stored = dal::gMisc->energyLeft;
    // A bag above the bottle's size shows a full bottle, not a surface above its neck.
    showSurface(std::min(1.0f, float(stored) / float(kFullBottle)));
    storedLabel->setText(std::to_string(stored));
    // Placed after the new count is set, because the right edge of that label moves with the
    // number of digits.
    fullLabel->setPosition(storedLabel->getBoundingBox().maxX(), storedLabel->getPositionY());
    showButtons();
}

// Shows the pick open to this VIP level and, below level 4, the next better one greyed out beneath
// it, with a tip naming the level that opens it. Positions are set on each call because the level
// may have changed since the last.
void EnergyWindow::showButtons() {
    const int vip = vipLevel();
    const bool canGain = checkCanGain();
    if (vip >= kAllAtOnceVip) {
        pick40->setVisible(false);
        pick80->setVisible(false);
        pickAll->setVisible(true);
        pickAll->setEnabled(canGain);
        tipLabel->setText("");
        cdNode->setVisible(false);
        return;
    }
    if (vip == 0) {
        pick40->setVisible(true);
        pick40->setEnabled(canGain);
        pick80->setVisible(true);
        pick80->setEnabled(false);
        pick80->setPosition(kButtonX, pick40->getPositionY() - 100);
        pickAll->setVisible(false);
        tipLabel->setText(GameUtils::formatLocalized("energy.tip", "d", 1));
    } else {
        pick40->setVisible(false);
        pick80->setVisible(true);
        // At levels 1 to 3 this takes the upper place, which leaves the lower one to the disabled
        // pickAll.
        pick80->setPosition(pick40->getPosition());
        pick80->setEnabled(canGain);
        pickAll->setVisible(true);
        pickAll->setEnabled(false);
        tipLabel->setText(GameUtils::formatLocalized("energy.tip", "d", kAllAtOnceVip));
    }
    cdNode->setVisible(stored > 0 && cdSeconds >= 0);
}

void EnergyWindow::onMenuClick(engine::Object* sender) {
    if (sender == helpButton) {
        help::HelpWindow::open(help::HELP_ENERGY);
        playClickSound();
        return;
    }
    // All three pick buttons come here and are not told apart: pick takes the amount from the VIP
    // level, not from the button pressed.
    if (cdSeconds > 0) return;
    pick();
}

void EnergyWindow::pick() {
    const unsigned energy = dal::gCharacter->energy;
    if (energy >= kEnergyCap) {
        toast(GameUtils::getLocalizedString("main.energy_full"));
        return;
    }
    const int vip = vipLevel();
    const unsigned amount = vip == 0 ? kPlainPick : vip < kAllAtOnceVip ? kVipPick : stored;
    // The least of the allowance, the store and the room below the cap: at VIP level 2 with 60
    // stored and room for 100, min(80, 60, 100) gives 60. The subtraction is unsigned and cannot
    // wrap, because a full character has already returned above.
    const unsigned gained = std::min({amount, unsigned(stored), kEnergyCap - energy});
    toast(GameUtils::formatLocalized("main.energy_gained", "u", static_cast<unsigned>(gained)));
    // No amount is passed on; the figure worked out above serves only the message.
    dal::gMisc->pickEnergyGiftBag();
}

}  // namespace ui::energy
