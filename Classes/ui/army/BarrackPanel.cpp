/*
 * Builds the tab where one army type is chosen from a strip and its level, stats, spell, nature
 * and upgrade cost are shown. A selection runs through onArmyItemClick, which stores selectedType,
 * redraws through uiUpdate and then fires armySelected. uiUpdate and showStats read the army data
 * and templates afresh, and the events attached in init lead to the same redraw. The button
 * handlers work from selectedType as well. The labels and buttons must exist before the first
 * selection, so init builds the three columns first.
 */
#include "ui/army/BarrackPanel.h"

#include <cstdio>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Army.h"
#include "dal/Building.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ArmyInfo.h"
#include "entities/BuildingTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/ArmyAvatar.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/SpriteLoad.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "ui/army/ArmyStrip.h"
#include "ui/army/ArmyTypeArt.h"
#include "ui/army/TransferWindow.h"
#include "ui/army/UpgradeWindow.h"
#include "ui/army/barrack/ArmyItem.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace ui::army {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";
const engine::Rgb kCaption{207, 157, 98};
const engine::Rgb kGold{255, 203, 90};
const engine::Rgb kRed{255, 0, 0};
const engine::Rgb kBlue{15, 120, 200};
const engine::Rgb kLevelColour{255, 163, 0};
constexpr float kTipWidth = 300;
constexpr float kTipLeft = -150;

// The result holds at most 63 characters and snprintf cuts off the rest. The longest format used
// here, the nature icon path, needs 35 at most with an int filled in.
std::string numbered(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

engine::Sprite* placed(engine::Node* parent, const char* name, float x, float y) {
    engine::Sprite* sprite = fixedSprite(name);
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

Button* imageButton(const char* normal, const char* pressed, const Button::Handler& handler) {
    return Button::create(fixedSprite(normal), fixedSprite(pressed), handler);
}

// An icon that findSprite cannot supply leaves the button's current image in place.
void setButtonImage(Button* button, const std::string& name) {
    if (engine::Sprite* image = findSprite(name)) button->setNormalImage(image);
}

// The width of 310 makes long text wrap, while the height of 0 leaves it open; callers read the
// resulting height from the label.
engine::Label* wrapped(const std::string& text) {
    return engine::Label::create(text, kBold, 16, engine::Size(310, 0), engine::TextHAlignment::Left);
}

// Labels stacked downwards from x = -150, 5 apart, centred on a node as high as the stack.
engine::Node* stackedTip(std::initializer_list<engine::Label*> labels) {
    // Each label adds its height and a gap of 5, and the last gap is taken off again. Labels of 20
    // and 30 give 20 + 5 + 30 = 55, so the first top edge is at 27.5, the second at 2.5 and the
    // last bottom edge at -27.5.
    float height = 0;
    for (engine::Label* label : labels) height += label->getContentSize().height + 5;
    height -= 5;
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(kTipWidth, height));
    float y = height / 2;
    for (engine::Label* label : labels) {
        // Anchored at the top left, so y is the label's upper edge and the next one follows from
        // its height alone.
        label->setAnchorPoint(engine::Point(0, 1));
        label->setPosition(kTipLeft, y);
        node->addChild(label);
        y -= label->getContentSize().height + 5;
    }
    return node;
}

engine::Label* coloured(const std::string& text, float size, const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create(text, kBold, size);
    label->setColor(colour);
    return label;
}

// The limit itself counts as reached: level 40 passes, level 39 does not.
bool levelAllowsNatures() { return dal::gCharacter->selfInfo.level >= BarrackPanel::kNatureLevel; }

void natureLevelToast() {
    TipText::showStandard(GameUtils::formatLocalized("army_nature_opt_tip", "d", BarrackPanel::kNatureLevel));
}

}  // namespace

BarrackPanel* BarrackPanel::create() { return engine::createAutoreleased<BarrackPanel>(); }

