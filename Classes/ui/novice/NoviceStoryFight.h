#pragma once

#include "ui/WindowsType.h"
#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui {
class BaseWindow;
}
namespace ui::story {
class StoryWindow;
}

namespace ui::novice {

// Forced step 19: the menu's story button, the story window's first stage, then the stage's
// attack button. Its finish completes the step.
class NoviceStoryFight : public weaknovice::WeakNoviceBase {
public:
    static constexpr float StoryDelay = 0.1f;

    static NoviceStoryFight* create();
    void show(engine::Node* node) override;
    void finish() override;

    bool isStorySeen() const { return storySeen; }

private:
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointStory(float dt);
    void pointFight(engine::Node* button);

    weaknovice::WeakHandle<ui::story::StoryWindow> storyWindow;
    bool storySeen = false;
    bool fightAttached = false;
};

}  // namespace ui::novice
