/*
 * Draws the story sweep screen from one shared record, dal::gStory->sweepResult: while it exists
 * uiUpdate shows the running side, otherwise the idle side where a count is chosen. Init builds
 * the widgets, attaches resultUpdate to the sweep event and draws once, so later records arrive
 * through the same path. Button taps lead to the confirm methods, which call dal::gStory to start,
 * finish or cancel. Ending a sweep clears the record, may open the set-up panel and then closes
 * this window.
 */
#include "ui/story/StorySweepWindow.h"

#include <algorithm>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "dal/Story.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "entities/StoryTpl.h"
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/SweepResultList.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/story/DescPanel.h"
#include "ui/story/StoryDropWindow.h"
#include "ui/story/StorySweepPanle.h"

namespace ui::story {

namespace {

constexpr float kGuideDelay = 0.1f;

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

// Adds up the value of the runs recorded so far; a sweep with no runs yet gives 0.
unsigned experienceOf(const entities::StorySweepResultInfo& sweep) {
    unsigned total = 0;
    for (const entities::StorySweepItemInfo& run : sweep.runs) total += run.value;
    return total;
}

}  // namespace

StorySweepWindow* StorySweepWindow::open(const entities::StoryTpl& story) {
    return openWindow(AssetPacks{}, [&] { return createWithStoryTpl(story); });
}

// The window is autoreleased, so the caller must not delete it; a failed init deletes it here and
// gives null.
StorySweepWindow* StorySweepWindow::createWithStoryTpl(const entities::StoryTpl& story) {
    auto* window = new StorySweepWindow();
    if (!window->initWithStoryTpl(story)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool StorySweepWindow::initWithStoryTpl(const entities::StoryTpl& story) {
    // Only the address is kept, so the template must outlive the window.
    storyTpl = &story;
    windowsType = WINDOW_STORY_SWEEP;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_STORY);
    const Frames frames{"ui/story/storysweep/window_bg.png", "ui/story/storysweep/title.png",
                        "ui/story/storysweep/left_bg.png", "ui/story/storysweep/txt_count_select.png"};
    if (!initSweepWindow(frames, DescPanel::create())) return false;
    timeLabel = addNeedLine("ui/story/storysweep/txt_need_time.png");
    energyLabel = addNeedLine("ui/story/storysweep/txt_need_energy.png");
    goldLabel = addNeedLine("ui/story/storysweep/txt_need_gold.png");
    addRunCountLine("ui/story/storysweep/txt_count.png", text("story.sweep.count"), false);
    leftTimeLabel = addRunningLine("ui/story/storysweep/txt_left_time.png");
    experienceLabel = addRunningLine("ui/story/storysweep/txt_exp.png");
    initButtons(50, 35);
    dal::gStory->sweepResultEvent.attach(shared::bind_observer(&StorySweepWindow::resultUpdate, this, observer));
    const entities::StorySweepResultInfo* sweep = dal::gStory->sweepResult;
    // Only a sweep that is still running needs the refresh; with no record, or an expired one, the
    // single draw below is enough.
    if (sweep && !sweep->isExpired()) startRefresh();
    resultUpdate();
    return true;
}

void StorySweepWindow::onEnter() {
    SweepWindowBase::onEnter();
    // The lesson flag is read on entering and also steers onMenuClick, which signals the lesson
    // when a start is refused.
    guide = dal::gNovice->runningWeakNovice == dal::WEAK_NOVICE_STORY_SWEEP;
    if (guide) scheduleOnce(&StorySweepWindow::checkNovice, kGuideDelay);
}

void StorySweepWindow::collectExpired() {
    // The session may have ended before the scene is torn down.
    const entities::StorySweepResultInfo* sweep = dal::gStory ? dal::gStory->sweepResult : nullptr;
    if (!sweep || !sweep->isExpired()) return;
    // Only an expired record gets here, so a sweep that is still running survives. The cancel
    // comes before the local clear, as in endSweep.
    dal::gStory->sweepCancel();
    dal::gStory->clearSweepResult();
}

void StorySweepWindow::checkNovice(float) { dal::gNovice->tipBoxNoviceEvent.trigger(startButton); }

std::uint16_t StorySweepWindow::typedCount() const {
    const std::uint16_t largest = StorySweepPanle::maxSweepCount(*storyTpl);
    // std::clamp needs its lower bound not above the upper one, so a largest count of 0 must leave
    // before it. With a largest count of 8, a typed 0 becomes 1 and a typed 20 becomes 8.
    if (largest == 0) return 0;
    return std::uint16_t(std::clamp<unsigned>(typedNumber(), 1, largest));
}

void StorySweepWindow::idleLayout() {
    showLayout(false);
    const std::uint16_t largest = StorySweepPanle::maxSweepCount(*storyTpl);
    // When no run is possible typedCount gives 0 and the layout falls back to 1: the costs of a
    // single run are shown, and both step buttons are off because 1 > 1 and 1 < 0 are false.
    const unsigned count = std::max<unsigned>(typedCount(), 1);
    minusButton->setEnabled(count > 1);
    plusButton->setEnabled(count < largest);
    // Writes the corrected number back, so the input agrees with the costs below. Three runs show
    // 900 seconds and, unless sweeps are free, 15000 gold.
    setTyped(count);
    timeLabel->setText(shared::MachTimer::formatTime(int(count * StorySweepPanle::kRunSeconds)));
    energyLabel->setText(std::to_string(count * StoryDropWindow::energyCost(storyTpl->mode)));
    goldLabel->setText(StorySweepPanle::sweepsFree() ? text("story.sweep.tip_vip")
                                                     : std::to_string(count * StorySweepPanle::kRunGold));
}

void StorySweepWindow::uiUpdate() {
    const entities::StorySweepResultInfo* sweep = dal::gStory->sweepResult;
    if (sweep)
        showRunning(sweep->count, sweep->endTime, experienceOf(*sweep), sweep->isExpired());
    else
        idleLayout();
}

// The layout is redrawn first, with or without a record; the result list is filled only when there
// is one.
void StorySweepWindow::resultUpdate() {
    uiUpdate();
    const entities::StorySweepResultInfo* sweep = dal::gStory->sweepResult;
    if (!sweep) return;
    SweepResultList lines("story");
    for (const entities::StorySweepItemInfo& run : sweep->runs)
        if (run.run != 0) lines.addRun(run.run, run.value, run.drops);  // 0: a gap in the server's run numbers
    lines.addStatus(sweep->isExpired());
    lines.show(resultView, scrollBar);
}

// Steps from the raw typed number, not the clamped one. With a largest count of 8 and 20 typed,
// minus gives 19, and editBoxReturn then redraws the idle layout, which brings it to 8. At either
// end the number stays as it is and just the buttons are set.
void StorySweepWindow::onMenuLongClick(engine::Object* sender) {
    const std::uint16_t largest = StorySweepPanle::maxSweepCount(*storyTpl);
    const unsigned number = typedNumber();
    unsigned next = number;
    if (sender == minusButton && number > 1) next = number - 1;
    if (sender == plusButton && number < largest) next = number + 1;
    if (next != number) {
        setTyped(next);
        editBoxReturn(countInput);
    }
    minusButton->setEnabled(next > 1);
    plusButton->setEnabled(next < largest);
}

void StorySweepWindow::editBoxReturn(engine::EditBox*) {
    // Compares the energy with the cost of one run, whatever count is typed; the redraw below
    // corrects the count.
    if (dal::gCharacter->energy < StoryDropWindow::energyCost(storyTpl->mode))
        TipText::showStandard(text("energy_not_enough"));
    uiUpdate();
}

void StorySweepWindow::onMenuClick(engine::Object* sender) {
    playClickSound();
    const entities::StorySweepResultInfo* sweep = dal::gStory->sweepResult;
    if (sender == minusButton || sender == plusButton) {
        // A plain tap makes the same single step as a long press.
        onMenuLongClick(sender);
    } else if (sender == startButton) {
        // checkSweepStart has already told the player what is missing when it refuses, so a
        // refusal only has to inform a running lesson.
        if (StorySweepPanle::checkSweepStart(*storyTpl, typedCount()))
            confirmSweepStart(TIPBOX_STATE_CONFIRM);
        else if (guide)
            dal::gNovice->tipBoxNoviceEvent.trigger(nullptr);
    } else if (sender == accelerateButton && sweep && !sweep->isExpired()) {
        offerFinish(sweep->endTime, "story.sweep.finish_confirm");
    } else if (sender == endButton && sweep) {
        // A finished sweep ends at once, while a running one asks first.
        if (sweep->isExpired())
            endSweep(true);
        else
            TipBox::confirm(text("story.sweep.cancel_confirm"),
                            shared::bind_observer(&StorySweepWindow::confirmSweepCancel, this, observer), true, 0, false);
    }
}

void StorySweepWindow::confirmSweepStart(TipBoxState state) {
    if (state != TIPBOX_STATE_CONFIRM) return;
    // Disabled before the start is sent, so a second tap cannot send another.
    startButton->setEnabled(false);
    const std::uint16_t count = typedCount();
    if (count != 0) dal::gStory->sweepStart(storyTpl->storyId, count, false, false);
    startRefresh();
}

void StorySweepWindow::confirmSweepFinish(TipBoxState state) {
    if (state != TIPBOX_STATE_CONFIRM) return;
    accelerateButton->setEnabled(false);
    dal::gStory->sweepFinish();
}

void StorySweepWindow::confirmSweepCancel(TipBoxState state) {
    // The record can disappear while the question is open, and endSweep reads it without a null
    // check.
    if (state == TIPBOX_STATE_CONFIRM && dal::gStory->sweepResult) endSweep(false);
}

void StorySweepWindow::endSweep(bool playSound) {
    // Must be read before clearSweepResult drops the record, because the choice to reopen the
    // panel below depends on it. The caller guarantees that a record exists.
    const bool expired = dal::gStory->sweepResult->isExpired();
    endButton->setEnabled(false);
    dal::gStory->sweepCancel();
    dal::gStory->clearSweepResult();
    stopRefresh();
    // Ending a running sweep always brings the panel back; a finished one only when a run is possible.
    if (!expired || StorySweepPanle::maxSweepCount(*storyTpl) != 0) StorySweepPanle::open(*storyTpl);
    closeWindow(playSound);
}

}  // namespace ui::story
