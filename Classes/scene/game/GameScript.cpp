/*
 * Connects a Lua script to the battle in both directions: the script calls two registered
 * functions that act on the battle service, and the game calls a global function of the script
 * with a creature's hit points.
 */
#include "scene/game/GameScript.h"

#include <lua.hpp>

#include "dal/Game.h"

namespace scene::game {

GameScript* GameScript::create(Game& field) {
    auto* script = new GameScript(field);
    if (!script->init()) {
        script->release();
        return nullptr;
    }
    return engine::autoreleased(script);
}

bool GameScript::init() {
    if (!shared::ScriptInterface::init()) return false;
    openDramaLib();
    // Lua takes plain C functions without an object, so both handlers are static and reach the
    // battle through the global service. Returning 0 tells Lua there are no results.
    lua_register(getState(), "game_pause", &GameScript::pause);
    lua_register(getState(), "game_resume", &GameScript::resume);
    return true;
}

int GameScript::pause(lua_State*) {
    if (dal::gGame) dal::gGame->pause();
    return 0;
}

int GameScript::resume(lua_State*) {
    if (dal::gGame) dal::gGame->resume();
    return 0;
}

void GameScript::onCreateHpChange(entities::CreatureType type, std::uint32_t id, std::uint16_t percent,
                                  entities::TeamType team) {
    lua_State* state = getState();
    // The push order is the script function's parameter order: type, id, percent, team. The count
    // of 4 passed below must match it.
    lua_pushinteger(state, static_cast<lua_Integer>(type));
    lua_pushunsigned(state, id);
    lua_pushunsigned(state, percent);
    lua_pushinteger(state, static_cast<lua_Integer>(team));
    callGlobalWith("game_onCreatureHpChange", 4, 0, "script error:");
}

}  // namespace scene::game
