#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "entities/ChapterDisplayRuleTpl.h"
#include "entities/Enums.h"

namespace engine {
class Sprite;
}

namespace entities {
struct StoryTpl;
}

namespace ui::story {

// One stage marker of a chapter page: the stage art, its name plate and, once passed, its grade.
class StoryNode : public engine::Node {
public:
    // Null without the marker art or the stage's template. A grade of 0: never passed.
    static StoryNode* createWithDisplayRule(const entities::ChapterDisplayRuleTpl::Story& rule,
                                            entities::StoryModeType mode, std::uint8_t grade, bool locked);

    using engine::Node::init;
    virtual bool initWithDisplayRule(const entities::ChapterDisplayRuleTpl::Story& rule, entities::StoryModeType mode,
                                     std::uint8_t grade, bool locked);

    const entities::StoryTpl* getStoryTpl() const { return storyTpl; }
    engine::Sprite* getStageSprite() const { return stageSprite; }
    bool isLocked() const { return locked; }

private:
    void addNamePlate(entities::StoryModeType mode);
    void addGrade(entities::StoryModeType mode, std::uint8_t grade);

    const entities::StoryTpl* storyTpl = nullptr;
    engine::Sprite* stageSprite = nullptr;
    bool locked = false;
    float plateWidth = 0;
};

}  // namespace ui::story
