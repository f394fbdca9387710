/*
 * Declares the layer that presents one quest at a time, picked by id. Widgets are held as plain
 * pointers that start null and are handed out through accessors. The selected id, the id kept for
 * a drop and the tab number are simple state, each starting at 0.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/TipBoxState.h"

namespace engine {
// Forward declarations are enough, since the header names these types only through pointers; code
// that calls methods on what the accessors return must include their headers.
class Label;
class MenuItemLabel;
class Object;
}  // namespace engine

namespace entities {
struct QuestInfo;
}

namespace ui {
class Scale9Button;
}

namespace ui::quest {

class DescribeLableNode;
class RewardItemCell;

// The selected quest: name, description lines, progress, up to four rewards, and the draw or go
// button (plus drop on the bounty tab).
class ContentPanel : public engine::Layer {
public:
    static constexpr unsigned kBountyTab = 3;
    static constexpr unsigned kDailyTab = 1;

    static ContentPanel* create();
    bool init() override;
    void onEnter() override;

    // 0 clears the panel.
    void setQuestContent(std::uint32_t questId);
    void setQuestType(std::uint8_t tab);
    void setDoQuestHandle(shared::function<void()> handler);
    void closeQuestWin();

    void onClickGo(engine::Object* sender);
    void onClickDraw(engine::Object* sender);
    void onClickDrop(engine::Object* sender);
    void onClickTarget(engine::Object* sender);
    void onDropQuest(TipBoxState state);

    std::uint32_t getQuestId() const { return questId; }
    engine::Label* getTitle() const { return title; }
    DescribeLableNode* getDescription() const { return description; }
    engine::MenuItemLabel* getProgress() const { return progress; }
    Scale9Button* getDrawButton() const { return drawButton; }
    Scale9Button* getGoButton() const { return goButton; }
    Scale9Button* getDropButton() const { return dropButton; }
    // Entries start null, so a cell needs a check before use; the reference is valid only while
    // the panel lives.
    const std::array<RewardItemCell*, 4>& getRewardCells() const { return rewardCells; }

private:
    void showQuest(const entities::QuestInfo& quest);
    void showRewards(const entities::QuestInfo& quest);
    std::uint32_t rewardAmount(const entities::QuestInfo& quest, std::uint32_t tplid, std::uint32_t count) const;

    // Declared first among the members, so it is destroyed after the others.
    shared::AutoObserver observer;
    engine::Label* title = nullptr;
    engine::Label* guide = nullptr;
    DescribeLableNode* description = nullptr;
    engine::MenuItemLabel* progress = nullptr;
    engine::Label* rewardTitle = nullptr;
    Scale9Button* drawButton = nullptr;
    Scale9Button* goButton = nullptr;
    Scale9Button* dropButton = nullptr;
    std::uint32_t questId = 0;
    // Kept apart from questId, so the two can differ; it has no accessor.
    std::uint32_t dropQuestId = 0;
    std::uint8_t tab = 0;
    std::array<RewardItemCell*, 4> rewardCells{};
    shared::function<void()> doQuestHandler;
};

}  // namespace ui::quest