bool BarrackPanel::init() {
    if (!engine::Node::init()) return false;
    // The frames of both modules are registered before the columns are built, because the columns
    // ask for their sprites by name.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARMY);
    engine::Sprite* background = fixedSprite("ui/army/army_bg.png");
    addChild(background);
    buildLeft(background);
    buildCentre(background);
    buildRight(background);
    // The strip gets createItem as its factory, so the choice of item class stays with this panel.
    strip = ArmyStrip::create(ArmyStrip::ItemFactory(shared::bind(&BarrackPanel::createItem, this)));
    if (!strip) return false;
    addChild(strip);
    // The soul amount comes from the character, the level and nature from the army, so a change on
    // either side needs the same redraw.
    dal::gCharacter->infoUpdateEvent.attach(shared::bind_observer(&BarrackPanel::uiUpdate, this, observer));
    dal::gArmy->armyUpdateEvent.attach(shared::bind_observer(&BarrackPanel::uiUpdate, this, observer));
    dal::gArmy->armyNatureEvent.attach(shared::bind_observer(&BarrackPanel::uiUpdate, this, observer));
    // Needs the strip and the labels, since the first selection goes through onArmyItemClick just
    // as a tap does.
    selectInitialType();
    strip->scrollForLevel(dal::gCharacter->selfInfo.level);
    return true;
}

void BarrackPanel::buildLeft(engine::Sprite* background) {
    leftArea = placed(background, "ui/army/army_bg_left.png", 143, 179);
    const engine::Size area = leftArea->getContentSize();
    engine::Sprite* badge = placed(leftArea, "ui/army/army_level_bg.png", area.width / 2, area.height - 25);
    engine::Sprite* caption = placed(badge, "ui/army/army_level.png", 45, 16);
    caption->setAnchorPoint(engine::Point(0, 0.5f));
    levelLabel = leftLabel("", kBold, 26, kLevelColour);
    // The caption is anchored at its left edge, so its width tells where the number starts: a
    // caption 60 wide puts it at 45 + 60 + 5 = 110.
    levelLabel->setPosition(45 + caption->getContentSize().width + 5, 16);
    badge->addChild(levelLabel);
    // The sentry is a starting look that onArmyItemClick replaces. The result may be null, so
    // later uses test it.
    avatar = ArmyAvatar::createWithArmyTpl(entities::gTemplate->findArmy(entities::ARMY_SENTRY));
    if (avatar) {
        avatar->setPosition(area.width / 2, 100);
        leftArea->addChild(avatar);
    }
}

void BarrackPanel::buildCentre(engine::Sprite* background) {
    // With this anchor x = 310 marks the left edge of the heading, not its middle.
    placed(background, "ui/army/army_text_spell.png", 310, 330)->setAnchorPoint(engine::Point(0, 0.5f));
    engine::Sprite* spellSlot = placed(background, "ui/common/slot_bg.png", 385, 267);
    // The icon is a starting image; uiUpdate puts in the one for the selected type.
    spellButton = Button::create(fixedSprite("ui/army/icon_spell_4012.png"), nullptr,
                                 shared::bind(&BarrackPanel::onSpellClick, this));
    // The button is a child of the slot, so half the slot's size centres it there.
    spellButton->setPosition(spellSlot->getContentSize().width / 2, spellSlot->getContentSize().height / 2);
    spellButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    spellSlot->addChild(spellButton);
    spellName = leftLabel("", kBold, 18, kCaption);
    spellName->setPosition(385 + spellSlot->getContentSize().width / 2 + 20, 267);
    background->addChild(spellName);

    placed(background, "ui/army/army_text_nature.png", 310, 209)->setAnchorPoint(engine::Point(0, 0.5f));
    natureSlot = placed(background, "ui/common/slot_bg.png", 385, 146);
    natureButton = Button::create(fixedSprite("ui/army/icon_nature_1.png"), nullptr,
                                  shared::bind(&BarrackPanel::onNatureClick, this));
    natureButton->setPosition(natureSlot->getContentSize().width / 2, natureSlot->getContentSize().height / 2);
    natureButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // As a child of natureSlot the button disappears with it, so uiUpdate hides the slot and needs
    // no separate call for the button.
    natureSlot->addChild(natureButton);
    natureName = leftLabel("", kBold, 18, kCaption);
    natureName->setPosition(385 + natureSlot->getContentSize().width / 2 + 20, 146);
    background->addChild(natureName);
    natureTip = leftLabel(GameUtils::formatLocalized("army_nature_open_tip", "d", 10), kBold, 18, kRed);
    // The tip starts 20 to the left of the slot's left edge, the name 20 to the right of its right
    // edge. For a slot 80 wide that is 325 and 445. The tip may cover the slot's area because
    // uiUpdate shows one or the other.
    natureTip->setPosition(385 - natureSlot->getContentSize().width / 2 - 20, 146);
    background->addChild(natureTip);

    transferButton = imageButton("ui/army/army_nature_transfer_n.png", "ui/army/army_nature_transfer_p.png",
                                 shared::bind(&BarrackPanel::onTransferClick, this));
    transferButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    transferButton->setPosition(386, 58);
    background->addChild(transferButton);
    natureUpgradeButton = imageButton("ui/army/army_nature_upgrade_n.png", "ui/army/army_nature_upgrade_p.png",
                                      shared::bind(&BarrackPanel::onNatureUpgradeClick, this));
    natureUpgradeButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    natureUpgradeButton->setPosition(517, 58);
    background->addChild(natureUpgradeButton);
}

