/*
 * Builds the result screen of a story map and plays its entry animation. initWithInfo creates a
 * left node with rings and a portrait and a right node with the grade, the experience and two
 * detail rows, and stores the resting place of each part that moves. onEnter shifts those parts
 * away from their resting places and animates them back. When the grade icon lands, end shakes the
 * layer and lets the experience line drop in. The stored places must therefore be set before the
 * layer enters a scene.
 */
#include "scene/map/UIStorySettlement.h"

#include <string>

#include "dal/Character.h"
#include "engine/CharMapLabel.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "ui/DigitLabel.h"
#include "ui/SpriteLoad.h"
#include "entities/MapSettlementInfo.h"
#include "entities/Enums.h"
#include "ui/drama/DramaLayer.h"
#include "ui/itemeffect/Shake.h"

namespace scene::map {

namespace {
constexpr std::uint8_t kDimOpacity = 180;
constexpr float kRingSeconds = 0.3f;
constexpr float kTurnSeconds = 10;
constexpr float kRowSlide = 300;
constexpr float kRowSeconds = 0.2f;
constexpr float kExperienceDrop = 350;
const char* const kDigits = "ui/chars/map_exp_nums.png";


float widthOf(const engine::Node* node) { return node->getContentSize().width; }

// A node placed with its left edge at x, centred on y.
template <class N>
N* placeLeft(engine::Node* parent, N* node, float x, float y) {
    // With the anchor on the left edge, x plus the node's width is its right edge; the row
    // builders rely on this to find the place of the next node.
    node->setAnchorPoint(engine::Point(0, 0.5f));
    node->setPosition(x, y);
    parent->addChild(node);
    return node;
}

engine::Node* digits(std::uint32_t value) {
    return ui::DigitLabel::create(std::to_string(value), kDigits, 18, 20, '0');
}

std::string bonus(std::uint32_t value) { return "+" + std::to_string(value); }

bool knownProfession(std::uint32_t profession) {
    return profession == entities::PROFESSION_WARRIOR || profession == entities::PROFESSION_MAGE ||
           profession == entities::PROFESSION_ARCHER;
}
}  // namespace

// The settlement is only read while the panel is built and no reference to it is kept, so the
// caller may discard it afterwards.
UIStorySettlement* UIStorySettlement::createWithInfo(const entities::MapSettlementInfo& settlement) {
    auto* panel = new UIStorySettlement();
    if (!panel->initWithInfo(settlement)) {
        delete panel;
        return nullptr;
    }
    return engine::autoreleased(panel);
}

UIStorySettlement::~UIStorySettlement() = default;

std::string UIStorySettlement::iconName(std::uint8_t grade, bool big) {
    // Grade 4 and every value outside 1 to 5 end up as "A". Grade 5 with big set gives
    // "scene/map/story/S_D.png", and grade 2 without it gives "scene/map/story/C_x.png"; the D in
    // "_D.png" marks the size, not the grade.
    const char* letter = grade == 1 ? "D" : grade == 2 ? "C" : grade == 3 ? "B" : grade == 5 ? "S" : "A";
    return std::string("scene/map/story/") + letter + "_" + (big ? "D.png" : "x.png");
}

engine::Sprite* UIStorySettlement::getIconWithGrade(std::uint8_t grade, bool big) { return ui::fixedSprite(iconName(grade, big)); }

bool UIStorySettlement::initWithInfo(const entities::MapSettlementInfo& settlement) {
    if (!engine::Layer::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    engine::Sprite* dim = engine::Sprite::create();
    // The mask exceeds the window by 20 and 80; it is a child of the layer, so it moves along when
    // end shakes the layer.
    dim->setTextureRect(engine::Rect(0, 0, window.width + 20, window.height + 80));
    dim->setColor(engine::colours::black);
    dim->setOpacity(kDimOpacity);
    addChild(dim);
    leftNode = engine::Node::create();
    leftNode->setPosition(-190, 0);
    addChild(leftNode);
    rightNode = engine::Node::create();
    addChild(rightNode);
    // The builders add to leftNode and rightNode, so both must exist by now.
    buildLeft();
    buildRight(settlement);
    buildGradeRow(settlement);
    buildBonusRow(settlement);
    return true;
}

void UIStorySettlement::buildLeft() {
    innerRing = ui::fixedSprite("scene/map/story/left_in_bg.png");
    outerRing = ui::fixedSprite("scene/map/story/left_out_bg.png");
    leftNode->addChild(innerRing);
    leftNode->addChild(outerRing);
    // Without a character or with another profession only the rings are shown and portrait stays
    // null.
    if (!dal::gCharacter || !knownProfession(static_cast<std::uint32_t>(dal::gCharacter->selfInfo.profession))) return;
    const std::string path = ui::drama::DramaLayer::iconPath("0");
    // The sheet has to be in the cache before its frame can be found by name on the next line.
    engine::FrameCache::getInstance()->addSheet(path + ".plist");
    portrait = engine::Sprite::createWithFrameName(path + ".png");
    if (portrait) leftNode->addChild(portrait, 1);
}

void UIStorySettlement::buildRight(const entities::MapSettlementInfo& settlement) {
    engine::Sprite* levelBg = ui::fixedSprite("scene/map/story/level_bg.png");
    levelBg->setPosition(150, 130);
    rightNode->addChild(levelBg);
    gradeIcon = getIconWithGrade(settlement.grade, true);
    // Kept because onEnter starts the icon elsewhere and needs the place to fly back to.
    gradeIconHome = levelBg->getPosition();
    gradeIcon->setPosition(gradeIconHome);
    rightNode->addChild(gradeIcon, 1);
    engine::Sprite* expBg = ui::fixedSprite("scene/map/story/exp_bg.png");
    expBg->setPosition(widthOf(expBg) / 2, 30);
    rightNode->addChild(expBg);
    // An empty sprite that holds the label and both numbers, so that end can show and move them as
    // one.
    experienceGroup = engine::Sprite::create();
    rightNode->addChild(experienceGroup, 1);
    engine::Sprite* getLabel = ui::fixedSprite("scene/map/story/get_exp_label.png");
    getLabel->setPosition(widthOf(getLabel) / 2 + 30, expBg->getPositionY());
    experienceGroup->addChild(getLabel);
    const float y = expBg->getPositionY();
    // The label is placed by its centre, so half its width leads to its right edge. A label 100
    // wide sits at 80, and the number starts at 140.
    float x = getLabel->getPositionX() + widthOf(getLabel) / 2 + 10;
    engine::Node* experience = placeLeft(experienceGroup, digits(settlement.experience), x, y);
    x += widthOf(experience) + 20;
    engine::Sprite* vip = placeLeft(experienceGroup, ui::fixedSprite("scene/map/story/VIP.png"), x, y);
    x += widthOf(vip) + 15;
    placeLeft(experienceGroup, digits(settlement.vipExperience), x, y);
    experienceHome = experienceGroup->getPosition();
}

void UIStorySettlement::buildGradeRow(const entities::MapSettlementInfo& settlement) {
    gradeRowHome = engine::Point(-20, -30);
    // The caption hangs on rightNode rather than gradeRow, so it stands still while the row slides
    // in.
    engine::Sprite* evaluate = placeLeft(rightNode, ui::fixedSprite("scene/map/story/evaluate_label.png"), gradeRowHome.x,
                                         gradeRowHome.y);
    gradeRow = engine::Node::create();
    gradeRow->setPosition(gradeRowHome);
    rightNode->addChild(gradeRow);
    // The caption and the row share the same origin, so the row's content has to begin after the
    // caption: with a caption 80 wide, at 95.
    float x = widthOf(evaluate) + 15;
    engine::Sprite* attack = placeLeft(gradeRow, ui::fixedSprite("scene/map/story/attack_label.png"), x, 0);
    const float firstX = x;
    x += widthOf(attack) + 5;
    engine::Sprite* attackIcon = placeLeft(gradeRow, getIconWithGrade(settlement.attackGrade, false), x, 0);
    x += widthOf(attackIcon) + 15;
    engine::Sprite* deaths = placeLeft(gradeRow, ui::fixedSprite("scene/map/story/die_times_label.png"), x, 0);
    x += widthOf(deaths) + 5;
    placeLeft(gradeRow, getIconWithGrade(settlement.deathsGrade, false), x, 0);
    // The second line lies below the first by the label's height and 15 more, so -35 for a label
    // 20 high.
    const float secondY = -(attack->getContentSize().height + 15);
    engine::Sprite* hurt = placeLeft(gradeRow, ui::fixedSprite("scene/map/story/hurt_label.png"), firstX, secondY);
    placeLeft(gradeRow, getIconWithGrade(settlement.damageTakenGrade, false), firstX + widthOf(hurt) + 5, secondY);
}

void UIStorySettlement::buildBonusRow(const entities::MapSettlementInfo& settlement) {
    bonusRowHome = engine::Point(-20, -90);
    engine::Sprite* expLabel =
        placeLeft(rightNode, ui::fixedSprite("scene/map/story/exp_label.png"), bonusRowHome.x, bonusRowHome.y - 10);
    bonusRow = engine::Node::create();
    bonusRow->setPosition(bonusRowHome);
    rightNode->addChild(bonusRow);
    float x = widthOf(expLabel) + 15;
    // Remembered so that the fourth bonus, on the second line, starts under the first one.
    const float teamX = x;
    struct Entry {
        const char* image;
        std::uint32_t value;
    };
    const Entry entries[] = {{"scene/map/story/team_label.png", settlement.teamBonus},
                             {"scene/map/story/buff_label.png", settlement.buffBonus},
                             {"scene/map/story/friend_label.png", settlement.friendBonus}};
    // x moves on by what was really drawn, so long numbers push the later entries right. From 95,
    // a label 40 wide puts its value at 145, and a value 25 wide puts the next label at 190.
    for (const Entry& entry : entries) {
        engine::Sprite* label = placeLeft(bonusRow, ui::fixedSprite(entry.image), x, 0);
        x += widthOf(label) + 10;
        engine::Label* value = placeLeft(bonusRow, engine::Label::create(bonus(entry.value), "HelveticaNeue", 14), x, 0);
        x += widthOf(value) + 20;
    }
    engine::Sprite* other = placeLeft(bonusRow, ui::fixedSprite("scene/map/story/other_label.png"), teamX, -30);
    placeLeft(bonusRow, engine::Label::create(bonus(settlement.otherBonus), "HelveticaNeue", 14),
              teamX + widthOf(other) + 10, -30);
}

void UIStorySettlement::registerTouchHandler() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(), true);
}

