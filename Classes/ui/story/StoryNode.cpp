/*
 * Builds one stage marker in layers: the art first, then the name plate, then the grade badge. The
 * lock state and template are stored before the plate is built, because the plate uses both. The
 * plate's final width is kept in plateWidth, from which addGrade places its badge, so that order
 * must hold. Creation fails before any child is added if the art or the template is missing.
 */
#include "ui/story/StoryNode.h"

#include <algorithm>
#include <array>

#include "GameUtils.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/FrameSprite.h"

namespace ui::story {

namespace {

constexpr float kPlateY = -40;
const engine::Rect kPlateInsets(60, 10, 50, 5);

const char* gradeFrame(std::uint8_t grade) {
    static const std::array<const char*, 5> frames{"ui/story/D.png", "ui/story/C.png", "ui/story/B.png",
                                                   "ui/story/A.png", "ui/story/S.png"};
    // Grades count from 1 and the array from 0: grade 1 picks D and grade 5 picks S. The range
    // check keeps 0 and anything above 5 from indexing outside the array.
    return grade >= 1 && grade <= frames.size() ? frames[grade - 1] : "";
}

}  // namespace

StoryNode* StoryNode::createWithDisplayRule(const entities::ChapterDisplayRuleTpl::Story& rule,
                                            entities::StoryModeType mode, std::uint8_t grade, bool locked) {
    auto* node = new StoryNode();
    if (!node->initWithDisplayRule(rule, mode, grade, locked)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool StoryNode::initWithDisplayRule(const entities::ChapterDisplayRuleTpl::Story& rule, entities::StoryModeType mode,
                                    std::uint8_t grade, bool isLocked) {
    if (!engine::Node::init()) return false;
    locked = isLocked;
    // This sprite is only a probe for whether the frame exists and is not kept; the one displayed
    // is created below, gray or coloured.
    if (!engine::Sprite::createWithFrameName(rule.image)) return false;
    storyTpl = entities::gTemplate->findStory(rule.getStoryIdByMode(mode));
    if (!storyTpl) return false;
    stageSprite = locked ? FrameSprite::createGray(rule.image) : FrameSprite::create(rule.image);
    addChild(stageSprite);
    addNamePlate(mode);
    // Grade 0 means no recorded pass, so no badge is added.
    if (grade != 0) addGrade(mode, grade);
    return true;
}

void StoryNode::addNamePlate(entities::StoryModeType mode) {
    const bool normal = mode == entities::STORY_MODE_NORMAL;
    const char* frame = normal ? "ui/story/name_bg.png" : "ui/story/hero_name_bg.png";
    engine::NineSlice* plate = locked ? engine::NineSlice::createWithSprite(FrameSprite::createGray(frame), kPlateInsets)
                                      : engine::NineSlice::createWithFrameName(frame, kPlateInsets);
    // Falls back to an empty plate if the frame cannot be made, so sizing and positioning below
    // still have an object to work on.
    if (!plate) plate = engine::NineSlice::create();
    const std::string name = GameUtils::formatLocalized("story.story_name", "sdd", storyTpl->name.c_str(),
                                                        int(storyTpl->levelMin), int(storyTpl->levelMax));
    engine::Label* label = engine::Label::create(name, "HelveticaNeue", 14);
    // The plate grows with the text but has a minimum per mode. A label 100 wide needs 165, so it
    // gets 186 in normal mode and 208 otherwise; one 150 wide gets 215 in either.
    plateWidth = std::max(label->getContentSize().width + 65, normal ? 186.0f : 208.0f);
    plate->setContentSize(engine::Size(plateWidth, normal ? 31.0f : 40.0f));
    plate->setPosition(0, kPlateY);
    label->setPosition(0, kPlateY);
    addChild(plate);
    addChild(label);
}

void StoryNode::addGrade(entities::StoryModeType mode, std::uint8_t grade) {
    const bool normal = mode == entities::STORY_MODE_NORMAL;
    engine::Sprite* frame = FrameSprite::create(normal ? "ui/story/grade_bg.png" : "ui/story/hero_grade_bg.png");
    // Half the plate width to the left of centre is the plate's left edge. A normal plate of 186
    // puts the badge at -93; a hero plate of 208 puts it at -104 + 3 = -101.
    const float x = -plateWidth * 0.5f + (normal ? 0.0f : 3.0f);
    frame->setPosition(x, kPlateY);
    addChild(frame);
    engine::Sprite* letter = FrameSprite::create(gradeFrame(grade));
    letter->setPosition(x, kPlateY);
    addChild(letter);
}

}  // namespace ui::story
