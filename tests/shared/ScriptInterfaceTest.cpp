/*
 * Runs Lua scripts through ScriptInterface and checks the limits on what they can do, the results
 * of the library functions they keep, and the dramas they start. run() registers its source as
 * script/case.lua and loads it into the one Lua state of host, so globals set by one script are
 * still there for the next, and global() reads them back as numbers. A failure shows as a false
 * result and as a log line. In the drama tests control goes from playDrama to the shared
 * DramaLayer, and taps move it from line to line while the script's callback is told of each.
 */
#include "shared/ScriptInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "lua.hpp"
#include "support/DramaScene.h"
#include "support/HostileScripts.h"
#include "support/LogLines.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/drama/DramaLayer.h"

namespace {

using shared::ScriptInterface;
using ui::drama::DramaLayer;

class ScriptInterfaceTest : public support::DramaSceneTest {
protected:
    void SetUp() override {
        support::DramaSceneTest::SetUp();
        host = new ScriptInterface();
        ASSERT_TRUE(host->init());
        host->openDramaLib();
    }
    void TearDown() override {
        host->release();
        support::DramaSceneTest::TearDown();
    }

    bool run(const std::string& source) {
        engine::Files::getInstance()->registerVirtualFile("script/case.lua", source);
        return host->loadScriptFile("case.lua");
    }
    double global(const char* name) {
        lua_getglobal(host->getState(), name);
        // lua_tonumber gives 0 for nil, so a global that was never set reads as 0; the checks of
        // escaped rely on this. The pop keeps the Lua stack level.
        double value = lua_tonumber(host->getState(), -1);
        lua_pop(host->getState(), 1);
        return value;
    }