void BarrackPanel::buildRight(engine::Sprite* background) {
    // The rows step down by 29, to 326, 297, 268 and 239, with text keys ending in 1 to 4. The
    // loop leaves y at 210, which becomes the height of the cost heading.
    float y = 326;
    for (size_t row = 0; row < statTitles.size(); ++row, y -= 29) {
        const std::string key = "army_right_text" + std::to_string(row + 1);
        statTitles[row] = leftLabel(GameUtils::getLocalizedString(key.c_str()), kBold, 18, kCaption);
        statTitles[row]->setPosition(665, y);
        background->addChild(statTitles[row]);
        // No position is set yet, since it depends on the width of the title; showStats sets it
        // together with the text.
        statValues[row] = leftLabel("", kBold, 18, engine::colours::white);
        background->addChild(statValues[row]);
    }
    const float costY = y;
    // With costY at 210 this is 142. The amounts stand 29 below their headings, at 181 and 113,
    // and the upgrade button ends up at 54.
    const float soulY = costY - 68;
    // Each tuple carries the address of a member label, so one loop body can fill both costLabel
    // and soulLabel.
    for (auto [key, titleY, value] : {std::tuple{"army_right_text5", costY, &costLabel},
                                      std::tuple{"army_right_text6", soulY, &soulLabel}}) {
        engine::Label* title = leftLabel(GameUtils::getLocalizedString(key), kBold, 20, engine::colours::white);
        title->setPosition(665, titleY);
        background->addChild(title);
        *value = leftLabel("", kBold, 26, kGold);
        (*value)->setPosition(765, titleY - 29);
        background->addChild(*value);
    }
    upgradeButton = imageButton("ui/army/army_btn_upgrade_n.png", "ui/army/army_btn_upgrade_p.png",
                                shared::bind(&BarrackPanel::onUpgradeClick, this));
    upgradeButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    upgradeButton->setPosition(665 + 98, soulY - 88);
    background->addChild(upgradeButton);
}

engine::Node* BarrackPanel::createItem(entities::ArmyType type) {
    return barrack::ArmyItem::create(type, barrack::ArmyItem::Handler(shared::bind(&BarrackPanel::onArmyItemClick, this)));
}

void BarrackPanel::selectInitialType() {
    // The sentry is the fallback for when no item in the strip matches the formation.
    barrack::ArmyItem* chosen = getArmyItemByType(entities::ARMY_SENTRY);
    const auto& formation = dal::gArmy->formation;
    for (engine::Node* node : strip->getItems()) {
        const auto type = static_cast<std::uint32_t>(node->getTag());
        // Places 0 and 2 are the ones the formation tab fills. If two items match, the later one
        // in the strip is chosen.
        if (type == formation[0] || type == formation[2]) chosen = static_cast<barrack::ArmyItem*>(node);
    }
    // A locked item is refused there, and selectedType then keeps its initial value.
    if (chosen) onArmyItemClick(chosen);
}

barrack::ArmyItem* BarrackPanel::getArmyItemByType(entities::ArmyType type) const {
    // Relies on the strip's items being tagged with their army type, as selectInitialType does
    // too.
    return static_cast<barrack::ArmyItem*>(strip->getContainer()->getChildByTag(static_cast<int>(type)));
}

