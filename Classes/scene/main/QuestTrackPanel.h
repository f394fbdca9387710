#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "scene/main/MainMenuLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace entities {
struct QuestInfo;
}

namespace scene::main {

// The tracked quest on the menu's left: its name and progress, a tap that goes where it advances,
// and an arrow that points at it after a while without a tap.
class QuestTrackPanel : public engine::Node {
public:
    // Seconds without a reset before the arrow may show.
    static constexpr std::int64_t kArrowDelay = 3;

    static QuestTrackPanel* create();
    bool init() override;

    void setMenuType(MenuType type) { menuType = type; }
    void setQuest(const entities::QuestInfo* quest);
    void setArrowState(bool shown);
    void onQuestClicked(engine::Object* sender);

    const entities::QuestInfo* getQuest() const { return quest; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getProgressLabel() const { return progressLabel; }
    bool isArrowShown() const { return arrowShown; }

private:
    void openFor(const entities::QuestInfo& tracked);

    MenuType menuType = MENU_TYPE_CITY;
    const entities::QuestInfo* quest = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* progressLabel = nullptr;
    engine::Sprite* arrow = nullptr;
    bool arrowShown = false;
    std::int64_t idleStart = 0;
};

}  // namespace scene::main
