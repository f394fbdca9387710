/*
 * Runs faulty Lua callbacks through the map script and checks that a bad script costs no more than
 * its own call: the call returns in time, logs its error and leaves the map running. load() makes
 * a script for the open stage from a source string, and both tests send it through the calls in
 * kMapCalls.
 */
#include "scene/map/MapScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MapSession.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "scene/map/Stage.h"
#include "shared/Retainer.h"
#include "support/HostileScripts.h"
#include "support/LogLines.h"

namespace {

using scene::map::MapScript;

class MapScriptTest : public maptest::MapSession {
protected:
    // The new script replaces the one in held, so a returned pointer is good only until the next
    // load().
    MapScript* load(const std::string& source) {
        engine::Files::getInstance()->registerVirtualFile("script/hostile.lua", source);
        MapScript* script = MapScript::create(*stage());
        held = shared::Retainer(script);
        script->loadScriptFile("hostile.lua");
        return script;
    }
    shared::Retainer held;
};

struct MapCall {
    const char* callback;
    std::function<void(MapScript&)> call;
};

// Pairs each callback's Lua name with the C++ call that runs it. When its callback fails,
// onBeforeAttack() has to answer false.
const MapCall kMapCalls[] = {
    {"map_onEnter", [](MapScript& script) { script.onMapEnter(); }},
    {"map_onBeforeAttack", [](MapScript& script) { EXPECT_FALSE(script.onBeforeAttack(2, 2)); }},
    {"map_onTalkWithNpc", [](MapScript& script) { script.onTalkWithNpc(5, 5); }},
};

TEST_F(MapScriptTest, HostileScriptsFailOnlyTheirOwnCallsAndComeBackInTime) {
    ASSERT_NE(openMap(), nullptr);
    for (const support::HostileCallback& hostile : support::hostileCallbacks()) {
        for (const MapCall& call : kMapCalls) {
            SCOPED_TRACE(std::string(hostile.what) + " through " + call.callback);
            MapScript* script = load(support::withCallback(hostile.source, call.callback));
            // Without this, an error logged in an earlier round could satisfy the check below.
            engine::logcapture::clear();
            EXPECT_LT(support::cpuSecondsTaken([&] { call.call(*script); }), support::kHostileCallDeadline);
            EXPECT_TRUE(support::loggedOutcome(hostile, "script call error:"));
        }
    }
    EXPECT_TRUE(stage()->isAiEnabled()) << "the map goes on";
}

TEST_F(MapScriptTest, AScriptAtItsMemoryCapFailsItsCallsWithALoggedError) {
    ASSERT_NE(openMap(), nullptr);
    for (const MapCall& call : kMapCalls) {
        SCOPED_TRACE(call.callback);
        MapScript* script = load("x = 1");
        // Used up only after loading, so that the failure falls into the call and not into
        // loadScriptFile().
        support::exhaustScriptMemory(script->getState());
        engine::logcapture::clear();
        call.call(*script);
        EXPECT_TRUE(support::logged("script call error:not enough memory"));
    }
}

}  // namespace
