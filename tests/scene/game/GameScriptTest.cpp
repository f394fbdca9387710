/*
 * Runs small Lua scripts against an open battle and checks what they ask of the server, what their
 * hit point callback receives and how their errors end. A test writes its script through load,
 * calls onCreateHpChange as the battle would, and reads the outcome from Lua globals, from the
 * requests sent or from the log. Several tests also check that the Lua stack is empty afterwards,
 * so that repeated calls cannot fill it.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <filesystem>

#include "scene/game/BattleBench.h"
#include "scene/game/Game.h"
#include "scene/game/GameScript.h"
#include "shared/Retainer.h"
#include "support/HostileScripts.h"
#include "support/LogLines.h"

namespace {

class GameScriptTest : public scenetest::BattleBench {
protected:
    void SetUp() override {
        BattleBench::SetUp();
        // A GameScript is created on a field, so a battle scene has to run first.
        openScene(1);
    }
    scene::game::GameScript* load(const std::string& text, bool loads = true) {
        std::filesystem::create_directories(tables.root() / "script");
        tables.write("script/test_battle.lua", text);
        scene::game::GameScript* script = scene::game::GameScript::create(*field());
        // The fixture holds one script at a time: the next load replaces it, so a pointer from an
        // earlier load should not be used after that.
        held = shared::Retainer(script);
        EXPECT_EQ(script->loadScriptFile("test_battle.lua"), loads);
        return script;
    }
    static long long global(scene::game::GameScript* script, const char* name) {
        // Push, read and pop leave the stack as it was. A global that is missing or not a number
        // reads as 0, which is why the tests expect values other than 0.
        lua_getglobal(script->getState(), name);
        const long long value = lua_tointeger(script->getState(), -1);
        lua_pop(script->getState(), 1);
        return value;
    }
    shared::Retainer held;
};

TEST_F(GameScriptTest, TheScriptPausesAndResumesTheServersBattle) {
    // Both calls stand outside a function, so they run while the file loads.
    load("game_pause()\ngame_resume()\n");
    const std::vector<std::string> requests = deliver("");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].rfind("opcode=515 ", 0), 0u);
    EXPECT_EQ(requests[1].rfind("opcode=516 ", 0), 0u);
}

TEST_F(GameScriptTest, TheHitPointCallbackGetsTypeIdPercentAndTeam) {
    // The callback copies its arguments into globals, where the test can read them after the call
    // has returned.
    scene::game::GameScript* script = load(
        "function game_onCreatureHpChange(kind, id, percent, team) k, i, p, t = kind, id, percent, team end\n");
    script->onCreateHpChange(entities::CREATURE_MONSTER, 102, 37, entities::TEAM_2);
    EXPECT_EQ(global(script, "k"), 1);
    EXPECT_EQ(global(script, "i"), 102);
    EXPECT_EQ(global(script, "p"), 37);
    EXPECT_EQ(global(script, "t"), 2);
}

TEST_F(GameScriptTest, AnAbsentCallbackGetsNothingAFailingOneIsLoggedAndTheBattleGoesOn) {
    scene::game::GameScript* quiet = load("x = 1\n");
    quiet->onCreateHpChange(entities::CREATURE_PLAYER, 1001, 100, entities::TEAM_1);
    // Asked before the failing script runs, since the log keeps its lines from one script to the
    // next.
    EXPECT_FALSE(support::loggedStartingWith("script error:"));
    scene::game::GameScript* failing = load("function game_onCreatureHpChange() error('no such drama') end\n");
    failing->onCreateHpChange(entities::CREATURE_PLAYER, 1001, 50, entities::TEAM_1);
    EXPECT_TRUE(support::loggedStartingWith("script error:"));
    // A second call after the failure shows that the script can still be called and that errors do
    // not pile up on the stack.
    failing->onCreateHpChange(entities::CREATURE_PLAYER, 1001, 40, entities::TEAM_1);
    EXPECT_EQ(lua_gettop(failing->getState()), 0) << "nothing left on the stack";
}

TEST_F(GameScriptTest, HostileScriptsFailOnlyTheirOwnCallsAndComeBackInTime) {
    for (const support::HostileCallback& hostile : support::hostileCallbacks()) {
        SCOPED_TRACE(hostile.what);
        scene::game::GameScript* script = load(support::withCallback(hostile.source, "game_onCreatureHpChange"));
        // Cleared after loading, so the outcome looked up below belongs to this call and not to an
        // earlier script.
        engine::logcapture::clear();
        EXPECT_LT(support::cpuSecondsTaken(
                      [&] { script->onCreateHpChange(entities::CREATURE_MONSTER, 102, 37, entities::TEAM_2); }),
                  support::kHostileCallDeadline);
        EXPECT_TRUE(support::loggedOutcome(hostile, "script error:"));
        EXPECT_EQ(lua_gettop(script->getState()), 0) << "nothing left on the stack";
    }
}

TEST_F(GameScriptTest, AScriptAtItsMemoryCapFailsItsCallsWithALoggedError) {
    scene::game::GameScript* script = load("x = 1\n");
    // Filled after loading, so it is the callback's call that meets the cap.
    support::exhaustScriptMemory(script->getState());
    script->onCreateHpChange(entities::CREATURE_MONSTER, 102, 37, entities::TEAM_2);
    EXPECT_TRUE(support::logged("script error:not enough memory"));
}

TEST_F(GameScriptTest, AScriptNameThatIsNoPlainNameIsNotLoaded) {
    scene::game::GameScript* script = scene::game::GameScript::create(*field());
    shared::Retainer keep(script);
    // The first name leaves the script folder; the second is plain, but no such file was written.
    EXPECT_FALSE(script->loadScriptFile("../tpl/spell.xml"));
    EXPECT_FALSE(script->loadScriptFile("missing.lua"));
}

}  // namespace
