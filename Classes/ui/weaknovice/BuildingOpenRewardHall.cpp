/*
 * Leads the player from a tap on the building into its quest window and then through a series of
 * texts. The window event stores a weak handle and starts a short timer whose callback draws the
 * first text; after that onTouchBegan calls showDescription for the next one. The step counter
 * links the two: showDescription draws the text for the current value and then raises it, so
 * between touches it names the text to come, not the visible one.
 */
#include "ui/weaknovice/BuildingOpenRewardHall.h"

#include "ui/quest/RewardQuestWindow.h"

namespace ui::weaknovice {

namespace {

constexpr entities::BuildingType kRewardHall{10};
constexpr float kRowsWidth = 897;

constexpr BubbleRun kBuildingRuns[] = {
    white("weaknovice_reward_hall1_1"), red("weaknovice_reward_hall1_2", false, 0), white("weaknovice_reward_hall1_3"),
    white("weaknovice_reward_hall1_4", true), white("weaknovice_reward_hall1_5", true)};
constexpr BubbleRun kQuestRuns[] = {
    white("weaknovice_reward_hall2_1"),          white("weaknovice_reward_hall2_2", true),
    green("weaknovice_reward_hall2_3", false, 0), blue("weaknovice_reward_hall2_4"),
    magenta("weaknovice_reward_hall2_5", false, 0), yellow("weaknovice_reward_hall2_6"),
    white("weaknovice_reward_hall2_7", true)};
constexpr BubbleRun kButtonRuns[] = {
    white("weaknovice_reward_hall3_1"),       white("weaknovice_reward_hall3_2", true),
    red("weaknovice_reward_hall3_3", false, 0), white("weaknovice_reward_hall3_4"),
    white("weaknovice_reward_hall3_5", true), red("weaknovice_reward_hall3_6", false, 0),
    white("weaknovice_reward_hall3_7"),       white("weaknovice_reward_hall3_8", true)};
constexpr BubbleRun kClosingRuns[] = {white("weaknovice_reward_hall4_1"), white("weaknovice_reward_hall4_2", true)};

}  // namespace

BuildingOpenRewardHall* BuildingOpenRewardHall::create() { return engine::createAutoreleased<BuildingOpenRewardHall>(); }

BuildingOpenRewardHall::BuildingOpenRewardHall() : BuildingOpenBase(kRewardHall, dal::WEAK_NOVICE_REWARD_HALL_OPEN) {
    revealOffset = engine::Point(30, 30);
}

void BuildingOpenRewardHall::pointBuilding() {
    BuildingOpenBase::pointBuilding();
    engine::Point at;
    engine::Size size;
    // Without a frame the window observer is not attached either, so this call leads to none of
    // the later steps.
    if (!buildingFrame(at, size)) return;
    newMask(size.width / 2 + 5, size.height / 2 + 10, at + engine::Point(83, 31), true);
    placeArrow(engine::Point(at.x + size.width / 2, at.y - 30), -90);
    writeBubble(at + engine::Point(0, -120), kBuildingRuns, DIRECTION_LEFT_BELOW);
    attachWindowEvent(shared::bind_observer(&BuildingOpenRewardHall::onWindowOpen, this, observer));
}

void BuildingOpenRewardHall::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    // The cast yields null for a null window as well as for one of another class; in both cases
    // window and windowFound keep their values.
    auto* quests = dynamic_cast<ui::quest::RewardQuestWindow*>(awaitWindow(opened, ui::WINDOW_REWARD_QUEST));
    if (!quests) return;
    window.reset(quests);
    windowFound = true;
    scheduleOnce(&BuildingOpenRewardHall::delayDescription, StepDelay);
}

void BuildingOpenRewardHall::delayDescription(float) { showDescription(); }

void BuildingOpenRewardHall::showDescription() {
    // The live window is needed only for the first text. Its origin is kept in windowOrigin, so
    // the later texts can be placed without reading the weak handle again.
    if (step == 0) {
        ui::quest::RewardQuestWindow* quests = window.get();
        if (!quests) {
            finish();
            return;
        }
        liftOver(quests);
        hideArrow();
        windowOrigin = worldOrigin(quests);
    }
    const float s = scaleFactor;
    const engine::Size screen = screenSize();
    const engine::Point at = windowOrigin;
    switch (step) {
    case 0:
        // 448 is half of 897 rounded down, so the hole is centred on the origin. At scale 1 it
        // spans 191 below the origin to 174 above it; the next step's hole spans 298 to 201 below,
        // leaving a gap of 10 between the two.
        newMask(kRowsWidth * s, 365 * s, at - engine::Point(448 * s, 191 * s), true, 0, 0);
        writeBubble(engine::Point(screen.width / 2 + 200, screen.height / 2 + 120), kQuestRuns, DIRECTION_RIGHT_ABOVE);
        break;
    case 1:
        newMask(kRowsWidth * s, 97 * s, at - engine::Point(448 * s, 298 * s), true, 0, 0);
        writeBubble(engine::Point(screen.width / 2 - 180, screen.height / 2), kButtonRuns, DIRECTION_LEFT_BELOW);
        break;
    default:
        // A hole of zero size picks nothing out while the closing text shows.
        newMask(0, 0, engine::Point(0, 0), false, 0, 0);
        writeBubble(engine::Point(screen.width / 2 - 180, screen.height / 2), kClosingRuns, DIRECTION_LEFT_BELOW);
        break;
    }
    // Reads 1 after the first text and 3 after the closing one, which is the value at which
    // onTouchBegan finishes.
    ++step;
}

bool BuildingOpenRewardHall::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    if (!touchPass) return true;
    if (step >= 3) {
        finish();
        return true;
    }
    // Until the window is known the touch is left unclaimed, because the player still has to tap
    // the building.
    if (!windowFound) return false;
    showDescription();
    return true;
}

ui::quest::RewardQuestWindow* BuildingOpenRewardHall::getQuestWindow() const { return window.get(); }

}  // namespace ui::weaknovice
