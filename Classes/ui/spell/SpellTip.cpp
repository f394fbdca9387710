/*
 * Lays out the tip for one skill: its current level, then the next level with an upgrade button,
 * the unmet conditions or a closing note. init creates the lasting nodes once, and setSkillId
 * hides, refills and repositions them for each skill. Whatever varies per skill goes under lower,
 * which is emptied every time. A click on the upgrade button runs the action stored by
 * initSpellTip and then removes the tip's parent.
 */
#include "ui/spell/SpellTip.h"

#include <algorithm>

#include "GameUtils.h"
#include "dal/Novice.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/SpellTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Scale9Button.h"
#include "ui/SpriteLoad.h"
#include "ui/spell/SpellTipItem.h"

namespace ui::spell {

namespace {

const engine::Rgb kTagColour{253, 255, 0};
const engine::Rgb kNoteColour{250, 166, 6};
const engine::Rgb kNextColour{255, 159, 9};
const engine::Rgb kHeading{255, 248, 132};
const engine::Rgb kRed{255, 0, 0};
const engine::Size kTipLabel(160, 20);
constexpr std::uint16_t kWidth = 300;
constexpr float kMinHeight = 120;

std::string bracketed(const char* text) { return std::string("[") + text + "]"; }

}  // namespace

SpellTip* SpellTip::create() { return engine::createAutoreleased<SpellTip>(); }

bool SpellTip::init() {
    if (!engine::Layer::init()) return false;
    content = engine::Node::create();
    addChild(content);
    tagLabel = SpellTipItem::getLabel("", 16, kTagColour);
    tagLabel->setPosition(0, -20);
    content->addChild(tagLabel);
    noteLabel = SpellTipItem::getLabel(GameUtils::getLocalizedString("skill_tip_cd"), 16, kNoteColour, kTipLabel);
    content->addChild(noteLabel);
    separator = fixedSprite("ui/spell/skill_bg_line.png");
    separator->setScaleX(26);
    // Anchored at its lower left corner, the line stretches only to the right when scaled.
    separator->setAnchorPoint(engine::Point(0, 0));
    content->addChild(separator);
    width = kWidth;
    nextHeading = SpellTipItem::getLabel(GameUtils::getLocalizedString("skill_tip_next_level"), 18, kNextColour, kTipLabel);
    content->addChild(nextHeading);
    currentItem = SpellTipItem::create(true);
    nextItem = SpellTipItem::create(false);
    content->addChild(currentItem);
    content->addChild(nextItem);
    lower = engine::Node::create();
    // Everything setCondition places sits 20 higher than its own coordinates say, because of this
    // offset.
    lower->setPosition(0, 20);
    content->addChild(lower);
    return true;
}

void SpellTip::onEnter() {
    engine::Layer::onEnter();
    // The check runs 0.05 seconds later and passes on upgradeButton, so setSkillId must have built
    // the button by then; otherwise the event carries null.
    if (dal::gNovice && dal::gNovice->step == kTutorialStep) scheduleOnce(&SpellTip::checkNovice, 0.05f);
}

void SpellTip::initSpellTip(const shared::function<void()>& action) { upgradeAction = action; }

void SpellTip::fillItem(SpellTipItem* item, const entities::SpellTpl& spell, int level) {
    // A passive skill passes -1 in place of a cooldown.
    item->setName(spell.name, level, spell.passive ? -1 : spell.cooldown, spell.manaCost, spell.description);
}

// Rebuilds the layout for a skill. y grows downwards from the top and nodes are placed at -y. With
// canAdd, the next level and an upgrade button appear, or the note if no next level exists.
// Without it, a learned skill shows the next level's conditions and an unlearned one its own. An
// unknown id leaves a tip of 300 x 120.
void SpellTip::setSkillId(std::uint16_t id, bool canAdd, bool learned) {
    lower->removeAllChildren();
    // The button was a child of lower and went with the other children, so the old pointer must
    // not be kept.
    upgradeButton = nullptr;
    // An earlier skill with a wide tag may have enlarged the width, so it starts again from the
    // default.
    width = kWidth;
    hasNext = 1;
    for (engine::Node* part : std::initializer_list<engine::Node*>{separator, nextHeading, nextItem, noteLabel}) {
        part->setVisible(false);
    }
    const entities::SpellTpl* spell = entities::gTemplate->findSpell(id);
    float height = kMinHeight;
    if (spell) {
        // A skill at level 3 that is learned or can be added looks up level 4 of its group.
        // Otherwise the lookup uses the skill's own level, so hasNext is not cleared merely
        // because a higher level is absent.
        const int nextLevel = canAdd || learned ? spell->level + 1 : spell->level;
        const entities::SpellTpl* next =
            entities::gTemplate->findSpell(static_cast<std::uint32_t>(spell->groupId), static_cast<std::uint32_t>(nextLevel));
        if (!next) hasNext = 0;
        if (spell->passive) {
            tagLabel->setText(bracketed(GameUtils::getLocalizedString("skill_tip_passive")));
            tagLabel->setPosition(200, 0);
        } else {
            const auto attack = static_cast<entities::SpellAttackType>(spell->attackType);
            tagLabel->setText(bracketed(entities::getNameFromEnum(attack)));
            tagLabel->setPosition(spell->groupId == 210 || spell->groupId == 211 ? 185 : 200, 0);
        }
        // The tip grows only for a wide tag: a tag of 320 gives 325, while one of 100 leaves 300.
        width = static_cast<std::uint16_t>(std::max<float>(width, tagLabel->getContentSize().width + 5));
        currentItem->addSpace(!spell->passive);
        fillItem(currentItem, *spell, canAdd ? spell->level : 0);
        float y = currentItem->getContentSize().height + 5;
        float result = y;
        if (!canAdd) {
            // A learned skill without a next level also takes the second call; hasNext is 0 then,
            // so setCondition writes the maximum-level line instead of conditions.
            result = learned && next ? setCondition(false, *next, y + 10, 3) : setCondition(false, *spell, y, 3);
        } else if (next) {
            separator->setVisible(true);
            separator->setPosition(0, -(y + 20));
            y += 20 + separator->getContentSize().height + 3;
            nextHeading->setVisible(true);
            nextHeading->setPosition(0, -y);
            y += nextHeading->getContentSize().height + 3;
            nextItem->setVisible(true);
            nextItem->setPosition(0, -y);
            fillItem(nextItem, *next, next->level);
            y += nextItem->getContentSize().height;
            result = setCondition(true, *next, y, 3) + 15;
        } else {
            noteLabel->setVisible(true);
            noteLabel->setPosition(0, -y);
            result = y + noteLabel->getContentSize().height + 3;
        }
        // The 70 makes up for the 60 that setCondition subtracts. With y at 200, the upgrade
        // branch gets 140 + 15 + 70 = 225, and the plain conditions branch gets 210.
        height = std::max(result + 70, kMinHeight);
    }
    setContentSize(engine::Size(width, height));
    // Puts the content's origin near the top left corner of a tip centred on its own position: a
    // 300 x 200 tip gives (-150, 95).
    content->setPosition(-width / 2.0f, height / 2 - 5);
}

// Fills lower with one of three things: the upgrade button when met, the maximum-level line when
// hasNext is 0, or the list of conditions. It returns the y it reached less 60, which setSkillId
// adds back when it sets the height.
float SpellTip::setCondition(bool met, const entities::SpellTpl& spell, float y, float gap) {
    engine::Label* heading = SpellTipItem::getLabel(GameUtils::getLocalizedString("skill_tip_condition"), 16, kHeading, kTipLabel);
    lower->addChild(heading);
    if (met) {
        heading->setVisible(false);
        upgradeButton = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_upgrade"),
                                             shared::bind(&SpellTip::btnLevelClickFun, this), SCALE9_BUTTON_NORMAL);
        upgradeButton->setPosition(width / 2.0f, -y - upgradeButton->getContentSize().height / 2);
        lower->addChild(upgradeButton);
        return y - 60;
    }
    if (!hasNext) {
        heading->setVisible(false);
        engine::Label* last = SpellTipItem::getLabel(GameUtils::getLocalizedString("skill_tip_max_level"), 16, kRed, kTipLabel);
        last->setPosition(0, -(y + 20));
        lower->addChild(last);
        return y - 60;
    }
    size_t listed = 0;
    for (int needed : spell.neededSpells) {
        // Zero marks an unused entry. An id without a spell in the table adds no line but still
        // counts in listed.
        if (needed == 0) continue;
        ++listed;
        const entities::SpellTpl* other = entities::gTemplate->findSpell(static_cast<std::uint16_t>(needed));
        if (!other) continue;
        y += gap;
        const std::string text = other->name + GameUtils::formatLocalized("spell_level", "d", other->level);
        engine::Label* line = SpellTipItem::getLabel(text, 16, kRed, kTipLabel);
        line->setPosition(93, -(y + 37));
        lower->addChild(line);
    }
    heading->setPosition(0, -y);
    y += heading->getContentSize().height + gap;
    engine::Label* level = SpellTipItem::getLabel(
        GameUtils::formatLocalized("skill_tip_needed_level", "d", static_cast<int>(spell.needLevel)), 16, kRed, kTipLabel);
    level->setPosition(93, -(y + 15));
    lower->addChild(level);
    // Final place of the heading, now that y includes its height; with two or more listed skills
    // it sits 6 higher, so y 150 gives -144 instead of -150.
    heading->setPosition(0, listed >= 2 ? 6 - y : -y);
    return y - 60;
}

void SpellTip::btnLevelClickFun(engine::Object*) {
    if (upgradeAction) upgradeAction();
    // Comes last because removing the parent takes this tip with it, so no member may be used
    // afterwards.
    if (engine::Node* bubble = getParent()) bubble->removeFromParent();
}

void SpellTip::checkNovice(float) {
    // The mark becomes 1 only when the guide flag is set and the event is about to be sent.
    noviceMark = 0;
    if (!dal::gNovice->guideTargetFlag) return;
    noviceMark = 1;
    dal::gNovice->tipNoviceEvent.trigger(upgradeButton);
}

}  // namespace ui::spell
