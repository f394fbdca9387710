/*
 * Gives the mode walks their common ground: checks of which scene runs, taps on buildings and
 * units, and the steps for a battle and for leaving a map. The checks come first in each step, so
 * a step called during a scene change answers false and can be asked again. exitMap() and
 * confirmExit() belong together, one tapping the exit and the other handling the question that may
 * follow.
 */
#include "ModeWalk.h"

#include "SceneWalk.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/Enums.h"
#include "scene/SceneMgr.h"
#include "scene/SceneType.h"
#include "scene/game/UISettlement.h"
#include "scene/main/CityBuilding.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "scene/map/MapScene.h"
#include "scene/map/Player.h"
#include "scene/map/Stage.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"

using engine::testing::TouchInput;

bool ModeWalk::sceneIs(int kind) {
    // The kind alone could still name a scene that is about to be replaced, so a pending one makes
    // this false.
    return scene::SceneMgr::currentScene == kind && !engine::testing::pendingScene();
}

bool ModeWalk::tapCityBuilding(std::uint32_t type) {
    auto* city = sceneIs(scene::SCENE_MAIN) ? SceneWalk::shown<scene::MainScene>() : nullptr;
    scene::main::CityBuilding* building =
        city ? city->getCityLayer()->getBuildingByType(entities::BuildingType(type)) : nullptr;
    if (!building || !engine::testing::isEffectivelyVisible(building)) return false;
    building->activate(nullptr);
    return true;
}

scene::map::Stage* ModeWalk::stage() {
    auto* map = sceneIs(scene::SCENE_MAP) ? SceneWalk::shown<scene::MapScene>() : nullptr;
    scene::map::Stage* shown = map ? map->getStage() : nullptr;
    // The player is required because a touch on a unit makes it walk; before it stands on the
    // stage a tap would have nobody to move.
    return shown && shown->getPlayer() ? shown : nullptr;
}

void ModeWalk::tapUnit(scene::map::Stage* on, std::uint32_t unit) {
    scene::map::Unit* found = on->findUnit(unit);
    // The unit's position is relative to its parent, while a touch is given in world space. The
    // unit must be on the stage, so callers look for it with findUnit() beforehand.
    TouchInput::tap(found->getParent()->convertToWorldSpace(found->getPosition()));
}

bool ModeWalk::inFight() {
    if (!sceneIs(scene::SCENE_GAME)) return false;
    picture("fight");
    return true;
}

bool ModeWalk::afterFight() {
    auto* settlement = SceneWalk::shown<scene::game::UISettlement>();
    if (!settlement) return false;
    // A lost fight completes the step just as a won one does; the outcome is only logged.
    engine::log("demo: the fight ended: %s, %zu drops", settlement->isWin() ? "won" : "lost",
                settlement->getDrops().size());
    picture("settlement");
    return true;
}

bool ModeWalk::exitMap() {
    auto* map = stage() ? SceneWalk::shown<scene::MapScene>() : nullptr;
    if (!map) return false;
    TouchInput::tapNode(map->getMenuLayer()->getButton(scene::main::MainMenuLayer::BUTTON_EXIT));
    return true;
}

// A map left without asking is in the city already.
bool ModeWalk::confirmExit() {
    auto* box = SceneWalk::shown<ui::TipBox>();
    // With no box the step is done if the city already runs; otherwise the box or the city is
    // still to come.
    if (!box) return sceneIs(scene::SCENE_MAIN);
    picture("exit");
    TouchInput::tapNode(box->getConfirmButton());
    return true;
}

bool ModeWalk::inCity() {
    if (!sceneIs(scene::SCENE_MAIN) || !SceneWalk::shown<scene::main::MainMenuLayer>()) return false;
    picture("city");
    return true;
}
