/*
 * Plays one arena fight through a table of step methods, each of which returns false while what it
 * needs is not on the scene. The steps depend on their order: challenge() notes the challenge
 * count before it starts the fight, and settled() later compares the reopened window with that
 * note. The last two steps read the fight log and close what is still open.
 */
#include "ArenaWalk.h"

#include "SceneWalk.h"
#include "dal/Arena.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "scene/SceneType.h"
#include "testing/TouchInput.h"
#include "ui/Scale9Button.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/arena/ChallengeLogPanel.h"
#include "ui/arena/ChallengeOpponentCell.h"
#include "ui/arena/LogListPanel.h"

namespace {

using engine::testing::TouchInput;
using ui::arena::ArenaWindow;

// The city's arena building (scene/main/MainCityLayer).
constexpr std::uint32_t kArenaBuilding = 12;

// The cooldown label's text is read only while the label is visible; a hidden one is logged as
// "none".
void logArena(const char* when, ArenaWindow* arena) {
    engine::log("demo: arena %s: place %s, challenges %s, cooldown %s", when, arena->getRankingLabel()->getText().c_str(),
                arena->getFightCountLabel()->getText().c_str(),
                arena->getCdTimeLabel()->isVisible() ? arena->getCdTimeLabel()->getText().c_str() : "none");
}

}  // namespace

ArenaWalk* ArenaWalk::create() { return engine::createAutoreleased<ArenaWalk>(); }

StepWalk::Beat ArenaWalk::takeStep(int index) {
    using Step = bool (ArenaWalk::*)();
    // The order here is the order of the walk. inFight and afterFight are inherited, and their
    // member pointers convert to the derived class's Step type.
    static constexpr Step steps[] = {&ArenaWalk::openArena,  &ArenaWalk::challenge, &ArenaWalk::inFight,
                                     &ArenaWalk::afterFight, &ArenaWalk::backInCity, &ArenaWalk::settled,
                                     &ArenaWalk::openLog,    &ArenaWalk::closeLog};
    return stepOf(*this, steps, index);
}

bool ArenaWalk::openArena() { return tapCityBuilding(kArenaBuilding); }

// Once the opponents came from the server, the first one is challenged.
bool ArenaWalk::challenge() {
    auto* arena = SceneWalk::shown<ArenaWindow>();
    ui::arena::ChallengeOpponentCell* first = arena ? arena->getChallengeOpponentCellByIndex(0) : nullptr;
    // The window may show before its opponents do, so a missing or hidden first cell means not
    // yet, and nothing has been tapped or noted.
    if (!first || !engine::testing::isEffectivelyVisible(first)) return false;
    // Read before the tap below, since settled() needs the count from before the fight.
    countBefore_ = arena->getFightCountLabel()->getText();
    logArena("window", arena);
    engine::log("demo: challenging %s (%s)", first->getNameLabel()->getText().c_str(),
                first->getRankingLabel()->getText().c_str());
    picture("window");
    TouchInput::tapNode(first->getChallengeButton());
    return true;
}

// The && keeps the building from being tapped until the main scene is the current one.
bool ArenaWalk::backInCity() { return sceneIs(scene::SCENE_MAIN) && tapCityBuilding(kArenaBuilding); }

// The window shows the settled count once the server's answers are in.
bool ArenaWalk::settled() {
    auto* arena = SceneWalk::shown<ArenaWindow>();
    // The reopened window may still show the old count, so an unchanged text reports false.
    if (!arena || arena->getFightCountLabel()->getText() == countBefore_) return false;
    logArena("after the fight", arena);
    picture("settled");
    TouchInput::tapNode(arena->getLogButton());
    return true;
}

bool ArenaWalk::openLog() {
    auto* log = SceneWalk::shown<ui::arena::ChallengeLogPanel>();
    // An empty list counts as not ready, just like a missing panel. Only the log panel is closed
    // below; the arena window stays for closeLog().
    if (!log || log->getList()->cellCount(log->getList()->getTableView()) == 0) return false;
    engine::log("demo: the arena log holds %u lines", log->getList()->cellCount(log->getList()->getTableView()));
    picture("log");
    log->closeWindow(false);
    return true;
}

bool ArenaWalk::closeLog() {
    if (auto* arena = SceneWalk::shown<ArenaWindow>()) arena->closeWindow(false);
    // Looks again after the close, so the step is done only once no arena window is shown; with
    // none open at the start it is done at once.
    return !SceneWalk::shown<ArenaWindow>();
}
