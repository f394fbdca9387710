/*
 * Drives a dialog that either prepares a sweep of one maze or follows one already under way,
 * depending on whether dal::gMaze->sweepResult is set. uiUpdate makes that choice and lays out the
 * matching form; resultUpdate calls it and then rebuilds the per-step list. Button presses enter
 * through onMenuClick and end as calls on dal::gMaze, whose mazeSweepEvent leads back to
 * resultUpdate. The maze record is read through a pointer kept from init, so it has to outlive the
 * window.
 */
#include "ui/maze/MazeSweepWindow.h"

#include <algorithm>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Maze.h"
#include "dal/Vip.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "entities/MazeInfo.h"
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/SweepResultList.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/droplist/UIDropListBox.h"
#include "ui/maze/DescPanel.h"

namespace ui::maze {

namespace {

const auto kFreeSweep = static_cast<entities::VipPrivilegeType>(6);

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

void toast(const std::string& shown) { TipText::showStandard(shown); }

// The current step, -1 outside a run.
int currentStep(const entities::MazeInfo& maze) { return static_cast<std::int16_t>(maze.currentFloor); }

// Adds the value of each entry, including gap entries with floor 0, which mergedRewards leaves
// out. An empty list gives 0.
unsigned experienceOf(const entities::MazeSweepResultInfo& sweep) {
    unsigned total = 0;
    for (const entities::MazeSweepItemInfo& step : sweep.floors) total += step.value;
    return total;
}

}  // namespace

MazeSweepWindow* MazeSweepWindow::open(const entities::MazeInfo& maze, bool useKey) {
    return openWindow(AssetPacks{}, [&] { return createWithMazeInfo(maze, useKey); });
}

// Returns null when init fails. The failed window is deleted directly because autorelease has not
// been called on it yet.
MazeSweepWindow* MazeSweepWindow::createWithMazeInfo(const entities::MazeInfo& maze, bool useKey) {
    auto* window = new MazeSweepWindow();
    if (!window->initWithMazeInfo(maze, useKey)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

// Steps dropping A x2 and B x1, then A x3, merge to A x5 and B x1. The search is linear over the
// items merged so far.
std::vector<entities::DropItem> MazeSweepWindow::mergedRewards(const entities::MazeSweepResultInfo& sweep) {
    std::vector<entities::DropItem> merged;
    for (const entities::MazeSweepItemInfo& step : sweep.floors) {
        // Floor 0 marks a gap, so its drops are not counted.
        if (step.floor == 0) continue;
        for (const entities::DropItem& drop : step.drops) {
            auto same = std::find_if(merged.begin(), merged.end(),
                                     [&](const entities::DropItem& item) { return item.tpl == drop.tpl; });
            if (same == merged.end())
                merged.push_back({drop.tpl, drop.count, 7});
            else
                same->count += drop.count;
        }
    }
    return merged;
}

bool MazeSweepWindow::initWithMazeInfo(const entities::MazeInfo& shown, bool key) {
    // Set first because uiUpdate at the end reads the record through this pointer.
    maze = &shown;
    useKey = key;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAZE);
    const Frames frames{"ui/common/window_3.png", "ui/maze/sweep_title.png", "ui/maze/sweep_left_bg.png",
                        "ui/maze/txt_step_select.png"};
    // A failure here leaves before any observer is attached or refresh started.
    if (!initSweepWindow(frames, DescPanel::create())) return false;
    countLabel->setColor(engine::Rgb{255, 0, 0});
    timeLabel = addNeedLine("ui/maze/txt_need_time.png");
    timeLabel->setText("00:00:00");
    goldLabel = addNeedLine("ui/maze/txt_need_gold.png");
    addRunCountLine("ui/maze/txt_step.png", text("maze.sweep.step"), true);
    leftTimeLabel = addRunningLine("ui/maze/txt_left_time.png");
    experienceLabel = addRunningLine("ui/maze/txt_exp.png");
    initButtons(40, 10);
    rewardsButton = Scale9Button::create(text("maze.sweep.btn_the_reward"),
                                         shared::bind(&MazeSweepWindow::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    rewardsButton->setPosition(165, -32);
    addChild(rewardsButton);
    // Attached after the widgets are built, since resultUpdate writes to them.
    dal::gMaze->mazeSweepEvent.attach(shared::bind_observer(&MazeSweepWindow::resultUpdate, this, observer));
    const entities::MazeSweepResultInfo* sweep = dal::gMaze->sweepResult;
    // An expired sweep needs no refresh; the updates below draw its final state.
    if (sweep && !sweep->isExpired()) startRefresh();
    uiUpdate();
    resultUpdate();
    return true;
}

// Makes the same two service calls as endSweep but touches no widgets. With no result, or one
// still running, it does nothing.
void MazeSweepWindow::collectExpired() {
    // The session may have ended before the scene is torn down.
    const entities::MazeSweepResultInfo* sweep = dal::gMaze ? dal::gMaze->sweepResult : nullptr;
    if (!sweep || !sweep->isExpired()) return;
    dal::gMaze->sweepCancel();
    dal::gMaze->clearSweepResult();
}

// The maximum is taken while the step is still signed; -1 converted first would become a huge
// unsigned number. Steps -1, 0 and 1 all give 1, and 12 gives 12.
unsigned MazeSweepWindow::floorStep() const { return unsigned(std::max(currentStep(*maze), 1)); }

unsigned MazeSweepWindow::lowestStep() const { return floorStep() + 1; }

unsigned MazeSweepWindow::paidFrom() const { return unsigned(std::max(currentStep(*maze), 0)); }

// Time counts from floorStep and gold from paidFrom, which differ outside a run. There, with a
// best step of 20 and 20 typed, the time is 19 * 30 = 570 seconds and the gold 20 * 1000 = 20000.
void MazeSweepWindow::idleLayout() {
    showLayout(false);
    rewardsButton->setVisible(false);
    const unsigned floor = floorStep();
    const unsigned best = maze->bestFloor;
    unsigned target = typedNumber();
    // A target at or below the floor, or above the best step, falls back to the best step.
    if (target <= floor || target > best) target = best;
    minusButton->setEnabled(target > lowestStep());
    plusButton->setEnabled(target < best);
    // Written back so that the input shows the target the time and gold below are worked out for.
    setTyped(target);
    // A best step below the floor is refused at the start; the preview shows no time for it.
    const unsigned steps = target > floor ? target - floor : 0;
    timeLabel->setText(shared::MachTimer::formatTime(int(steps * kStepSeconds)));
    // The comparison keeps the unsigned subtraction from wrapping when the target is not above the
    // paid steps.
    const unsigned paid = target > paidFrom() ? target - paidFrom() : 0;
    goldLabel->setText(dal::gVip->getPrivilege(kFreeSweep) == 1 ? text("maze.sweep.tip_vip")
                                                                 : std::to_string(paid * kStepGold));
}

// An expired result still gets the running form; the idle form returns only once the result has
// been cleared.
void MazeSweepWindow::uiUpdate() {
    const entities::MazeSweepResultInfo* sweep = dal::gMaze->sweepResult;
    if (!sweep) {
        idleLayout();
        return;
    }
    showRunning(sweep->value1, sweep->endTime, experienceOf(*sweep), sweep->isExpired());
    rewardsButton->setVisible(true);
}

void MazeSweepWindow::resultUpdate() {
    uiUpdate();
    const entities::MazeSweepResultInfo* sweep = dal::gMaze->sweepResult;
    if (!sweep) return;
    SweepResultList lines("maze");
    for (const entities::MazeSweepItemInfo& step : sweep->floors)
        if (step.floor != 0) lines.addRun(step.floor, step.value, step.drops);  // 0: a gap in the steps
    lines.addStatus(sweep->isExpired());
    lines.show(resultView, scrollBar);
}

// Moves the target by one step between lowestStep and the best step. onMenuClick sends short
// presses here too, so both kinds of press keep the same limits.
void MazeSweepWindow::onMenuLongClick(engine::Object* sender) {
    const unsigned best = maze->bestFloor;
    const unsigned target = typedNumber();
    unsigned next = target;
    if (sender == minusButton && target > lowestStep()) next = target - 1;
    if (sender == plusButton && target < best) next = target + 1;
    if (next != target) {
        setTyped(next);
        // Called by hand so that time and gold follow the new number.
        editBoxReturn(countInput);
    }
    // Repeated for the case where the target did not move and uiUpdate was not called.
    minusButton->setEnabled(lowestStep() < next);
    plusButton->setEnabled(next < best);
}

void MazeSweepWindow::editBoxReturn(engine::EditBox*) { uiUpdate(); }

// The first check that fails decides the toast. By the gold check the target is above the current
// step, so the subtraction cannot wrap, and the product is taken in 64 bits.
void MazeSweepWindow::onBeginClick() {
    // Kept signed so that -1 compares correctly with the target.
    const int current = currentStep(*maze);
    const unsigned target = typedNumber();
    // This minimum applies to the best step reached, not to the typed target.
    const unsigned least = maze->mazeType == entities::MAZE_TYPE_1 ? 10 : 5;
    if (current == 0 && maze->runsLeft == 0) {
        toast(text("maze.time_use_up"));
        closeWindow(false);
    } else if (maze->bestFloor < least) {
        toast(GameUtils::formatLocalized("maze.sweep.min", "u", least));
    } else if (int(target) <= current) {
        toast(text("maze.sweep.min_step"));
    } else if (target > maze->bestFloor) {
        toast(text("maze.sweep.max_step"));
    } else if (dal::gVip->getPrivilege(kFreeSweep) != 0 ||
               dal::gCharacter->wallet.gold >= std::uint64_t{target - paidFrom()} * kStepGold) {
        // The state is passed directly, so the sweep starts without a question box.
        confirmSweepStart(TIPBOX_STATE_CONFIRM);
    } else {
        toast(text("gold_not_enough"));
    }
}

void MazeSweepWindow::onMenuClick(engine::Object* sender) {
    playClickSound();
    // Read anew on each press, because the result can be cleared while the window is open.
    const entities::MazeSweepResultInfo* sweep = dal::gMaze->sweepResult;
    if (sender == minusButton || sender == plusButton) {
        onMenuLongClick(sender);
    } else if (sender == startButton) {
        onBeginClick();
    } else if (sender == accelerateButton && sweep && !sweep->isExpired()) {
        offerFinish(sweep->endTime, "maze.sweep.finish_confirm");
    } else if (sender == endButton && sweep) {
        // A finished sweep is closed at once; one still running asks first.
        if (sweep->isExpired())
            endSweep();
        else
            TipBox::confirm(text("maze.sweep.cancel_confirm"),
                            shared::bind_observer(&MazeSweepWindow::confirmSweepCancel, this, observer), true, 0, false);
    } else if (sender == rewardsButton && sweep) {
        droplist::UIDropListBox::open(mergedRewards(*sweep), nullptr, droplist::DROP_LIST_MAZE);
    }
}

void MazeSweepWindow::confirmSweepStart(TipBoxState state) {
    if (state != TIPBOX_STATE_CONFIRM) return;
    // Disabled before the request goes out, so that a quick second press does not send another.
    startButton->setEnabled(false);
    const unsigned target = typedNumber();
    if (target > 0) dal::gMaze->sweep(maze->mazeType, std::uint16_t(target), useKey);
    startRefresh();
}

void MazeSweepWindow::confirmSweepFinish(TipBoxState state) {
    if (state != TIPBOX_STATE_CONFIRM) return;
    accelerateButton->setEnabled(false);
    dal::gMaze->sweepFinish();
}

void MazeSweepWindow::confirmSweepCancel(TipBoxState state) {
    // The result is checked again because it may have gone while the question was open.
    if (state == TIPBOX_STATE_CONFIRM && dal::gMaze->sweepResult) endSweep();
}

void MazeSweepWindow::endSweep() {
    endButton->setEnabled(false);
    dal::gMaze->sweepCancel();
    // Cleared before uiUpdate, which would otherwise lay out the running form again.
    dal::gMaze->clearSweepResult();
    stopRefresh();
    uiUpdate();
}

}  // namespace ui::maze
