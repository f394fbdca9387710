/*
 * Holds one skill's data and draws it as a tree cell or a bar icon. initSpellGred must run first,
 * because initBar and initPane choose the picture from iconNumber, and initPane also reads
 * passive. After that the setters swap the icon or toggle the marks, and they tolerate parts that
 * a bar icon never builds. flyToBar animates the node and writes the skill into the spell bar only
 * on arrival.
 */
#include "ui/spell/SpellGred.h"

#include <cstdio>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Spell.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/SkillItemTpl.h"
#include "entities/SpellTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/SpriteLoad.h"

namespace ui::spell {

namespace {

constexpr float kFlySeconds = 0.6f;
const engine::Rgb kLevelColour{255, 200, 94};

std::string iconFile(std::uint32_t number) {
    // The longest name, with a ten-digit number, takes 28 characters plus the terminator, so 48
    // bytes suffice.
    char name[48];
    std::snprintf(name, sizeof name, "ui/spell/icon/%u.png", static_cast<unsigned>(number));
    return name;
}

}  // namespace

SpellGred* SpellGred::create() { return engine::createAutoreleased<SpellGred>(); }

bool SpellGred::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size());
    return true;
}

// Fills the fields in two stages, and a failed lookup stops at that point: without a skill entry
// only the two ids are set, and without a spell the total level and grid id are set as well.
// iconNumber is the spell's group id, so spells of one group share a picture.
void SpellGred::initSpellGred(std::uint16_t id) {
    shownId = id;
    firstId = id;
    const auto profession = static_cast<std::uint8_t>(dal::gCharacter->selfInfo.profession);
    const entities::SkillItemTpl* entry = entities::gTemplate->findSkill(profession, id);
    if (!entry) return;
    totalLevel = entry->totalLevel;
    gridId = entry->gridId;
    const entities::SpellTpl* spell = entities::gTemplate->findSpell(id);
    if (!spell) return;
    passive = spell->passive ? 1 : 0;
    needSpells.assign(spell->neededSpells.begin(), spell->neededSpells.end());
    needLevel = spell->needLevel;
    iconNumber = static_cast<std::uint32_t>(spell->groupId);
}

void SpellGred::initBar() {
    icon = findSprite(iconFile(iconNumber));
    // Without a picture the cell stays empty and keeps the zero size given in init.
    if (!icon) return;
    addChild(icon);
    setContentSize(icon->getContentSize());
}

void SpellGred::initPane() {
    icon = findSprite(iconFile(iconNumber));
    slotBackground = fixedSprite("ui/common/spell_slot_bg.png");
    addChild(slotBackground);
    setContentSize(slotBackground->getContentSize());
    // The slot background stands in for a missing icon, so the marks below still get sensible
    // offsets. A 60 x 60 icon puts the level background at (19, 12) and the plus at (13, 11).
    const engine::Size iconSize = icon ? icon->getContentSize() : slotBackground->getContentSize();
    if (icon) addChild(icon);
    levelBackground = fixedSprite("ui/spell/skill_level_bg.png");
    levelBackground->setPosition(iconSize.width / 2 - 11, iconSize.height / 2 - 18);
    levelBackground->setVisible(false);
    // Order 2 keeps the marks above the icon at the default order and the rank frame at 1, even
    // after replaceIcon adds a new icon later.
    addChild(levelBackground, 2);
    levelLabel = engine::Label::create("0/0", "HelveticaNeue-Bold", 16);
    levelLabel->setColor(kLevelColour);
    levelLabel->setPosition(levelBackground->getContentSize().width / 2, levelBackground->getContentSize().height / 2);
    levelBackground->addChild(levelLabel);
    if (passive == 1) {
        engine::Sprite* mark = fixedSprite("ui/spell/passive.png");
        mark->setPosition(-5, 25);
        addChild(mark, 2);
    }
    plus = fixedSprite("ui/spell/skill_plus.png");
    plus->setPosition(iconSize.width / 2 - 17, iconSize.height / 2 - 19);
    plus->setVisible(false);
    addChild(plus, 2);
}

bool SpellGred::hasRankFrame() const {
    switch (iconNumber) {
        case 110: case 111: case 210: case 211: case 310: case 311: return true;
        default: return false;
    }
}

// Loads the new icon before removing the old one, so a missing picture leaves the current icon in
// place. The rank frame is rebuilt as well, so that its grey state matches; if its sprite can't be
// loaded, the pointer ends up null and the next call has nothing to remove.
void SpellGred::replaceIcon(bool grey) {
    engine::Sprite* fresh = findSprite(iconFile(iconNumber));
    if (fresh) {
        if (grey) GameUtils::spriteBecomeGray(fresh);
        if (icon) icon->removeFromParent();
        icon = fresh;
        addChild(icon);
    }
    if (!hasRankFrame()) return;
    if (rankFrame) rankFrame->removeFromParent();
    rankFrame = findSprite("ui/spell/skill_s.png");
    if (!rankFrame) return;
    if (grey) GameUtils::spriteBecomeGray(rankFrame);
    rankFrame->setPosition(-25, 25);
    addChild(rankFrame, 1);
}

void SpellGred::setIconWithLearn(std::uint16_t id) {
    // Only the shown id changes; firstId and iconNumber stay as initSpellGred set them, so the
    // picture keeps its number.
    shownId = id;
    replaceIcon(false);
}

void SpellGred::setIconWIthUpdate() { replaceIcon(true); }

void SpellGred::setVisibleWithPlus(bool visible) {
    if (plus) plus->setVisible(visible);
}

void SpellGred::setVisibleWithLevel(bool visible) {
    if (levelBackground) levelBackground->setVisible(visible);
}

void SpellGred::setLevelValue() {
    if (!levelLabel) return;
    char text[24];
    // Two 16-bit values need at most 11 characters, as in "65535/65535", so the buffer can't
    // truncate them.
    std::snprintf(text, sizeof text, "%u/%u", static_cast<unsigned>(currentLevel), static_cast<unsigned>(totalLevel));
    levelLabel->setText(text);
}

// Measures the icon and not the content size, which in a pane is that of the slot background. A 60
// x 60 icon in a cell scaled by 0.5 gives a 30 x 30 box around the icon's centre.
engine::Rect SpellGred::getBoundingBox() const {
    if (!icon) return engine::Rect();
    const engine::Size size = icon->getContentSize();
    const float w = size.width * icon->getScaleX() * getScaleX();
    const float h = size.height * icon->getScaleY() * getScaleY();
    const engine::Point centre = getPosition() + icon->getPosition();
    return engine::Rect(centre.x - w / 2, centre.y - h / 2, w, h);
}

void SpellGred::flyToBar(std::uint8_t slot, const engine::Point& place) {
    // The slot is stored because onFlyEnd takes no arguments and runs only after the 0.6 second
    // move. The place is in the parent's coordinates, as for any move of this node.
    barSlot = slot;
    runAction(engine::Sequence::create(engine::MoveTo::create(kFlySeconds, place),
                                       engine::CallFunction::create(this, &SpellGred::onFlyEnd)));
}

void SpellGred::onFlyEnd() {
    dal::gSpell->spellBarSet(barSlot, shownId);
    setVisible(false);
}

}  // namespace ui::spell
