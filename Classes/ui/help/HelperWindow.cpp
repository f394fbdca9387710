/*
 * Runs a hub of shortcut buttons that lead to other windows. The init call builds three rows of
 * hidden buttons, subscribes to cooldown, level and sign events, and then calls the same three
 * handlers once to fill in the first state. Level changes decide which buttons show and where they
 * stand; the other two events refresh badges and glows. A click plays its sound, closes the hub
 * and opens the target through a plain function, so nothing of the hub is needed after it closes.
 */
#include "ui/help/HelperWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Misc.h"
#include "dal/Sign.h"
#include "engine/Sprite.h"
#include "entities/CDListInfo.h"
#include "scene/main/NoticeTip.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/SpriteLoad.h"
#include "ui/TipText.h"
#include "ui/activeext/RivalryWindow.h"
#include "ui/bag/BagArt.h"
#include "ui/help/SettingsWindow.h"
#include "ui/market/MetalWindow.h"
#include "ui/market/SoulWindow.h"
#include "ui/sign/SignWindow.h"
#include "ui/stonestamp/StoneStampWin.h"

namespace ui::help {

namespace {

constexpr float kButtonGap = 15;

std::uint32_t purchasesLeft(int entry) {
    // A missing entry or a count of zero or less gives 0. Without the test, a count of -1 would
    // turn into a huge unsigned number on the badge.
    const entities::CDListInfo* info = dal::gCDList->findCDList(entities::CDListType(entry));
    return info && info->count > 0 ? std::uint32_t(info->count) : 0;
}

// These openers are free functions of one shape, so leaveFor can take any of them as a plain
// pointer that does not depend on the hub.
void openMetal() { market::MetalWindow::open(); }
void openSoul() { market::SoulWindow::open(); }
void openStamp() { stonestamp::StoneStampWin::open(); }
void openSettings() { SettingsWindow::open(); }
void openSign() { sign::SignWindow::open(nullptr); }
void openRivalry() { activeext::RivalryWindow::open(); }

}  // namespace

HelperWindow* HelperWindow::open() { return openWindow<HelperWindow>(); }

HelperWindow* HelperWindow::create() { return engine::createAutoreleased<HelperWindow>(); }

HelperWindow::~HelperWindow() = default;

bool HelperWindow::init() {
    windowsType = WINDOW_HELPER;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_HELP);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIN);
    if (!initWithBackground(FrameSprite::create("ui/help/helper/bg.png"), true, 22, 46)) return false;
    engine::Sprite* title = FrameSprite::create("ui/help/helper/title.png");
    title->setPositionY(background->getContentSize().height / 2 - 36);
    addChild(title);
    // The menu must exist before the handlers are attached or called, since they use the buttons,
    // badges and glows without null checks.
    initMenu();
    // The three subscriptions are bound to the observer member, which ties them to this window.
    dal::gCDList->cdUpdateEvent.attach(shared::bind_observer(&HelperWindow::uiUpdate, this, observer));
    dal::gCharacter->levelUpEvent.attach(shared::bind_observer(&HelperWindow::updateLevelVisible, this, observer));
    dal::gSign->signUpdateEvent.attach(shared::bind_observer(&HelperWindow::onSignUpdate, this, observer));
    // The events report later changes, so these calls supply the state at opening.
    uiUpdate();
    onSignUpdate();
    updateLevelVisible(dal::gCharacter->selfInfo.level);
    return true;
}

void HelperWindow::initMenu() {
    // Each row returns its icon panel, which becomes the parent of that row's buttons. The two
    // numbers are the heights of the caption plate and of the panel.
    resources = addRow("ui/help/helper/txt_resouce.png", 130, 130);
    content = addRow("ui/help/helper/txt_content.png", -22, -20);
    other = addRow("ui/help/helper/txt_other.png", -172, -170);
    gold = addButton(resources, "scene/main/menu/btn_gold_n.png", "scene/main/menu/btn_gold_p.png");
    soul = addButton(resources, "scene/main/menu/btn_soul_n.png", "scene/main/menu/btn_soul_p.png");
    goldBadge = scene::main::NoticeTip::create()->AddTo(gold);
    soulBadge = scene::main::NoticeTip::create()->AddTo(soul);
    stamp = addButton(content, "ui/help/stamp_n.png", "ui/help/stamp_p.png");
    rivalry = addButton(content, "scene/main/menu/btn_hero_n.png", "scene/main/menu/btn_hero_p.png");
    rivalryGlow = addGlow(rivalry);
    settings = addButton(other, "scene/main/menu/btn_function_n.png", "scene/main/menu/btn_function_p.png");
    sign = addButton(other, "scene/main/menu/btn_sign_n.png", "scene/main/menu/btn_sign_p.png");
    signGlow = addGlow(sign);
}

