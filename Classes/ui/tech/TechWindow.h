#pragma once

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class CharMapLabel;
class Label;
class Object;
}  // namespace engine

namespace ui {
class Button;
class LayoutBox;
}  // namespace ui

namespace ui::tech {

class TechItem;

// The twelve technologies in a grid, the research cooldown with its finish button, and the
// player's crystal.
class TechWindow : public BaseWindow {
public:
    static void open();
    static TechWindow* create();

    bool init() override;
    void initTechItems();
    void initBottom();
    void uiUpdate();
    void timeUpdate(float dt);
    void onMenuClick(engine::Object* sender);
    void confirmFinishCD(TipBoxState state);

    // The gold technology's item, which the technology guides point at.
    TechItem* getGoldItem() const;
    TechItem* getItem(int type) const;
    LayoutBox* getGrid() const { return grid; }
    engine::CharMapLabel* getCrystalLabel() const { return crystalLabel; }
    engine::Label* getReadyLabel() const { return readyLabel; }
    engine::Label* getWaitingLabel() const { return waitingLabel; }
    Button* getFinishButton() const { return finishButton; }

private:
    LayoutBox* grid = nullptr;
    engine::CharMapLabel* crystalLabel = nullptr;
    engine::Label* readyLabel = nullptr;
    engine::Label* waitingLabel = nullptr;
    Button* finishButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::tech
