#pragma once

#include <string>

#include "entities/ActiveInfo.h"
#include "ui/story/BaseDropWindow.h"

namespace ui {
class Button;
}

namespace ui::story {

// The stage popup of one activity stage: cost, runs left, drops and the attack button.
class ActiveDropWindow : public BaseDropWindow {
public:
    // Null, and nothing is added, when the set-up fails.
    static ActiveDropWindow* open(const entities::ActiveInfo& stage);
    // "stage name (mode name)".
    static std::string titleOf(const entities::ActiveInfo& stage);

    using BaseDropWindow::init;
    virtual bool initWithActiveInfo(const entities::ActiveInfo& stage);
    void onMenuItemClick(engine::Object* sender);

    const entities::ActiveInfo& getStage() const { return stage; }
    Button* getAttackItem() const { return attackItem; }

private:
    // A typed copy of the entry the popup opened on.
    entities::ActiveInfo stage;
    Button* attackItem = nullptr;
};

}  // namespace ui::story