    ScriptInterface* host = nullptr;
};

// Whether some log line holds one of the '|'-separated fragments.
bool loggedFragment(const std::string& fragments) {
    for (const std::string& line : engine::logcapture::lines()) {
        size_t begin = 0;
        // For "stack overflow|not enough memory" the pieces start at 0 and 15. After the last
        // piece begin is one past the size, which ends the loop. An empty piece would match any
        // line.
        while (begin <= fragments.size()) {
            size_t end = fragments.find('|', begin);
            if (end == std::string::npos) end = fragments.size();
            if (line.find(fragments.substr(begin, end - begin)) != std::string::npos) return true;
            begin = end + 1;
        }
    }
    return false;
}

// A script that must fail, with the text its error must leave in the log. Where a source assigns
// escaped, it does so after or inside the forbidden step, so a value other than 0 shows that the
// step went through.
struct Hostile {
    const char* what;
    const char* source;
    const char* logFragment;
};

// The cases cover library functions that are not offered, chunks in binary form, work or memory
// without end, and bad arguments or unusual errors. Two fragments are given where either limit may
// be met first, as with a recursion that can run out of stack or of memory. The coroutine and
// pcall cases make sure that a script cannot leave the instruction budget behind by moving to
// another thread or by catching the error.
const Hostile kHostile[] = {
    {"io.open", "local f = io.open('/etc/passwd') escaped = 1", "attempt to index global 'io'"},
    {"os.execute", "os.execute('touch /tmp/owned') escaped = 1", "attempt to index global 'os'"},
    {"os.exit", "os.exit(1)", "attempt to index global 'os'"},
    {"require", "require('io') escaped = 1", "attempt to call global 'require'"},
    {"dofile", "dofile('/etc/passwd') escaped = 1", "attempt to call global 'dofile'"},
    {"loadfile", "loadfile('/etc/passwd') escaped = 1", "attempt to call global 'loadfile'"},
    {"loadstring", "loadstring('escaped = 1')()", "attempt to call global 'loadstring'"},
    {"binary chunk", "assert(load(string.dump(function() escaped = 1 end)))()", "attempt to load a binary chunk"},
    {"binary chunk through a reader",
     "local d = string.dump(function() escaped = 1 end) local once = d "
     "assert(load(function() local r = once once = nil return r end))()",
     "attempt to load a binary chunk"},
    {"debug.sethook", "debug.sethook() escaped = 1", "attempt to index global 'debug'"},
    {"endless loop", "while true do end", "instruction budget exceeded"},
    {"loop that catches the budget error", "while true do pcall(function() while true do end end) end",
     "instruction budget exceeded"},
    {"endless loop in a coroutine", "coroutine.wrap(function() while true do end end)()",
     "instruction budget exceeded"},
    {"runaway recursion", "local function f(n) return 1 + f(n + 1) end f(1)", "stack overflow|not enough memory"},
    {"a gigabyte string", "local s = string.rep('x', 2^30) escaped = #s", "not enough memory"},
    {"a growing table", "local t = {} for i = 1, 1e8 do t[i] = i end", "not enough memory|instruction budget"},
    {"a table as the error", "error({})", "(error object is a table value)"},
    {"a drama id past 65535", "playDrama(70000)", "bad argument #1 to 'playDrama' (drama id out of range)"},
    {"a negative drama id", "playDrama(-1)", "bad argument #1 to 'playDrama' (drama id out of range)"},
    {"a drama id that is no number", "playDrama('one')", "bad argument #1 to 'playDrama'"},
    {"a syntax error", "function (", "load script[script/case.lua] fail:"},
    {"a failing finalizer", "setmetatable({}, {__gc = function() error('boom') end}) collectgarbage()",
     "error in __gc metamethod"},
    {"a number as the error", "error(42, 0)", "(error object is a number value)"},
};

TEST_F(ScriptInterfaceTest, HostileScriptsEndInALoggedErrorAndTheGameGoesOn) {
    for (const Hostile& hostile : kHostile) {
        SCOPED_TRACE(hostile.what);
        engine::logcapture::clear();
        EXPECT_FALSE(run(hostile.source));
        EXPECT_TRUE(loggedFragment(hostile.logFragment)) << engine::logcapture::lines().back();
        EXPECT_EQ(global("escaped"), 0);
        uint64_t frames = engine::testing::TestClock::frameCount();
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(engine::testing::TestClock::frameCount(), frames + 1);
        // The same state goes on after each failure. Every case adds 1 to ok, so the final count
        // equals the number of cases only if none of the failures cost the globals.
        EXPECT_TRUE(run("ok = (ok or 0) + 1"));
    }
    EXPECT_EQ(global("ok"), static_cast<double>(std::size(kHostile)));
    EXPECT_FALSE(DramaLayer::sharedDramaLayer()->getParent()) << "no bad id started a drama";
}

// Work well within the default budget, over a budget of 10,000: in the load, or in the call of
// the global the load defined.
TEST_F(ScriptInterfaceTest, AGivenBudgetBoundsLoadsCallsAndLibraryWork) {
    // The match runs few Lua instructions, but from each of 1000 starting points '.-b' tries every
    // later character, about 500,000 steps in all, so library work has to count against the budget
    // as well.
    const struct {
        const char* what;
        const char* source;
        bool inCall;
    } work[] = {
        {"a counting loop", "local n = 0 for i = 1, 20000 do n = n + i end", false},
        {"a backtracking match", "string.find(string.rep('a', 1000), '.-b')", false},
        {"a called loop", "function map_onEnter() local n = 0 for i = 1, 20000 do n = n + i end end", true},
    };
    for (const auto& item : work) {
        SCOPED_TRACE(item.what);
        host->setInstructionBudget(ScriptInterface::kInstructionBudget);
        EXPECT_TRUE(run(item.source));
        EXPECT_EQ(host->callGlobal("map_onEnter"), item.inCall);
        host->setInstructionBudget(10'000);
        engine::logcapture::clear();
        // With a budget of 10,000, a script that works while loading fails here, but one that
        // merely defines the function still loads and fails in the call. The other two have no
        // map_onEnter, so callGlobal gives false for them too.
        EXPECT_EQ(run(item.source), item.inCall);
        EXPECT_FALSE(host->callGlobal("map_onEnter"));
        EXPECT_TRUE(loggedFragment("instruction budget exceeded"));
        EXPECT_TRUE(run("map_onEnter = nil")) << "each load has the whole budget again";
    }
}

TEST_F(ScriptInterfaceTest, HostileLoadsComeBackInTime) {
    for (const support::HostileCallback& hostile : support::hostileCallbacks()) {
        SCOPED_TRACE(hostile.what);
        ScriptInterface* fresh = new ScriptInterface();
        ASSERT_TRUE(fresh->init());
        // The script defines hostile and the appended call runs it, so the work happens during the
        // load itself.
        engine::Files::getInstance()->registerVirtualFile("script/case.lua",
                                                          support::withCallback(hostile.source, "hostile") + " hostile()");
        engine::logcapture::clear();
        bool loaded = false;
        EXPECT_LT(support::cpuSecondsTaken([&] { loaded = fresh->loadScriptFile("case.lua"); }),
                  support::kHostileCallDeadline);
        EXPECT_TRUE(support::loggedOutcome(hostile, "load script[script/case.lua] fail: "));
        fresh->release();
        // A case without a log fragment is one that is expected to finish, so its load has to
        // succeed.
        if (!hostile.logFragment) {
            EXPECT_TRUE(loaded);
        }
    }
}

TEST_F(ScriptInterfaceTest, PatternFunctionsKeepTheirMeaning) {
    // Each returns its values joined with ','.
    const struct {
        // Some values turn on edge rules. A find from -1 starts at the last letter and misses 'b';
        // a start well past the end gives nil even for an empty pattern. An empty gsub pattern
        // matches before each of three letters and at the end, so four times. rep puts separators
        // between copies, so five empty strings give four commas.
        const char* expression;
        const char* expected;
    } cases[] = {
        {"string.find('hello world', 'o w')", "5,7"},
        {"string.find('a.b', '.', 1, true)", "2,2"},
        {"string.find('abc', 'b', -1)", "nil"},
        {"string.find('abc', '', 10)", "nil"},
        {"string.find('  key = value', '^%s*(%w+)%s*=%s*(%w+)$')", "1,13,key,value"},
        {"string.match('2024-05-06', '(%d+)-(%d+)-(%d+)')", "2024,05,06"},
        {"string.match('hello', '()ll()')", "3,5"},
        {"string.match('THE (quick) fox', '%((%a+)%)')", "quick"},
        {"string.match('[[x]]', '%b[]')", "[[x]]"},
        {"string.match('abcabc', '(abc)%1')", "abc"},
        {"string.match('THE quick', '%f[%a]%a+', 4)", "quick"},
        {"string.match('aaab', 'a-b')", "aaab"},
        {"string.match('key=', '^(%w+)=(%w*)$')", "key,"},
        {"string.match('x', '[%]x]')", "x"},
        {"string.match('-', '[a-]')", "-"},
        {"string.gsub('hello world', 'o', '0')", "hell0 w0rld,2"},
        {"string.gsub('abc', '%w', '%0%0')", "aabbcc,3"},
        {"string.gsub('abc', '', '-')", "-a-b-c-,4"},
        {"string.gsub('hello world', '(%w+)', '<%1>', 1)", "<hello> world,1"},
        {"string.gsub('$name is $age', '%$(%w+)', {name = 'Ann', age = 7})", "Ann is 7,2"},
        {"string.gsub('abc', '%w', function(c) if c ~= 'b' then return c:upper() end end)", "AbC,3"},
        {"string.gsub('  trim  ', '^%s+', '')", "trim  ,1"},
        {"(function() local t = {} for k, v in string.gmatch('a=1, b=2', '(%w+)=(%w+)') do t[#t + 1] = k .. v end "
         "return table.concat(t, ';') end)()",
         "a1;b2"},
        {"(function() local n = 0 for _ in ('abc'):gmatch('') do n = n + 1 end return n end)()", "4"},
        {"string.rep('ab', 3, '-')", "ab-ab-ab"},
        {"string.rep('x', 0)", ""},
        {"#string.rep('', 5, ',')", "4"},
        {"select('#', string.byte('hello', 1, -1))", "5"},
        {"table.concat({1, 2, 3}, '+')", "1+2+3"},
        {"(function() local t = {3, 1, 2} table.sort(t) table.insert(t, 4) table.remove(t, 1) "
         "return table.concat(t) end)()",
         "234"},
        {"tonumber('0x10')", "16"},
        {"type(table.maxn)", "nil"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.expression);
        // select('#', ...) counts nil results as well, so a failed find shows up as "nil" rather
        // than as nothing. The inner brackets around select cut its results to the first one
        // before tostring.
        ASSERT_TRUE(run(std::string("local function join(...) local n = select('#', ...) local t = {} "
                                    "for i = 1, n do t[i] = tostring((select(i, ...))) end return table.concat(t, ',') end "
                                    "seen = join(") + each.expression + ")"));
        lua_getglobal(host->getState(), "seen");
        EXPECT_STREQ(lua_tostring(host->getState(), -1), each.expected);
        lua_pop(host->getState(), 1);
    }
    // Broken patterns, a replacement naming a capture that does not exist, and a replacement of
    // the wrong type must raise an error, not just return nil.
    for (const char* bad : {"string.find('a', '%')", "string.find('a', '[a')", "string.match('a', '(a')",
                            "string.match('a', 'a)')", "string.gsub('a', 'a', '%2')", "string.find('a', '%f')",
                            "string.gsub('a', 'a', true)"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(run(bad));
    }
}

TEST_F(ScriptInterfaceTest, FinalizersLeftBehindRunOnlyInsideProtectedCalls) {
    // Their errors surface in whichever load or call happens to collect them.
    run("function map_onEnter() local t = {} for i = 1, 20000 do t[i] = {i} end end "
        "for i = 1, 200 do setmetatable({}, {__gc = function() error('late') end}) end");
    // Each call makes 20,000 small tables, which pushes the collector to reach the 200 dropped
    // ones. Results are ignored, because a finalizer's error may fail whichever call it lands in.
    for (int call = 0; call < 5; ++call) host->callGlobal("map_onEnter");
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(support::loggedStartingWith("call script fail:error in __gc metamethod") ||
                support::loggedStartingWith("load script[script/case.lua] fail: error in __gc metamethod"));
    // Leftover finalizers can still fail even this plain load, so it is tried up to 20 times until
    // ok is set.
    for (int attempt = 0; attempt < 20 && global("ok") == 0; ++attempt) run("ok = 1");
    EXPECT_EQ(global("ok"), 1);
}

TEST_F(ScriptInterfaceTest, GlobalsWithAHostileMetatableOnlyFailTheCallsThatMeetThem) {
    // playDrama is removed first because __newindex runs only for keys that are absent; opening
    // the library again then meets the error.
    EXPECT_TRUE(run("rawset(_G, 'playDrama', nil) setmetatable(_G, {__newindex = function() error('no new globals') end,"
                    "__index = function() while true do end end})"));
    host->openDramaLib();
    EXPECT_TRUE(support::loggedStartingWith("open drama lib fail: "));
    // Looking up the missing map_onEnter runs the endless __index, so the lookup itself has to be
    // under the budget.
    EXPECT_FALSE(host->callGlobal("map_onEnter"));
    EXPECT_TRUE(support::loggedStartingWith("call script fail:"));
    EXPECT_TRUE(run("rawset(_G, 'ok', 1)"));
}

TEST_F(ScriptInterfaceTest, OnlyTheGamesLibrariesAreThere) {
    // The string holds one type name for each entry: eight functions that are offered, then six
    // names that must be nil.
    EXPECT_TRUE(run("kinds = type(string.format) .. type(table.concat) .. type(math.floor) .. type(bit32.band) .."
                    "type(coroutine.wrap) .. type(print) .. type(pcall) .. type(load) .."
                    "type(io) .. type(os) .. type(package) .. type(debug) .. type(dofile) .. type(loadfile)"));
    lua_getglobal(host->getState(), "kinds");
    EXPECT_STREQ(lua_tostring(host->getState(), -1),
                 "functionfunctionfunctionfunctionfunctionfunctionfunctionfunctionnilnilnilnilnilnil");
    lua_pop(host->getState(), 1);
    EXPECT_TRUE(run("local f = assert(load('return 6 * 7')) answer = f() print('answer', answer, nil)"));
    EXPECT_EQ(global("answer"), 42);
    EXPECT_TRUE(support::logged("[lua] answer\t42\tnil"));
}

TEST_F(ScriptInterfaceTest, NamesThatLeaveTheScriptFolderCountAsMissing) {
    // This file lies outside the script folder and sets escaped, so the last check shows whether
    // one of the names reached it.
    engine::Files::getInstance()->registerVirtualFile("secret.lua", "escaped = 1");
    const std::string overLong(ScriptInterface::kMaxNameLength + 1, 'a');
    for (const std::string& name : {std::string("../secret.lua"), std::string("/secret.lua"),
                                    std::string("x/../../secret.lua"), std::string("..\\secret.lua"), overLong,
                                    std::string("")}) {
        SCOPED_TRACE(name);
        size_t misses = engine::testing::missLog().size();
        EXPECT_FALSE(host->loadScriptFile(name.c_str()));
        EXPECT_EQ(engine::testing::missLog().size(), misses) << "no file was even looked for";
        EXPECT_TRUE(support::loggedStartingWith("load script fail: not a plain script name"));
    }
    EXPECT_FALSE(host->loadScriptFile(nullptr));
    EXPECT_FALSE(host->loadScriptFile("absent.lua"));
    EXPECT_TRUE(support::logged("load script fail: not exist file, script/absent.lua"));
    EXPECT_EQ(global("escaped"), 0);
}

TEST_F(ScriptInterfaceTest, NativeCallsFindTheirHostThoughTheScriptReplacesItsGlobals) {
    // The script overwrites _script and _map first, so playDrama has to find its host by some way
    // other than those globals.
    EXPECT_TRUE(run("_script = nil _map = {} lines = {}"
                    "playDrama(2, function(i) lines[#lines + 1] = i end)"));
    DramaLayer* layer = DramaLayer::sharedDramaLayer();
    EXPECT_EQ(layer->getDramaId(), 2);
    EXPECT_TRUE(layer->isFromScript());
    ASSERT_FALSE(layer->lineCallback.empty());
    waitSlideIn();
    for (int tap = 0; tap < 3; ++tap) tapScreen();
    waitSlideOut();
    EXPECT_TRUE(run("seen = table.concat(lines, ',')"));
    lua_getglobal(host->getState(), "seen");
    EXPECT_STREQ(lua_tostring(host->getState(), -1), "0,1,2,-1");
    lua_pop(host->getState(), 1);
}

TEST_F(ScriptInterfaceTest, AFailingCallbackIsLoggedAndTheDramaGoesOn) {
    EXPECT_TRUE(run("playDrama(3, function(i) error('line ' .. i) end)"));
    waitSlideIn();
    tapScreen();
    EXPECT_TRUE(support::loggedStartingWith("call script fail:"));
    EXPECT_EQ(DramaLayer::sharedDramaLayer()->getLineIndex(), 1);
    // A script may overwrite this global with something that cannot be called; the next tap must
    // still bring the drama to its end.
    EXPECT_TRUE(run("_dramaCallbackFunc = 5"));
    tapScreen();
    waitSlideOut();
    EXPECT_FALSE(DramaLayer::sharedDramaLayer()->getParent());
}

TEST_F(ScriptInterfaceTest, TheSampleStoryChainsItsSecondDramaFromTheFirstsEndWhileTheMonstersWait) {
    // The map's functions, as the map script would give them.
    ASSERT_TRUE(run("function map_pauseAllMonster() paused = 1 end function map_resumeAllMonster() paused = 0 end"));
    ASSERT_TRUE(host->loadScriptFile("story1.lua"));
    ASSERT_TRUE(host->callGlobal("map_onEnter"));
    EXPECT_EQ(global("paused"), 1);
    DramaLayer* layer = DramaLayer::sharedDramaLayer();
    waitSlideIn();
    for (int tap = 0; tap < 3; ++tap) tapScreen();
    waitSlideOut();
    EXPECT_EQ(global("dramasSeen"), 1);
    EXPECT_EQ(layer->getDramaId(), 3);
    EXPECT_EQ(global("paused"), 1) << "still waiting for the lookout";
    waitSlideIn();
    EXPECT_TRUE(layer->isDialogueActive());
    for (int tap = 0; tap < 2; ++tap) tapScreen();
    waitSlideOut();
    EXPECT_EQ(global("dramasSeen"), 2);
    EXPECT_EQ(global("paused"), 0);
    EXPECT_FALSE(layer->getParent());
    EXPECT_FALSE(host->callGlobal("map_onLeave"));
}

TEST_F(ScriptInterfaceTest, TheSampleTutorialCountsTheLinesRead) {
    ASSERT_TRUE(host->loadScriptFile("novice.lua"));
    ASSERT_TRUE(host->callGlobal("map_onEnter"));
    waitSlideIn();
    for (int tap = 0; tap < 2; ++tap) tapScreen();
    waitSlideOut();
    EXPECT_EQ(global("linesRead"), 2);
    EXPECT_TRUE(support::logged("[lua] tutorial line\t1"));
}

TEST_F(ScriptInterfaceTest, ADeadHostGetsNoMoreLines) {
    EXPECT_TRUE(run("playDrama(3, function(i) end)"));
    // The host is released while its drama is still open, so the callback given to the layer has
    // lost its host; the taps below must carry the drama to its end all the same.
    host->release();
    // TearDown releases host, so the pointer must lead to a live object again. init() is left out,
    // which the last check makes use of.
    host = new ScriptInterface();
    waitSlideIn();
    tapScreen();
    tapScreen();
    waitSlideOut();
    EXPECT_FALSE(DramaLayer::sharedDramaLayer()->getParent());
    EXPECT_FALSE(host->loadScriptFile("novice.lua")) << "no state before init";
}

}  // namespace
