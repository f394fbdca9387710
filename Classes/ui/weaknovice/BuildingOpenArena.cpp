/*
 * Leads from the revealed arena building into its window, explains the ranking there and then
 * points at the first opponent. The step counter drives it: 0 until the window is found, 1 at the
 * ranking, 2 at the opponent. An opening event leads through onWindowOpen() to pointRank() after a
 * short delay, and a touch then calls pointFight(). windowFound separates an exit that counts as
 * completion from one that does not.
 */
#include "ui/weaknovice/BuildingOpenArena.h"

#include "dal/Arena.h"
#include "dal/Novice.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/arena/ChallengeOpponentCell.h"

namespace ui::weaknovice {

namespace {

constexpr entities::BuildingType kArena{12};

constexpr BubbleRun kBuildingRuns[] = {white("weaknovice_arena1_1"), red("weaknovice_arena1_2", false, 0),
                                       white("weaknovice_arena1_3"), white("weaknovice_arena1_4", true),
                                       white("weaknovice_arena1_5", true)};
constexpr BubbleRun kRankRuns[] = {white("weaknovice_arena2_1"), red("weaknovice_arena2_2", false, 0),
                                   white("weaknovice_arena2_3")};
constexpr BubbleRun kFightRuns[] = {white("weaknovice_arena3_1"), white("weaknovice_arena3_2", true)};

}  // namespace

BuildingOpenArena* BuildingOpenArena::create() { return engine::createAutoreleased<BuildingOpenArena>(); }

BuildingOpenArena::BuildingOpenArena() : BuildingOpenBase(kArena, dal::WEAK_NOVICE_ARENA_OPEN) {
    revealOffset = engine::Point(-20, 40);
}

void BuildingOpenArena::pointBuilding() {
    BuildingOpenBase::pointBuilding();
    engine::Point at;
    engine::Size size;
    if (!buildingFrame(at, size)) return;
    newMask(size.width / 2 + 5, size.height / 2 + 10, at + engine::Point(43, 51), true);
    placeArrow(engine::Point(at.x + size.width / 2 - 40, at.y + size.height), 90);
    writeBubble(at + engine::Point(0, 50), kBuildingRuns, DIRECTION_LEFT_BELOW);
    attachWindowEvent(shared::bind_observer(&BuildingOpenArena::onWindowOpen, this, observer));
}

void BuildingOpenArena::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    auto* arena = dynamic_cast<ui::arena::ArenaWindow*>(awaitWindow(opened, ui::WINDOW_ARENA));
    if (!arena) return;
    window.reset(arena);
    // Has to be set before pointRank() lifts the guide, because onExit() reads it during that lift
    // to record the guide as completed.
    windowFound = true;
    scheduleOnce(&BuildingOpenArena::pointRank, StepDelay);
}

void BuildingOpenArena::pointRank(float) {
    ui::arena::ArenaWindow* arena = window.get();
    // The window can be closed during StepDelay, so both the handle and its place in the scene are
    // checked again.
    if (!arena || !arena->getParent()) {
        finish();
        return;
    }
    // The lift runs the exit handler: the queue entry ends here.
    liftOver(arena);
    ++step;
    hideArrow();
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(arena);
    const engine::Size size = arena->getContentSize();
    // The shift is half the window's size less a margin, times the scale: for a window of 600 by
    // 700 at scale 0.5 the hole starts 122.5 left of and 160 below the window's origin.
    newMask(320 * s, 525 * s, at - engine::Point((size.width / 2 - 55) * s, (size.height / 2 - 30) * s), true, 0, 0);
    writeBubble(at + engine::Point(130, -50), kRankRuns, DIRECTION_RIGHT_ABOVE);
}

void BuildingOpenArena::pointFight() {
    ++step;
    ui::arena::ArenaWindow* arena = window.get();
    ui::arena::ChallengeOpponentCell* cell = arena ? arena->getChallengeOpponentCellByIndex(0) : nullptr;
    // An empty ranking has no cell to point at, so the guide finishes instead of leaving a hole
    // over nothing.
    if (!dal::gArena || dal::gArena->opponents.empty() || !cell) {
        finish();
        return;
    }
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(cell);
    const engine::Size size = cell->getContentSize();
    newMask((size.width + 10) * s, (size.height - 10) * s, at - engine::Point(0, 10), true);
    placeArrow(engine::Point(at.x - 50, at.y + size.height / 2), 0);
    writeBubble(at + engine::Point(-50, -50), kFightRuns, DIRECTION_LEFT_BELOW);
}

bool BuildingOpenArena::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    if (!touchPass) return true;
    // While the building is being revealed the touch is claimed above. Afterwards only the ranking
    // step claims one, to move on; at steps 0 and 2 the touch goes through to the building or the
    // opponent.
    if (step != 1 || !windowFound) return false;
    pointFight();
    return true;
}

void BuildingOpenArena::onExit() {
    BuildingOpenBase::onExit();
    // An exit before the window was found, such as the lift in pointBuilding(), must neither
    // record the guide nor fire the event.
    if (!windowFound) return;
    if (dal::gNovice) dal::gNovice->completeWeakNovice(type);
    finishEvent.trigger();
}

ui::arena::ArenaWindow* BuildingOpenArena::getArenaWindow() const { return window.get(); }

}  // namespace ui::weaknovice
