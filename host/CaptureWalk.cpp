/*
 * Plays the capture mode as a table of ten steps, each a method that returns false while what it
 * waits for is not there yet and true once it has acted. Steps check both the data in dal::gSlave
 * and the windows on screen, because the server's answer and the window that shows it can arrive
 * at different moments. The steps hand values on through members: openEmptyCage picks the cage
 * that caged later looks for, and caged notes the gold that interacted compares with.
 */
#include "CaptureWalk.h"

#include <vector>

#include "SceneWalk.h"
#include "dal/Character.h"
#include "dal/Slave.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/CageItem.h"
#include "scene/SceneType.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/slave/CageItem.h"
#include "ui/slave/CaptureItem.h"
#include "ui/slave/CaptureWindow.h"
#include "ui/slave/InteractPanle.h"
#include "ui/slave/InteractiveWindow.h"
#include "ui/slave/SlaveCage.h"
#include "ui/slave/SlaveWindow.h"

namespace {

using engine::testing::TouchInput;

// The city's slave building (scene/main/MainCityLayer) and the interaction that pays gold.
constexpr std::uint32_t kSlaveBuilding = 16;
// Position of the interaction's button in the interact panel.
constexpr std::size_t kGoldInteraction = 0;
// Values compared with a cage's state: openEmptyCage looks for 1, and caged waits for the same
// cage to turn to 2.
constexpr std::uint8_t kEmpty = 1;
constexpr std::uint8_t kOccupied = 2;

// Searches by the cage's own index, not its place in the list. The pointer belongs to dal::gSlave,
// so it is looked up again at each use and not kept.
const entities::CageItem* cageAt(int index) {
    for (const auto& held : dal::gSlave->cages)
        if (held->cageIndex == index) return held.get();
    return nullptr;
}

// The slave window's cage of that index, once the window shows its row.
ui::slave::CageItem* shownCage(int index) {
    auto* window = SceneWalk::shown<ui::slave::SlaveWindow>();
    // A negative index is cage_ before an empty cage was found; it counts as nothing to show.
    if (!window || index < 0) return nullptr;
    const auto row = engine::testing::findAll<ui::slave::CageItem>(window->getCage()->getCageRow());
    // The index is used as a position in the row, so index 2 needs at least three cages built;
    // until then the result is null and the step waits.
    return index < int(row.size()) ? row[index] : nullptr;
}

}  // namespace

CaptureWalk* CaptureWalk::create() { return engine::createAutoreleased<CaptureWalk>(); }

// The index picks the step from the table, whose order is the order of play.
StepWalk::Beat CaptureWalk::takeStep(int index) {
    using Step = bool (CaptureWalk::*)();
    // inFight and afterFight are inherited and shared with other modes; their member pointers
    // convert to this class's type, so they fit in the same table.
    static constexpr Step steps[] = {&CaptureWalk::openSlaves,  &CaptureWalk::openEmptyCage, &CaptureWalk::catchPlayer,
                                     &CaptureWalk::inFight,     &CaptureWalk::afterFight,    &CaptureWalk::backInCity,
                                     &CaptureWalk::caged,       &CaptureWalk::interact,      &CaptureWalk::interacted,
                                     &CaptureWalk::close};
    return stepOf(*this, steps, index);
}

bool CaptureWalk::openSlaves() { return tapCityBuilding(kSlaveBuilding); }

// The cage is chosen from the data first, then must appear in the window before it can be tapped.
bool CaptureWalk::openEmptyCage() {
    // The test on cage_ keeps the first empty cage, within this loop and over repeated calls. With
    // states 2, 1, 1 at indexes 0, 1, 2 the choice is 1 and stays 1.
    for (const auto& held : dal::gSlave->cages)
        if (held->state == kEmpty && cage_ < 0) cage_ = held->cageIndex;
    ui::slave::CageItem* cage = shownCage(cage_);
    if (!cage) return false;
    const entities::SlaveItem& own = dal::gSlave->ownState;
    engine::log("demo: slave window: identity %u, %u catches and %u interactions left, %zu cages",
                static_cast<unsigned>(own.identity), unsigned{own.catchesLeft}, unsigned{own.interactionsLeft},
                dal::gSlave->cages.size());
    picture("cages");
    TouchInput::tapNode(cage->getCageButton());
    return true;
}

// Once the beaten players came from the server, the first one is caught.
bool CaptureWalk::catchPlayer() {
    auto* capture = SceneWalk::shown<ui::slave::CaptureWindow>();
    // A missing window gives an empty list, so one test below covers both no window and no players
    // yet.
    const auto listed = capture ? engine::testing::findAll<ui::slave::CaptureItem>(capture->getGrid())
                                : std::vector<ui::slave::CaptureItem*>{};
    if (listed.empty()) return false;
    caught_ = listed.front()->getUid();
    engine::log("demo: capture window: %zu players listed, catching %u", listed.size(), caught_);
    picture("capture");
    TouchInput::tapNode(listed.front()->getCatchButton());
    return true;
}

// The building is tapped only once the main scene is back; while the fight's scene still runs, the
// first half is false and the tap is not tried.
bool CaptureWalk::backInCity() { return sceneIs(scene::SCENE_MAIN) && tapCityBuilding(kSlaveBuilding); }

bool CaptureWalk::caged() {
    const entities::CageItem* held = cageAt(cage_);
    // The cage counts only when the data says occupied; a cage that is merely drawn keeps the step
    // waiting.
    ui::slave::CageItem* cage = held && held->state == kOccupied ? shownCage(cage_) : nullptr;
    if (!cage) return false;
    engine::log("demo: cage %d holds %s (uid %u), %u catches left", cage_, held->slave.nickname.c_str(), held->slave.uid,
                unsigned{dal::gSlave->ownState.catchesLeft});
    picture("caged");
    // Must be read before the tap that leads to the interaction, or there would be no earlier
    // amount to compare with.
    gold_ = dal::gCharacter->wallet.gold;
    TouchInput::tapNode(cage->getCageButton());
    return true;
}

// The panel is tested apart from the window, since the window can be up without it.
bool CaptureWalk::interact() {
    auto* window = SceneWalk::shown<ui::slave::InteractiveWindow>();
    if (!window || !window->getInteractPanel()) return false;
    picture("interaction");
    TouchInput::tapNode(window->getInteractPanel()->getInteractionButton(kGoldInteraction));
    return true;
}

// A changed wallet is the sign that the interaction was answered. With gold_ at 500 and the wallet
// at 620, the log reports 120.
bool CaptureWalk::interacted() {
    if (dal::gCharacter->wallet.gold == gold_) return false;
    engine::log("demo: the interaction paid %u gold, %u interactions left", dal::gCharacter->wallet.gold - gold_,
                unsigned{dal::gSlave->ownState.interactionsLeft});
    picture("interacted");
    return true;
}

// The interaction window opens a fresh slave window when it leaves: both close.
bool CaptureWalk::close() {
    // This close comes first, and the slave window is looked up only afterwards, so that the one
    // it opens is found as well. The final test reports success only when both are gone.
    if (auto* window = SceneWalk::shown<ui::slave::InteractiveWindow>()) window->closeWindow(false);
    if (auto* window = SceneWalk::shown<ui::slave::SlaveWindow>()) window->closeWindow(false);
    return !SceneWalk::shown<ui::slave::InteractiveWindow>() && !SceneWalk::shown<ui::slave::SlaveWindow>();
}
