#pragma once

#include <array>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

namespace engine {
class Label;
}

namespace ui {
class LayoutBox;
class Scale9Button;
}  // namespace ui

namespace ui::quest {

class QuestDailyList;

// The quest log's daily ladder: level, arena place, rank, today's score against the next tier
// with that tier's items and the draw, and the list of today's activities.
class QuestDailyWindow : public engine::Layer {
public:
    static QuestDailyWindow* create(shared::function<void()> leaveHandler);
    using engine::Layer::init;
    bool init(shared::function<void()> leaveHandler);

    void onRefresh();

    engine::Label* getLevelValue() const { return values[0]; }
    engine::Label* getPlaceValue() const { return values[1]; }
    engine::Label* getRankValue() const { return values[2]; }
    engine::Label* getCurrentValue() const { return values[3]; }
    engine::Label* getTargetValue() const { return values[4]; }
    LayoutBox* getRewardBox() const { return rewardBox; }
    Scale9Button* getDrawButton() const { return drawButton; }
    engine::Label* getEndLabel(int line) const { return endLabels[static_cast<std::size_t>(line)]; }
    QuestDailyList* getList() const { return list; }

private:
    void initLeftUI();
    void initContent();
    void showRewards();
    void onMenuClick(engine::Object* sender);

    std::array<engine::Label*, 5> values{};
    LayoutBox* rewardBox = nullptr;
    Scale9Button* drawButton = nullptr;
    std::array<engine::Label*, 2> endLabels{};
    QuestDailyList* list = nullptr;
    shared::function<void()> leave;
    shared::AutoObserver observer;
};

}  // namespace ui::quest