void BarrackPanel::onArmyItemClick(barrack::ArmyItem* item) {
    if (item->isLocked()) return;
    const entities::ArmyType type = item->getArmyType();
    // For these two types a true result from checkModAndOpen ends the click before anything is
    // stored, so the earlier selection and its display stay.
    if ((type == entities::ARMY_DYSWZ || type == entities::ARMY_MDS) &&
        updateresource::UpdateResourceWindow::checkModAndOpen("res30-70")) {
        return;
    }
    selectedType = type;
    if (avatar) avatar->updateWithArmyTpl(entities::gTemplate->findArmy(type));
    for (engine::Node* node : strip->getItems()) {
        auto* other = static_cast<barrack::ArmyItem*>(node);
        // Disabling the chosen item's button and enabling the others keeps a second tap on it from
        // repeating the selection.
        other->getButton()->setEnabled(other != item);
    }
    // The redraw comes before the event, so listeners find both selectedType and the labels up to
    // date.
    uiUpdate();
    armySelected.trigger();
}

void BarrackPanel::uiUpdate() {
    // Without army data for the type the panel stays as it was last drawn.
    const entities::ArmyInfo* army = art::findArmy(selectedType);
    if (!army) return;
    // Nature 0 means that the army has none: the slot, the name and the two nature buttons then
    // give way to the tip.
    const bool hasNature = army->nature != 0;
    natureSlot->setVisible(hasNature);
    natureName->setVisible(hasNature);
    transferButton->setVisible(hasNature);
    natureUpgradeButton->setVisible(hasNature);
    natureTip->setVisible(!hasNature);
    if (const entities::ArmyTpl* tpl = entities::gTemplate->findArmy(selectedType)) {
        // A table of exactly two entries supplies the icon number from its second one; other sizes
        // fall back to 4012. With {1, 4003} the image is icon_spell_4003.png.
        const int spell = tpl->spellTab.size() == 2 ? tpl->spellTab[1] : 4012;
        setButtonImage(spellButton, numbered("ui/army/icon_spell_%d.png", spell));
        spellName->setText(tpl->spellName);
        if (hasNature) {
            setButtonImage(natureButton, numbered("ui/army/icon_nature_%d.png", static_cast<int>(army->nature)));
            natureName->setText(entities::getNameFromEnum(army->nature));
        }
    }
    showStats(*army);
}

void BarrackPanel::showStats(const entities::ArmyInfo& army) {
    // The record of the current level supplies the stats and also the price of moving to the next
    // level.
    const entities::ArmyLevelTpl* record = entities::gTemplate->findArmyLevel(selectedType, army.level);
    if (!record) return;
    levelLabel->setText(numbered("%d", record->level));
    // One attack value is shown: the physical one if it is not zero, otherwise the magic one, with
    // the title switched to match.
    const bool physical = record->attackPhysic != 0;
    statTitles[0]->setText(GameUtils::getLocalizedString(physical ? "army_right_text1" : "army_right_text0"));
    // The order must match the titles of rows 0 to 3, because values and titles are paired by
    // index.
    const int values[] = {physical ? record->attackPhysic : record->attackMagic, record->defencePhysic,
                          record->defenceMagic, record->hp};
    for (size_t row = 0; row < statValues.size(); ++row) {
        statValues[row]->setText(numbered("%d", values[row]));
        // Must follow the title text, since the width of row 0 changes with it. A title 80 wide at
        // x = 665 puts its value at 750.
        statValues[row]->setPosition(statTitles[row]->getPositionX() + statTitles[row]->getContentSize().width + 5,
                                     statTitles[row]->getPositionY());
    }
    const std::uint32_t soul = dal::gCharacter->wallet.soul;
    // A record one level higher means that an upgrade exists. Soul equal to the cost is enough: at
    // a cost of 500, 499 is shown in red and 500 in gold.
    if (entities::gTemplate->findArmyLevel(selectedType, army.level + 1)) {
        costLabel->setText(std::to_string(record->cost));
        soulLabel->setColor(soul < record->cost ? kRed : kGold);
    } else {
        costLabel->setText(GameUtils::getLocalizedString("army_max_level"));
    }
    soulLabel->setText(std::to_string(soul));
}

void BarrackPanel::onSpellClick(engine::Object*) {
    playClickSound();
    const entities::ArmyTpl* tpl = entities::gTemplate->findArmy(selectedType);
    if (!tpl) return;
    // The cast gives getNameFromEnum the enum type by which it finds the name.
    const auto attack = static_cast<entities::SpellAttackType>(tpl->spellAttackType);
    engine::Node* tip = stackedTip({coloured(tpl->spellName, 20, kBlue),
                                    coloured(entities::getNameFromEnum(attack), 16, kGold),
                                    coloured(GameUtils::getLocalizedString("army_spell_desc"), 16, kCaption),
                                    wrapped(tpl->spellDescription)});
    TipInfo::show(spellButton, tip, false, true);
}