engine::Sprite* HelperWindow::addRow(const char* caption, float plateY, float panelY) {
    engine::Sprite* plate = FrameSprite::create("ui/help/helper/btn_bg.png");
    plate->setPosition(-295, plateY);
    engine::Sprite* text = FrameSprite::create(caption);
    // The caption is a child of the plate, so it is centred in the plate's own coordinates, while
    // the plate and panel are placed in the window's.
    text->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(text);
    addChild(plate);
    engine::Sprite* panel = FrameSprite::create("ui/help/helper/icon_panel.png");
    panel->setPosition(105, panelY);
    addChild(panel);
    return panel;
}

Button* HelperWindow::addButton(engine::Sprite* panel, const char* normal, const char* pressed) {
    Button* button = Button::create(FrameSprite::create(normal), FrameSprite::create(pressed),
                                    Button::Handler(shared::bind(&HelperWindow::onMenuClick, this)));
    button->setPositionY(panel->getContentSize().height / 2);
    // A button starts hidden and without an x position; updateLevelVisible shows it and placeRow
    // sets its x.
    button->setVisible(false);
    panel->addChild(button);
    return button;
}

engine::Sprite* HelperWindow::addGlow(Button* button) {
    // The sprite starts without a picture and gets its frames from the animation. The handlers
    // later switch just its visibility and leave the animation alone.
    engine::Sprite* glow = engine::Sprite::create();
    glow->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    glow->setVisible(false);
    button->addChild(glow);
    runAnimationOn(glow, "effect/ty/lb.animate.plist", "effect/ty/lb", 0, true);
    return glow;
}

// Lays visible buttons from left to right and leaves no hole for hidden ones. For widths 80 and
// 100 the first centre is at 15 + 40 = 55, left moves on to 110, and the second centre is at 160.
void HelperWindow::placeRow(std::initializer_list<Button*> buttons) {
    float left = kButtonGap;
    for (Button* button : buttons) {
        if (!button->isVisible()) continue;
        const float width = button->getContentSize().width;
        button->setPositionX(left + width / 2);
        left += width + kButtonGap;
    }
}

void HelperWindow::updateLevelVisible(std::uint16_t level) {
    gold->setVisible(level >= 17);
    soul->setVisible(level >= 17);
    stamp->setVisible(level >= 45);
    rivalry->setVisible(level >= 27);
    settings->setVisible(true);
    sign->setVisible(true);
    // Placement must follow the visibility changes, because placeRow skips hidden buttons. At
    // level 30 the stamp button is hidden, so the rivalry button takes the first place in its row.
    placeRow({gold, soul});
    placeRow({stamp, rivalry});
    placeRow({settings, sign});
}

// The first entry with the rivalry id decides, and no such entry means false. An entry that is not
// closed passes with 300 seconds remaining and fails with 301.
bool HelperWindow::rivalrySoon() {
    for (const dal::FunctionInfo& info : dal::gMisc->functionInfos) {
        if (info.functionId != kRivalryFunction) continue;
        return !info.isClosed() && info.getOpenRemainSeconds() <= kRivalrySoon;
    }
    return false;
}

void HelperWindow::uiUpdate() {
    goldBadge->setNumber(purchasesLeft(kGoldEntry));
    soulBadge->setNumber(purchasesLeft(kSoulEntry));
    rivalryGlow->setVisible(rivalrySoon());
}

void HelperWindow::onSignUpdate() {
    signGlow->setVisible(!dal::gSign->signedToday);
}

// The target is a parameter, not a member, so it can still be called if closing frees the hub.
// Closing is silent because the click sound has already played.
void HelperWindow::leaveFor(void (*openTarget)()) {
    closeWindow(false);
    openTarget();
}

void HelperWindow::onMenuClick(engine::Object* sender) {
    // Closing may free the hub: the sound is played first.
    playClickSound();
    if (sender == gold) leaveFor(openMetal);
    else if (sender == soul) leaveFor(openSoul);
    else if (sender == stamp) leaveFor(openStamp);
    else if (sender == settings) leaveFor(openSettings);
    else if (sender == sign) leaveFor(openSign);
    else if (sender == rivalry) {
        // Asked again at the click rather than read from the glow, which dates from the last
        // uiUpdate. When it is too early the hub stays open and shows a tip.
        if (rivalrySoon()) leaveFor(openRivalry);
        else TipText::show(GameUtils::getLocalizedString("active_enable"), 30, 1.8f, 0.6f);
    }
}

}  // namespace ui::help
