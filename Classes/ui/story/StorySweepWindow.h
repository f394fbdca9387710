#pragma once

#include <cstdint>

#include "ui/SweepWindowBase.h"

namespace engine {
class Label;
}

namespace entities {
struct StoryTpl;
struct StorySweepResultInfo;
}  // namespace entities

namespace ui::story {

// The story sweep screen while a sweep record exists: the countdown, the runs' results so far,
// finishing at once for diamonds and ending; with no record it picks a count and starts a sweep.
class StorySweepWindow : public SweepWindowBase {
public:
    static StorySweepWindow* open(const entities::StoryTpl& story);
    static StorySweepWindow* createWithStoryTpl(const entities::StoryTpl& story);

    using BaseWindow::init;
    virtual bool initWithStoryTpl(const entities::StoryTpl& story);
    void onEnter() override;
    void editBoxReturn(engine::EditBox* box) override;

    void uiUpdate() override;
    void resultUpdate();
    void onMenuClick(engine::Object* sender) override;
    void onMenuLongClick(engine::Object* sender) override;
    void confirmSweepStart(TipBoxState state);
    void confirmSweepFinish(TipBoxState state) override;
    void confirmSweepCancel(TipBoxState state);
    void checkNovice(float dt);

    engine::Label* getEnergyLabel() const { return energyLabel; }

protected:
    void collectExpired() override;

private:
    void idleLayout();
    // The typed count kept inside 1 to the largest count; 0 when no run is possible.
    std::uint16_t typedCount() const;
    // Ends the sweep on the server and here; the set-up panel returns when a run is possible.
    void endSweep(bool playSound);

    const entities::StoryTpl* storyTpl = nullptr;
    engine::Label* energyLabel = nullptr;
    bool guide = false;
};

}  // namespace ui::story
