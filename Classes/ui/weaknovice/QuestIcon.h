#pragma once

#include "ui/WindowsType.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui {
class BaseWindow;
}

namespace ui::weaknovice {

// Guide 1: the main menu's quest button, then the quest window's go-to-goal button.
class QuestIcon : public WeakNoviceBase {
public:
    static constexpr float StepDelay = 0.05f;

    static QuestIcon* create();
    void show(engine::Node* node) override;

    bool hasPointedQuestWindow() const { return pointedQuestWindow; }

private:
    void pointQuestMenu();
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointQuestTarget(float dt);
    void onClick(bool inside);

    bool pointedQuestWindow = false;
};

}  // namespace ui::weaknovice
