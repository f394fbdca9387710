#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "entities/ChapterDisplayRuleTpl.h"
#include "entities/Enums.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

namespace ui::story {

class StoryNode;

// One chapter of one mode: its background, the stage markers up to the first locked one with the
// lines between them, and the chapter reward box (not in hell mode).
class ChapterView : public engine::Node {
public:
    // Null when the chapter has no stage of that mode.
    static ChapterView* createWithDisplayRule(const entities::ChapterDisplayRuleTpl* rule, entities::StoryModeType mode);

    using engine::Node::init;
    virtual bool initWithDisplayRule(const entities::ChapterDisplayRuleTpl* rule, entities::StoryModeType mode);
    // The reward box's drop list, else the first marker hit: a toast when locked, else its stage window.
    void handleClick(engine::Touch* touch);

    bool isAllOpen() const { return allOpen; }
    engine::Sprite* getRewardBox() const { return rewardBox; }
    std::uint16_t getChapterId() const { return chapterId; }

private:
    void addRewardBox();
    // False when no stage of the mode was found.
    bool addStages(const entities::ChapterDisplayRuleTpl& rule);
    void openRewardList() const;
    static void onStoryClick(const StoryNode& node);

    bool allOpen = true;
    engine::Sprite* rewardBox = nullptr;
    std::uint16_t chapterId = 0;
    entities::StoryModeType mode = entities::STORY_MODE_NORMAL;
};

}  // namespace ui::story
