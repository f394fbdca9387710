/*
 * Builds a tip with a title and one coloured label per reward of a maze step. The labels are
 * created first and then stacked by layoutUI, which also sizes the node to fit them.
 */
#include "ui/maze/LevelTips.h"

#include <algorithm>

#include "GameUtils.h"
#include "engine/Label.h"
#include "entities/MazeDropItemList.h"
#include "entities/TemplateLoader.h"

namespace ui::maze {

namespace {

constexpr float kSpacing = 10;

engine::Rgb qualityColour(int quality) {
    switch (quality) {
        case 2: return engine::Rgb{0, 255, 0};
        case 3: return engine::Rgb{0, 0, 255};
        case 4: return engine::Rgb{255, 0, 255};
        case 5: return engine::Rgb{255, 165, 0};
        default: return engine::Rgb{255, 255, 255};
    }
}

// A count below 2 shows the bare name; a count of 3 adds " X 3".
std::string rewardText(const entities::DropItemInfo& reward) {
    if (reward.count < 2) return reward.name;
    return reward.name + " X " + std::to_string(unsigned(reward.count));
}

}  // namespace

LevelTips* LevelTips::createWithType(std::uint8_t table, std::uint8_t step) {
    auto* tips = new LevelTips();
    // A failed setup deletes the object here, before it is handed to the autorelease pool.
    if (!tips->initWithType(table, step)) {
        delete tips;
        return nullptr;
    }
    tips->autorelease();
    return tips;
}

bool LevelTips::initWithType(std::uint8_t table, std::uint8_t step) {
    if (!engine::Node::init()) return false;
    title = engine::Label::create(GameUtils::getLocalizedString("maze.step_reward"), "HelveticaNeue", 22);
    title->setColor(engine::Rgb{220, 200, 160});
    addChild(title);
    // Without a reward list the tip still succeeds and shows its title alone.
    if (const entities::MazeDropItemList* list = entities::gTemplate->fetchDropInfoInLevel(table, step)) {
        for (const entities::DropItemInfo& reward : list->rewards) {
            engine::Label* label = engine::Label::create(rewardText(reward), "HelveticaNeue", 18);
            label->setColor(qualityColour(reward.color));
            addChild(label);
            rewards.push_back(label);
        }
    }
    layoutUI();
    return true;
}

// From the bottom up: the last reward lowest, the title on top.
void LevelTips::layoutUI() {
    float height = 0;
    float width = 0;
    std::vector<engine::Label*> column(rewards.rbegin(), rewards.rend());
    column.push_back(title);
    for (engine::Label* label : column) {
        // The gap comes before each label but the lowest. Heights of 20, 20 and 25 give positions
        // 0, 30 and 60 and a total height of 85.
        if (height > 0) height += kSpacing;
        // Anchoring at the lower left corner makes the running height the label's bottom edge.
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(0, height);
        height += label->getContentSize().height;
        width = std::max(width, label->getContentSize().width);
    }
    setContentSize(engine::Size(width, height));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
}

}  // namespace ui::maze
