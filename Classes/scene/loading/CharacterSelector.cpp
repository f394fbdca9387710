/*
 * Builds one profession's pair of figures and moves the pair between three places on an ellipse.
 * Construction assembles the sprites and two holders, one per gender; rotatePosition then changes
 * the slot and starts the matching colour, position and size changes. Those helpers share the
 * slot, which decides brightness and scale, and the animated flag, which decides whether a change
 * takes time or happens at once. Choosing a figure goes the other way: a tap is tested against the
 * holders and reported through selectionEvent, while the highlight changes only when the gender
 * setters are called.
 */
#include "scene/loading/CharacterSelector.h"

#include <cmath>
#include <string>

#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "ui/ClickSound.h"
#include "ui/itemeffect/FxAlphaTo.h"
#include "ui/itemeffect/TuoyuanTo.h"

namespace scene::loading {

namespace {

constexpr float kHolderWidth = 140;
constexpr float kGap = 30;
const engine::Point kCentre{0, -160};
constexpr float kSemiAxisX = 380;
constexpr float kSemiAxisY = 40;
constexpr float kPi = 3.14159265358979f;

struct ProfessionArt {
    const char* maleShine;
    const char* femaleShine;
    const char* name;
    const char* introduction;
    engine::Point maleOffset;
    engine::Point femaleOffset;
};

// The offsets are subtracted in makeButton, so larger values push the art further left and down. A
// profession without a case of its own gets the warrior's shines and texts, though its figures are
// still looked up by its own number.
ProfessionArt artOf(entities::ProfessionType profession) {
    switch (profession) {
        case entities::PROFESSION_WARRIOR:
            return {"male_warrior_shine.png", "female_warrior_shine.png", "warrior.png", "warrior_introduce.png", {110, 20}, {20, 15}};
        case entities::PROFESSION_MAGE:
            return {"male_mage_shine.png", "female_mage_shine.png", "mage.png", "mage_introduce.png", {200, 10}, {130, 10}};
        case entities::PROFESSION_ARCHER:
            return {"male_archer_shine.png", "female_archer_shine.png", "archer.png", "archer_introduce.png", {135, 10}, {35, 10}};
        default:
            return {"male_warrior_shine.png", "female_warrior_shine.png", "warrior.png", "warrior_introduce.png", {110, 10}, {20, 10}};
    }
}

// Falls back to an empty sprite when the image cannot be created, so callers can use the result
// without a null check.
engine::Sprite* art(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::create("scene/registerCharacter/" + name);
    return sprite ? sprite : engine::Sprite::create();
}

// The file name joins the profession's number and the gender, 1 for male and 0 for female: number
// 2 and male give profession_2_1.png.
engine::Sprite* figure(entities::ProfessionType profession, int gender) {
    return art("profession_" + std::to_string(static_cast<unsigned>(profession)) + "_" + std::to_string(gender) + ".png");
}

// The slot's angle on the ellipse, in degrees.
float slotAngle(float slot) {
    if (slot < 0) return 150;
    if (slot > 0) return 30;
    return 270;
}

// Stopping the running actions first keeps an older tint from competing with the new one. It stops
// every action on the node, not just tints.
void tint(engine::Node* node, std::uint8_t grey, float duration) {
    node->stopAllActions();
    node->runAction(engine::TintTo::create(duration, grey, grey, grey));
}

// Both the start and the current point must lie in the box, so a press that slides from one figure
// to the other counts for neither. The space passed must be the button's parent, because the
// bounding box is in the parent's coordinates.
bool inside(engine::Node* button, engine::Node* space, engine::Touch* touch) {
    const engine::Rect rect = button->getBoundingBox();
    return rect.containsPoint(space->convertToNodeSpace(touch->getStartLocation())) &&
           rect.containsPoint(space->convertToNodeSpace(touch->getLocation()));
}

}  // namespace

CharacterSelector* CharacterSelector::createWithProfessionType(entities::ProfessionType profession) {
    auto* selector = new CharacterSelector();
    if (!selector->initWithProfessionType(profession)) {
        delete selector;
        return nullptr;
    }
    selector->autorelease();
    return selector;
}

// Slot 0 has angle 270, which gives (0, -200), the lowest point of the ellipse; slots -1 and 1
// land near x = -329 and x = 329, both at y = -140.
engine::Point CharacterSelector::slotPosition(float slot) {
    const float radians = slotAngle(slot) * kPi / 180;
    return {kCentre.x + kSemiAxisX * std::cos(radians), kCentre.y + kSemiAxisY * std::sin(radians)};
}

// The holder has a fixed width of 140 whatever the art's width, so layout and tap area do not
// depend on transparent margins. Figure and shine share one position so that they overlap: dx =
// 110 puts both at x = 70 - 110 = -40. The shine starts fully transparent.
engine::Node* CharacterSelector::makeButton(engine::Sprite* figureSprite, engine::Sprite* shine, float dx, float dy) {
    engine::Node* holder = engine::Node::create();
    const float height = figureSprite->getContentSize().height;
    holder->setContentSize({kHolderWidth, height});
    holder->setAnchorPoint({0.5f, 0.5f});
    const engine::Point at{kHolderWidth / 2 - dx, height / 2 - dy};
    figureSprite->setPosition(at);
    holder->addChild(figureSprite);
    shine->setPosition(at);
    shine->setOpacity(0);
    holder->addChild(shine);
    return holder;
}

bool CharacterSelector::initWithProfessionType(entities::ProfessionType type) {
    if (!engine::RgbaNode::init()) return false;
    profession = type;
    slot = 0;
    const ProfessionArt look = artOf(type);
    maleFigure = figure(type, 1);
    femaleFigure = figure(type, 0);
    maleShine = art(look.maleShine);
    femaleShine = art(look.femaleShine);
    nameSprite = art(look.name);
    introSprite = art(look.introduction);
    maleButton = makeButton(maleFigure, maleShine, look.maleOffset.x, look.maleOffset.y);
    femaleButton = makeButton(femaleFigure, femaleShine, look.femaleOffset.x, look.femaleOffset.y);
    addChild(introSprite);
    addChild(nameSprite);
    addChild(femaleButton);
    addChild(maleButton);
    const engine::Size male = maleButton->getContentSize();
    const engine::Size female = femaleButton->getContentSize();
    maleButton->setPosition(male.width / 2, male.height / 2);
    // With both holders 140 wide, the male centre is at 70 and the female centre at 70 + 70 + 70 +
    // 30 = 240, making the whole selector 310 wide.
    const float femaleX = male.width / 2 + male.width / 2 + female.width / 2 + kGap;
    femaleButton->setPosition(femaleX, female.height / 2);
    setContentSize({femaleX + female.width / 2, female.height});
    setAnchorPoint({0.5f, 0.5f});
    nameSprite->setPosition(getContentSize().width / 2, 450);
    introSprite->setPosition(0, 100);
    return true;
}

void CharacterSelector::rotatePosition(bool direction, bool initial) {
    // Must be set before the helpers run, since seconds() turns their durations into 0 when it is
    // false.
    animated = !initial;
    const float from = slot;
    if (!initial) {
        slot = direction ? slot - 1 : slot + 1;
        // The three slots form a ring: a step below -1 comes back in at 1, and a step above 1 at
        // -1.
        if (slot < -1) slot = 1;
        if (slot > 1) slot = -1;
    }
    // Away from the centre neither gender stays highlighted, so both shines fade out and both
    // holders drop to the lower draw order.
    if (slot != 0) {
        setUnselectedGenderType(entities::GENDER_MALE, false);
        setUnselectedGenderType(entities::GenderType(0), false);
    }
    // Arriving at 1 while counting down, or at -1 while counting up, is only possible by crossing
    // the end of the ring.
    const bool wrapsRound = (slot == 1 && direction) || (slot == -1 && !direction);
    setSelecteChangedColor(kChangeSeconds);
    // Position has to come before size: it stops all actions on this node, which would cancel a
    // scale action started earlier.
    setSelecteChangedPosition(direction, from, kChangeSeconds);
    setSelecteChangedSize(wrapsRound && !initial, kChangeSeconds);
    setSelectedChangedOther(kChangeSeconds);
}

void CharacterSelector::setSelecteChangedColor(float duration) {
    const std::uint8_t grey = slot == 0 ? 255 : 100;
    tint(maleFigure, grey, seconds(duration));
    tint(femaleFigure, grey, seconds(duration));
}

void CharacterSelector::setSelecteChangedPosition(bool direction, float from, float duration) {
    stopAllActions();
    if (!animated) {
        setPosition(slotPosition(slot));
        return;
    }
    runAction(ui::itemeffect::TuoyuanTo::create(duration, kCentre, kSemiAxisX, kSemiAxisY, slotAngle(from),
                                                slotAngle(slot), direction));
}

void CharacterSelector::setSelecteChangedSize(bool wrapsRound, float duration) {
    const float scale = slot == 0 ? 1.0f : 0.7f;
    if (!animated) {
        setScale(scale);
        return;
    }
    // A move from one side slot to the other starts and ends at 0.7, so it shrinks to 0.55 for the
    // first 0.3 s and grows back in the second.
    if (wrapsRound) {
        runAction(engine::Sequence::create(engine::ScaleTo::create(duration / 2, 0.55f),
                                           engine::ScaleTo::create(duration / 2, scale)));
        return;
    }
    runAction(engine::ScaleTo::create(duration, scale));
}

void CharacterSelector::setSelectedChangedOther(float duration) {
    const std::uint8_t grey = slot == 0 ? 255 : 100;
    tint(nameSprite, grey, seconds(duration));
    tint(introSprite, grey, seconds(duration));
}

// Changes the given gender only; the other keeps its look until setUnselectedGenderType is called
// for it. The chosen holder rises to 20, above an unselected one at 10, and the introduction goes
// to 30 to stay in front of both.
void CharacterSelector::setSelectedGenderType(entities::GenderType gender) {
    const bool male = gender == entities::GENDER_MALE;
    engine::Sprite* shine = male ? maleShine : femaleShine;
    tint(male ? maleFigure : femaleFigure, 255, seconds(kSelectSeconds));
    shine->stopAllActions();
    shine->runAction(ui::itemeffect::FxAlphaTo::create(seconds(kSelectSeconds), 255, shine));
    engine::Node* button = male ? maleButton : femaleButton;
    reorderChild(button, 20);
    button->reorderChild(shine, 19);
    reorderChild(introSprite, 30);
}

void CharacterSelector::setUnselectedGenderType(entities::GenderType gender, bool strong) {
    const bool male = gender == entities::GENDER_MALE;
    engine::Sprite* shine = male ? maleShine : femaleShine;
    // The strong form dims to 55, darker than the 100 that side slots use.
    tint(male ? maleFigure : femaleFigure, strong ? 55 : 100, seconds(kChangeSeconds));
    shine->stopAllActions();
    shine->runAction(ui::itemeffect::FxAlphaTo::create(seconds(kChangeSeconds), 0, shine));
    engine::Node* button = male ? maleButton : femaleButton;
    reorderChild(button, 10);
    button->reorderChild(shine, 9);
}

void CharacterSelector::handleClick(engine::Touch* touch) {
    // A tap outside both holders, including one in the 30-wide gap between them, is ignored.
    if (inside(maleButton, this, touch)) {
        clickMaleCharacter();
    } else if (inside(femaleButton, this, touch)) {
        clickFemaleCharacter();
    }
}

void CharacterSelector::clickMaleCharacter() {
    selectionEvent.trigger(profession, entities::GENDER_MALE);
    ui::playClickSound();
}

void CharacterSelector::clickFemaleCharacter() {
    selectionEvent.trigger(profession, entities::GenderType(0));
    ui::playClickSound();
}

}  // namespace scene::loading
