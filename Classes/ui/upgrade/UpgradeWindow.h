#pragma once

#include <array>
#include <cstdint>

#include "entities/BuildingTpl.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Node;
class Object;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::upgrade {

// Raises the council, barrack, institute and warehouse a level, one tab each; while every build
// queue is busy the upgrade button gives way to a speed-up of the shortest queue.
class UpgradeWindow : public BaseWindow {
public:
    static constexpr int kBuildingCount = 4;
    // The tabs stay put while the forced tutorial is at this step or before.
    static constexpr std::uint32_t kLastLockedNoviceStep = 15;

    struct Tab {
        Button* button = nullptr;
        engine::Label* title = nullptr;
        engine::Label* state = nullptr;
    };

    static void open(entities::BuildingType type);
    static UpgradeWindow* create();

    bool init() override;
    void closeWindow(bool playSound) override;

    void setBuildingType(entities::BuildingType type);
    void uiUpdate();
    void timeUpdate(float dt);
    void onMenuClick(engine::Object* sender);
    void confirmFinishCD(TipBoxState state);
    void stopEffect(engine::Node* effect);

    // Fired with the upgrade button after an upgrade request and with the close button on closing.
    shared::Event<void(engine::Node*)> clickEvent;

    entities::BuildingType getBuildingType() const { return buildingType; }
    bool isAllQueuesBusy() const { return allQueuesBusy; }
    const Tab& getTab(int type) const { return tabs[type]; }
    Button* getUpgradeButton() const { return upgradeButton; }
    Button* getSpeedUpButton() const { return speedUpButton; }
    engine::Label* getTimeLabel() const { return timeLabel; }
    engine::Label* getCostLabel() const { return costLabel; }
    engine::Label* getGoldLabel() const { return goldLabel; }
    engine::Label* getNextValueLabel() const { return nextValueLabel; }
    engine::Label* getCurrentValueLabel() const { return currentValueLabel; }

private:
    void initTabs();
    void initPanel();
    void showTabState(int type, std::int64_t wait);
    void showPanel(const entities::BuildingTpl& current);
    void onUpgrade();
    void onSpeedUp();
    void playUpgradeEffect(int type);

    entities::BuildingType buildingType{0};
    engine::Sprite* tabBar = nullptr;
    std::array<Tab, kBuildingCount> tabs{};
    engine::Node* panel = nullptr;
    engine::Label* panelTitle = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Label* costLabel = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    engine::Label* currentValueLabel = nullptr;
    engine::Label* nextValueLabel = nullptr;
    Button* upgradeButton = nullptr;
    Button* speedUpButton = nullptr;
    std::array<engine::Node*, 4> captions{};  // current output, current capacity, next output, next capacity
    bool allQueuesBusy = false;
    shared::AutoObserver observer;
};

}  // namespace ui::upgrade