void BarrackPanel::onNatureClick(engine::Object*) {
    playClickSound();
    const entities::ArmyInfo* army = art::findArmy(selectedType);
    if (!army) return;
    engine::Node* tip = engine::Node::create();
    engine::Label* name = coloured(entities::getNameFromEnum(army->nature), 20, kBlue);
    engine::Label* heading = coloured(GameUtils::getLocalizedString("army_nature_desc"), 16, kCaption);
    // Tracks the bottom label, from which the height is worked out; it stays the heading when no
    // nature template is found.
    engine::Label* lowest = heading;
    for (auto [label, y] : {std::pair{name, 50.0f}, std::pair{heading, 22.0f}}) {
        label->setAnchorPoint(engine::Point(0, 1));
        label->setPosition(kTipLeft, y);
        tip->addChild(label);
    }
    if (const entities::ArmyNatureTpl* nature = entities::gTemplate->findArmyNature(army->nature, dal::gArmy->natureLevel)) {
        lowest = wrapped(nature->description);
        lowest->setAnchorPoint(engine::Point(0, 1));
        lowest->setPosition(kTipLeft, -2);
        tip->addChild(lowest);
    }
    // Measures from the top of the name at 50 to the bottom of the lowest label. A description 40
    // high at -2 gives 50 + 2 + 40 = 92; a heading 20 high at 22 gives 50 - 22 + 20 = 48.
    const float height = 50 - lowest->getPositionY() + lowest->getContentSize().height;
    tip->setContentSize(engine::Size(kTipWidth, height));
    TipInfo::show(natureButton, tip, false, true);
}

void BarrackPanel::onTransferClick(engine::Object*) {
    playClickSound();
    // The level is tested on the tap, so a player below it still sees the button and learns the
    // required level from the toast.
    if (levelAllowsNatures()) TransferWindow::open(selectedType);
    else natureLevelToast();
}

void BarrackPanel::onNatureUpgradeClick(engine::Object*) {
    playClickSound();
    if (levelAllowsNatures()) UpgradeWindow::open(selectedType);
    else natureLevelToast();
}

void BarrackPanel::onUpgradeClick(engine::Object*) {
    playClickSound();
    const entities::ArmyInfo* army = art::findArmy(selectedType);
    // Without army data there is no level to look up, so the record stays null and the tap ends
    // below.
    const entities::ArmyLevelTpl* record = army ? entities::gTemplate->findArmyLevel(selectedType, army->level) : nullptr;
    if (!record) return;
    const entities::ArmyLevelTpl* next = entities::gTemplate->findArmyLevel(selectedType, army->level + 1);
    const entities::BuildingTpl* barrack = dal::gBuilding->findBuilding(art::kBarrack);
    // The refusals are tested in a fixed order and one toast is shown at most: top level, barrack
    // level, then soul. The test for next must come first, because the barrack test reads its
    // level.
    if (!next) {
        TipText::showStandard(GameUtils::getLocalizedString("army_max_level"));
    } else if (barrack && barrack->level < next->level) {
        // With the next record at level 13, a barrack at 12 is refused and the toast names 13; a
        // barrack at 13 passes.
        TipText::showStandard(GameUtils::formatLocalized("army_need_barrack_level", "d", static_cast<int>(next->level)));
    } else if (dal::gCharacter->wallet.soul < record->cost) {
        TipText::showStandard(GameUtils::getLocalizedString("soul_not_enough"));
    } else {
        // The effect starts right after this call without looking at its outcome. Nothing is
        // redrawn here; that is left to uiUpdate when an attached event fires.
        dal::gArmy->upgrade(selectedType);
        engine::Sprite* effect = animatedSprite("effect/ui/bzsj.animate.plist", "effect/ui/bzsj", false);
        // The effect is decoration: if it cannot be loaded, the upgrade call has already been
        // made.
        if (effect) {
            effect->setPosition(leftArea->getContentSize().width / 2, leftArea->getContentSize().height / 2);
            leftArea->addChild(effect);
        }
    }
}

}  // namespace ui::army
