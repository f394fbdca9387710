#pragma once

#include <cstdint>

#include "ui/WindowsType.h"
#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui {
class BaseWindow;
}
namespace ui::story {
class StoryWindow;
}

namespace ui::weaknovice {

// Guide 25: the main menu's story button, the story window's activities tab, then two texts over
// the activities that touches walk through.
class NoviceActiveStory : public WeakNoviceBase {
public:
    static constexpr float StepDelay = 0.05f;
    static constexpr unsigned ActivitiesTab = 3;

    static NoviceActiveStory* create();
    bool init() override;
    void show(engine::Node* node) override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    std::uint8_t getStep() const { return step; }

private:
    void pointMenu();
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointTab(float dt);
    void onTabChange(int tab);

    WeakHandle<ui::story::StoryWindow> storyWindow;
    std::uint8_t step = 0;
};

}  // namespace ui::weaknovice
