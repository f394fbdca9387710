/*
 * Builds the window that raises the shared nature level and draws its progress. initWithType
 * creates the widgets, attaches uiUpdate to armyNatureEvent and fills in the first values.
 * uiUpdate takes level and points from dal::gArmy, while armyType only decides whose nature is
 * shown. A click that passes the checks calls natureUpgrade, and the window is redrawn when the
 * event fires.
 */
#include "ui/army/UpgradeWindow.h"

#include <cstdio>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Army.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ArmyInfo.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/OpenWindow.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteLoad.h"
#include "ui/TipText.h"
#include "ui/army/ArmyTypeArt.h"

namespace ui::army {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";
const engine::Rgb kNameColour{19, 132, 235};
const engine::Rgb kGold{255, 203, 90};

}  // namespace

void UpgradeWindow::open(entities::ArmyType type) { openWindow<UpgradeWindow>(&UpgradeWindow::initWithType, type); }

bool UpgradeWindow::initWithType(entities::ArmyType type) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARMY);
    if (!initWithBackground(findSprite("ui/army/upgrade_bg.png"), true, 22, 46)) return false;
    armyType = type;
    engine::Sprite* title = fixedSprite("ui/army/upgrade_title.png");
    title->setPositionY(background->getContentSize().height / 2 - 36);
    addChild(title);
    engine::Sprite* info = fixedSprite("ui/army/upgrade_info_bg.png");
    info->setPositionY(72);
    addChild(info);
    slot = fixedSprite("ui/common/slot_bg.png");
    slot->setPosition(45, 44);
    info->addChild(slot);
    nameLabel = leftLabel("", kBold, 16, kNameColour);
    nameLabel->setPosition(95, 66);
    info->addChild(nameLabel);
    levelLabel = leftLabel("", kBold, 16, kGold);
    info->addChild(levelLabel);
    descriptionLabel = engine::Label::create("", kBold, 16, engine::Size(300, 0), engine::TextHAlignment::Left);
    descriptionLabel->setAnchorPoint(engine::Point(0, 1));
    // The top edge lies 10 below the name's lower edge: with a label 18 high, 66 - 9 - 10 = 47.
    // nameLabel must exist by now.
    descriptionLabel->setPosition(95, 66 - nameLabel->getContentSize().height / 2 - 10);
    info->addChild(descriptionLabel);

    engine::Sprite* blessing = fixedSprite("ui/army/upgrade_text_blessing.png");
    blessing->setAnchorPoint(engine::Point(0, 0.5f));
    blessing->setPosition(-165, -10);
    addChild(blessing);
    bar = ProgressBar::create(fixedSprite("ui/army/upgrade_bar_inner.png"), fixedSprite("ui/army/upgrade_bar_outer.png"), 0);
    // The bar is placed by its centre, so half its width is added: with a blessing text 80 wide
    // and a bar 200 wide, x is -165 + 80 + 10 + 100 = 25 and the left edge is at -75.
    bar->setPosition(-165 + blessing->getContentSize().width + 10 + bar->getContentSize().width / 2, -10);
    addChild(bar);
    barLabel = engine::Label::create("0/0", kBold, 18);
    barLabel->setPosition(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
    bar->addChild(barLabel, 1);

    engine::Sprite* soulText = fixedSprite("ui/army/upgrade_text_soul.png");
    soulText->setAnchorPoint(engine::Point(0, 0.5f));
    soulText->setPosition(-165, -55);
    addChild(soulText);
    engine::Sprite* soul = fixedSprite("ui/common/icon_soul_n.png");
    soul->setAnchorPoint(engine::Point(0, 0.5f));
    soul->setPosition(-165 + soulText->getContentSize().width + 10, -55);
    addChild(soul);
    // Repeats kSoulPrice as text; change the two together.
    engine::Label* price = leftLabel("1000000", kBold, 18, kGold);
    price->setPosition(soul->getPositionX() + soul->getContentSize().width + 8, -55);
    addChild(price);

    upgradeButton = Button::create(fixedSprite("ui/army/upgrade_btn_n.png"), fixedSprite("ui/army/upgrade_btn_p.png"),
                                   shared::bind(&UpgradeWindow::onUpgradeClick, this));
    upgradeButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    upgradeButton->setPositionY(-135);
    addChild(upgradeButton);
    // Attached after the widgets exist, as uiUpdate writes to barLabel and bar without null
    // checks.
    dal::gArmy->armyNatureEvent.attach(shared::bind_observer(&UpgradeWindow::uiUpdate, this, observer));
    uiUpdate();
    return true;
}

void UpgradeWindow::uiUpdate() {
    const entities::ArmyInfo* army = art::findArmy(armyType);
    if (!army) return;
    const int points = dal::gArmy->natureExp;
    // The points needed grow with the level: at level 3 with 12 points the label reads 12/30.
    const int needed = dal::gArmy->natureLevel * 10;
    // Two ints of up to 11 characters, a slash and the terminator need 24 bytes, so 32 is enough.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", points, needed);
    barLabel->setText(text);
    bar->updateProgress(static_cast<float>(points), static_cast<float>(needed), false);
    // Checked after the bar is drawn, so progress still shows when the type has no template.
    if (entities::gTemplate->findArmy(armyType)) art::showNature(slot, nameLabel, levelLabel, descriptionLabel, army->nature);
}

void UpgradeWindow::onUpgradeClick(engine::Object*) {
    playClickSound();
    // Tested before the price, so at level 10 the message is about the level even when soul is
    // short.
    if (dal::gArmy->natureLevel >= kLastLevel) {
        TipText::showStandard(GameUtils::getLocalizedString("army_max_level"));
    } else if (dal::gCharacter->wallet.soul >= kSoulPrice) {
        // Takes no army type, as the level is shared; a balance of exactly 1000000 gets here.
        dal::gArmy->natureUpgrade();
    } else {
        TipText::showStandard(GameUtils::getLocalizedString("soul_not_enough"));
    }
}

}  // namespace ui::army
