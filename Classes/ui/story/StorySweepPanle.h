#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
}

namespace entities {
struct StoryTpl;
}

namespace ui {
class Scale9Button;
class ScrollLabel;
}  // namespace ui

namespace ui::story {

// The sweep set-up popup, shown while no sweep runs: a run count on a number wheel, what the
// runs take (time, energy, gold) and the start; the server's sweep record hands over to the
// sweep window.
class StorySweepPanle : public BaseWindow {
public:
    static constexpr unsigned kRunSeconds = 300;
    static constexpr unsigned kRunGold = 5000;

    static StorySweepPanle* open(const entities::StoryTpl& story);
    static StorySweepPanle* createWithStoryTpl(const entities::StoryTpl& story);
    // Normal stages: the runs the energy pays for; the others: today's runs left.
    static std::uint16_t maxSweepCount(const entities::StoryTpl& story);
    // Energy for one run, then free sweeps or gold for the runs; a toast names what is missing.
    static bool checkSweepStart(const entities::StoryTpl& story, std::uint16_t count);
    // Free sweeps of the VIP privilege: no gold is asked.
    static bool sweepsFree();

    using BaseWindow::init;
    virtual bool initWithStoryTpl(const entities::StoryTpl& story);
    void onEnter() override;

    void onRefresh();
    void onMenuClick(engine::Object* sender);
    void confirmSweepStart(TipBoxState state);
    void onSweepResultUpdate();
    void checkNovice(float dt);

    ScrollLabel* getWheel() const { return wheel; }
    engine::Label* getTimeLabel() const { return timeLabel; }
    engine::Label* getEnergyLabel() const { return energyLabel; }
    engine::Label* getGoldLabel() const { return goldLabel; }
    engine::Label* getVipTipLabel() const { return vipTipLabel; }
    engine::Label* getVipBonusLabel() const { return vipBonusLabel; }
    engine::Label* getBuffBonusLabel() const { return buffBonusLabel; }
    Scale9Button* getStartButton() const { return startButton; }

private:
    void layoutHead();
    void layoutBonuses();
    void layoutCosts();
    engine::Label* addLabel(const char* text, float size, float x, float y);
    engine::Label* valueAfter(const engine::Label* caption);
    // The wheel's count kept inside 1 to the largest count; 0 when no run is possible.
    std::uint16_t pickedCount() const;

    const entities::StoryTpl* storyTpl = nullptr;
    ScrollLabel* wheel = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Label* energyLabel = nullptr;
    engine::Label* goldLabel = nullptr;
    engine::Label* vipTipLabel = nullptr;
    engine::Label* vipBonusLabel = nullptr;
    engine::Label* buffBonusLabel = nullptr;
    Scale9Button* startButton = nullptr;
    bool guide = false;
    shared::AutoObserver observer;
};

}  // namespace ui::story
