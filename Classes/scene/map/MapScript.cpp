/*
 * Ties one stage to one Lua state, in both directions. The script reaches the stage through four C
 * functions registered as globals, and each of them finds its MapScript from the state it is
 * called with. The stage's moments go the other way, as calls to Lua globals that take ids, and
 * only the attack question brings a result back.
 */
#include "scene/map/MapScript.h"

#include <lua.hpp>

#include "dal/Map.h"
#include "entities/MapUnitInfo.h"
#include "scene/map/Monster.h"
#include "scene/map/Stage.h"

namespace scene::map {

namespace {

const char* const kCallError = "script call error:";

}  // namespace

MapScript* MapScript::create(Stage& stage) {
    auto* script = new MapScript(stage);
    if (!script->init()) {
        script->release();
        return nullptr;
    }
    return engine::autoreleased(script);
}

bool MapScript::init() {
    if (!shared::ScriptInterface::init()) return false;
    openDramaLib();
    lua_State* state = getState();
    lua_pushlightuserdata(state, this);
    lua_setglobal(state, "_map");
    lua_register(state, "map_pauseAllMonster", &MapScript::pauseAllMonster);
    lua_register(state, "map_resumeAllMonster", &MapScript::resumeAllMonster);
    lua_register(state, "map_setNpcFollow", &MapScript::setNpcFollow);
    lua_register(state, "map_removeNpc", &MapScript::removeNpc);
    return true;
}

MapScript* MapScript::scriptFromState(lua_State* state) {
    // The registry's host, not "_map": a script may overwrite its globals.
    return dynamic_cast<MapScript*>(checkScript(state));
}

int MapScript::pauseAllMonster(lua_State* state) {
    if (MapScript* script = scriptFromState(state)) script->stage.setAiEnabled(false);
    return 0;
}

int MapScript::resumeAllMonster(lua_State* state) {
    if (MapScript* script = scriptFromState(state)) script->stage.setAiEnabled(true);
    return 0;
}

int MapScript::setNpcFollow(lua_State* state) {
    // A missing or non-numeric argument raises a Lua error here, so the lines below do not run.
    const auto id = static_cast<std::uint32_t>(luaL_checkunsigned(state, 1));
    MapScript* script = scriptFromState(state);
    if (!script) return 0;
    if (Monster* npc = script->stage.findMonster(id)) npc->startNpcFollow();
    return 0;
}

int MapScript::removeNpc(lua_State* state) {
    const auto id = static_cast<std::uint32_t>(luaL_checkunsigned(state, 1));
    MapScript* script = scriptFromState(state);
    if (!script) return 0;
    // The script's id is the one findMonster() takes, while the map service removes by unitId, so
    // the lookup translates between them. An unknown id is ignored.
    if (Monster* npc = script->stage.findMonster(id); npc && dal::gMap) dal::gMap->removeNpc(npc->getInfo()->unitId);
    return 0;
}

bool MapScript::callWithIds(const char* name, std::uint32_t monsterId, std::uint32_t tplid, int results) {
    lua_State* state = getState();
    if (!state) return false;
    lua_pushunsigned(state, monsterId);
    lua_pushunsigned(state, tplid);
    // The 2 must match the pushes above: monsterId is the first Lua argument, tplid the second.
    return callGlobalWith(name, 2, results, kCallError);
}

void MapScript::onMapEnter() {
    if (getState()) callGlobalWith("map_onEnter", 0, 0, kCallError);
}

bool MapScript::onBeforeAttack(std::uint32_t monsterId, std::uint32_t tplid) {
    // A missing or failing handler counts as no, and nothing is popped, since no result was left.
    if (!callWithIds("map_onBeforeAttack", monsterId, tplid, 1)) return false;
    const bool taken = lua_toboolean(getState(), -1) != 0;
    // The one result asked for stays on the stack until popped, so it is read first.
    lua_pop(getState(), 1);
    return taken;
}

void MapScript::onTalkWithNpc(std::uint32_t monsterId, std::uint32_t tplid) {
    callWithIds("map_onTalkWithNpc", monsterId, tplid, 0);
}

}  // namespace scene::map
