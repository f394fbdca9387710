/*
 * Builds one block of a skill tip from labels and stacks them downwards from the block's top-left
 * origin. init creates the labels, most with empty text, and leaves placing them to setName, which
 * measures the texts it has just set and works out each offset from the heights above. The block
 * therefore has no usable layout or content size until setName has run, and a later call with
 * other values lays it out again.
 */
#include "ui/spell/SpellTipItem.h"

#include "GameUtils.h"
#include "engine/Label.h"

namespace ui::spell {

namespace {

const engine::Rgb kNameColour{10, 255, 255};
const engine::Rgb kHeading{255, 248, 132};
// Content width reported for the block whatever the texts measure; the description wraps a little
// earlier, at 265.
constexpr float kWidth = 280;
constexpr float kExtraSpace = 16;

}  // namespace

SpellTipItem* SpellTipItem::create(bool extraSpace) { return engine::createAutoreleased<SpellTipItem>(extraSpace); }

engine::Label* SpellTipItem::getLabel(const std::string& text, float size, const engine::Rgb& colour,
                                      const engine::Size& box) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue-Bold", size, box, engine::TextHAlignment::Left,
                                                 engine::TextVAlignment::Top);
    // With the anchor at the top left, a label's y is the negative of its distance from the
    // block's top.
    label->setAnchorPoint(engine::Point(0, 1));
    label->setColor(colour);
    return label;
}

bool SpellTipItem::init(bool space) {
    if (!engine::Sprite::init()) return false;
    setAnchorPoint(engine::Point(0, 0));
    extraSpace = space;
    nameLabel = getLabel("", 20, kNameColour);
    addChild(nameLabel);
    levelLabel = getLabel("", 20, kNameColour);
    addChild(levelLabel);
    // Cool-down and anger labels share this parent so that setName can hide all four with one
    // call.
    rows = engine::Node::create();
    addChild(rows);
    cooldownTitle = getLabel(GameUtils::getLocalizedString("skill_tip_cd"), 16, kHeading);
    cooldownValue = getLabel("", 16, engine::colours::white);
    angerTitle = getLabel(GameUtils::getLocalizedString("skill_tip_anger_consume"), 16, kHeading);
    angerValue = getLabel("", 16, engine::colours::white);
    for (engine::Label* label : {cooldownTitle, cooldownValue, angerTitle, angerValue}) rows->addChild(label);
    descriptionTitle = getLabel(GameUtils::getLocalizedString("skill_tip_desciption"), 16, kHeading);
    addChild(descriptionTitle);
    descriptionText = getLabel("", 16, engine::colours::white, engine::Size(265, 0));
    addChild(descriptionText);
    return true;
}

// Stores the flag without moving anything; the gap appears or goes at the next setName.
void SpellTipItem::addSpace(bool space) { extraSpace = space; }

void SpellTipItem::setName(const std::string& name, int level, int cooldown, int anger, const std::string& description) {
    nameLabel->setText(name);
    // Needs the new name text already set, as the level follows 3 after its measured width.
    levelLabel->setPosition(nameLabel->getContentSize().width + 3, 0);
    const bool timed = cooldown >= 0;
    rows->setVisible(timed);
    if (level > 0) levelLabel->setText(GameUtils::formatLocalized("spell_level", "d", level));
    else if (level == 0) levelLabel->setText("");
    // d is the distance used up from the top. With a name 24 high, titles 19 high and no extra
    // space it starts at 27; the cool-down row goes to -27, the anger row to -49, d grows by 42 to
    // 69, the description title lands at -72 and its text at -93.
    float d = nameLabel->getContentSize().height + 3 + (extraSpace ? kExtraSpace : 0);
    if (timed) {
        // Integer division drops the fraction: 1500 is shown as 1.
        cooldownValue->setText(GameUtils::formatLocalized("skill_tip_second", "d", cooldown / 1000));
        angerValue->setText(std::to_string(anger));
        const float row = cooldownTitle->getContentSize().height + 3;
        cooldownTitle->setPosition(0, -d);
        cooldownValue->setPosition(cooldownTitle->getContentSize().width + 10, -d);
        angerTitle->setPosition(0, -(d + row));
        angerValue->setPosition(angerTitle->getContentSize().width + 10, -(d + row));
        d += 2 * (cooldownTitle->getContentSize().height + 2);
    }
    descriptionTitle->setPosition(0, -(d + 3));
    descriptionText->setText(description);
    const float textTop = d + 3 + descriptionTitle->getContentSize().height + 2;
    descriptionText->setPosition(0, -textTop);
    setContentSize(engine::Size(kWidth, textTop + descriptionText->getContentSize().height + 3));
}

}  // namespace ui::spell