// Claims every touch it is offered, which together with the swallowing registration keeps touches
// from handlers behind the panel.
bool UIStorySettlement::onTouchBegan(engine::Touch* /*touch*/, engine::TouchEvent* /*event*/) { return true; }

void UIStorySettlement::onEnter() {
    engine::Layer::onEnter();
    // Stays hidden until end shows it at the start of its drop.
    experienceGroup->setVisible(false);
    for (engine::Sprite* ring : {innerRing, outerRing}) {
        ring->setScale(0.2f);
        ring->runAction(engine::ScaleTo::create(kRingSeconds, 1));
    }
    // Runs alongside the scaling: one full turn in 10 seconds, with the outer ring turning the
    // other way.
    innerRing->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360)));
    outerRing->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, -360)));
    // Starts 300 to the right of home and slides back in 0.2 seconds; the bonus row does the same.
    gradeRow->setPosition(gradeRowHome + engine::Point(kRowSlide, 0));
    gradeRow->runAction(engine::MoveTo::create(kRowSeconds, gradeRowHome));
    bonusRow->setPosition(bonusRowHome + engine::Point(kRowSlide, 0));
    bonusRow->runAction(engine::MoveTo::create(kRowSeconds, bonusRowHome));
    gradeIcon->setScale(0);
    gradeIcon->setPosition(gradeIconHome + engine::Point(50, 20));
    // The icon is invisible at scale 0 for 0.8 seconds, jumps to 1.5, then shrinks to 1 while
    // flying home in 0.3 seconds. end thus runs about 1.1 seconds after entry.
    gradeIcon->runAction(engine::Sequence::create(
        engine::Delay::create(0.8f), engine::ScaleTo::create(0, 1.5f),
        engine::Spawn::create(engine::MoveTo::create(0.3f, gradeIconHome), engine::ScaleTo::create(0.3f, 1)),
        engine::CallFunction::create(this, &UIStorySettlement::end)));
}

void UIStorySettlement::end() {
    runAction(ui::itemeffect::Shake::create(1, 15, 0.85f));
    experienceGroup->setVisible(true);
    // The line becomes visible 350 above its home, waits 0.8 seconds and falls for 0.5, so it
    // comes to rest about 1.3 seconds after the icon lands.
    experienceGroup->setPosition(experienceHome + engine::Point(0, kExperienceDrop));
    experienceGroup->runAction(
        engine::Sequence::create(engine::Delay::create(0.8f), engine::MoveTo::create(0.5f, experienceHome)));
}

}  // namespace scene::map
