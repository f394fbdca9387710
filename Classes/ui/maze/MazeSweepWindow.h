#pragma once

#include <cstdint>
#include <vector>

#include "entities/DropItem.h"
#include "ui/SweepWindowBase.h"

namespace entities {
class MazeInfo;
struct MazeSweepResultInfo;
}  // namespace entities

namespace ui::maze {

// The maze sweep dialog of one maze: a target step and its cost while no sweep runs; the running
// sweep's countdown, per-step results, finish for diamonds, end and its merged rewards.
class MazeSweepWindow : public SweepWindowBase {
public:
    static constexpr unsigned kStepSeconds = 30;
    static constexpr unsigned kStepGold = 1000;

    static MazeSweepWindow* open(const entities::MazeInfo& maze, bool useKey);
    static MazeSweepWindow* createWithMazeInfo(const entities::MazeInfo& maze, bool useKey);
    // The items of every swept step, counts of one template added, in first-seen order.
    static std::vector<entities::DropItem> mergedRewards(const entities::MazeSweepResultInfo& sweep);

    using BaseWindow::init;
    virtual bool initWithMazeInfo(const entities::MazeInfo& maze, bool useKey);
    void editBoxReturn(engine::EditBox* box) override;

    void uiUpdate() override;
    void resultUpdate();
    void onMenuClick(engine::Object* sender) override;
    void onMenuLongClick(engine::Object* sender) override;
    void confirmSweepStart(TipBoxState state);
    void confirmSweepFinish(TipBoxState state) override;
    void confirmSweepCancel(TipBoxState state);

    Scale9Button* getRewardsBtn() const { return rewardsButton; }

protected:
    void collectExpired() override;

private:
    void idleLayout();
    void onBeginClick();
    // The step the shown target is kept above: the current one, 1 outside a run.
    unsigned floorStep() const;
    // Where the minus button stops: the step after the floor. A typed target may go lower;
    // the start only refuses one at or below the current step.
    unsigned lowestStep() const;
    // The current step, 0 outside a run: what the gold counts from.
    unsigned paidFrom() const;
    void endSweep();

    const entities::MazeInfo* maze = nullptr;
    bool useKey = false;
    Scale9Button* rewardsButton = nullptr;
};

}  // namespace ui::maze
