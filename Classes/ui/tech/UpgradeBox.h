#pragma once

#include <cstdint>

#include "entities/BuildingTpl.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class CharMapLabel;
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::tech {

// Researches one technology's next level for crystal; while research runs it offers the finish for
// diamonds, and at the institute's level it shows the cap instead of either button.
class UpgradeBox : public BaseWindow {
public:
    static void open(entities::TechnologyType type, std::uint16_t level);

    virtual bool initWithTypeAndLevel(entities::TechnologyType type, std::uint16_t level);
    // The crystal covers the cost of the box's current level; false without that row.
    bool checkCrystalEnough() const;

    void uiUpdate();
    void timeUpdate(float dt);
    void cdUpdate();
    void onMenuClick(engine::Object* sender);
    void confirmFinishCD(TipBoxState state);

    entities::TechnologyType getType() const { return type; }
    std::uint16_t getLevel() const { return level; }
    engine::Label* getTitle() const { return title; }
    engine::Label* getCurrentEffect() const { return currentEffect; }
    engine::Label* getNextEffect() const { return nextEffect; }
    engine::Label* getStateLabel() const { return stateLabel; }
    engine::CharMapLabel* getCostLabel() const { return costLabel; }
    Button* getUpgradeButton() const { return upgradeButton; }
    Button* getFinishButton() const { return finishButton; }
    engine::Sprite* getLimitPlate() const { return limitPlate; }
    engine::Label* getLimitLabel() const { return limitLabel; }

private:
    void initInfo();
    void initButtons();
    void showEffects(const entities::TechnologyTpl& current, const entities::TechnologyTpl& next);

    entities::TechnologyType type{0};
    std::uint16_t level = 0;
    engine::Label* title = nullptr;
    engine::Label* currentEffect = nullptr;
    engine::Label* nextEffect = nullptr;
    engine::Label* stateLabel = nullptr;
    engine::CharMapLabel* costLabel = nullptr;
    Button* upgradeButton = nullptr;
    Button* finishButton = nullptr;
    engine::Sprite* limitPlate = nullptr;
    engine::Label* limitLabel = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::tech
