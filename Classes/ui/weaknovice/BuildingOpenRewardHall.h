#pragma once

#include "ui/weaknovice/BuildingOpenBase.h"

namespace ui::quest {
class RewardQuestWindow;
}

namespace ui::weaknovice {

// Guide 22: reveals the reward hall and explains its quest window in three texts, one touch
// each; the fourth touch ends it.
class BuildingOpenRewardHall : public BuildingOpenBase {
public:
    static constexpr float StepDelay = 0.05f;

    static BuildingOpenRewardHall* create();
    BuildingOpenRewardHall();

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    ui::quest::RewardQuestWindow* getQuestWindow() const;
    int getStep() const { return step; }

protected:
    void pointBuilding() override;

private:
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void delayDescription(float dt);
    void showDescription();

    WeakHandle<ui::quest::RewardQuestWindow> window;
    bool windowFound = false;
    engine::Point windowOrigin;
    signed char step = 0;
};

}  // namespace ui::weaknovice
