#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Object.h"

struct lua_State;
struct lua_Debug;

namespace shared {

class Observer;

// The Lua host of the map and battle scripts. Scripts come with downloaded asset packs, so the
// state is a sandbox: the base library without file access or binary chunks, string, table,
// math, bit32 and coroutine, and print into the log; every load and call runs protected, global
// lookups included, under an instruction budget, and the state under a memory cap. Library work
// that grows with its arguments (allocation, pattern matching, scans) is charged to the same
// budget, so no load or call holds the game past kCallTimeBound. Going over is a logged error.
class ScriptInterface : public engine::Object {
public:
    // Lua instructions one load or one call may run, unless the host is given another budget.
    static constexpr std::int64_t kInstructionBudget = 10'000'000;
    // Bytes the whole state may hold.
    static constexpr std::size_t kMemoryCap = 16u << 20;
    // Longest script name ("script/" + name must stay a plain relative path).
    static constexpr std::size_t kMaxNameLength = 240;
    // Longest a load or a call may hold the game: a spent budget of the costliest kind of work.
    static constexpr double kCallTimeBound = 2.0;

    ScriptInterface();
    ~ScriptInterface() override;

    // The budget of every later load and call (library work included), at least 1.
    void setInstructionBudget(std::int64_t instructions);

    // Creates the sandboxed state and sets "_script"; false when no state could be made.
    virtual bool init();
    // Runs "script/<name>" once; false, with a log line, when the name is not a plain relative
    // name, the file is missing, or loading or running fails.
    bool loadScriptFile(const char* name);
    // Calls the global function of that name with no arguments; false when there is none or it
    // fails (a failure is logged).
    bool callGlobal(const char* name);
    // Charges library work to the running call's budget; once it is spent raises the budget
    // error. Only from a C function a script called.
    static void chargeWork(lua_State* state, std::int64_t units);
    // What the running call may still spend.
    static std::int64_t workLeft(lua_State* state);
    // Registers the global "playDrama".
    void openDramaLib();
    // The host of the state (kept in the registry, so scripts cannot replace it).
    static ScriptInterface* checkScript(lua_State* state);
    // playDrama(id, callback): plays the drama and routes its lines to the callback.
    static int playDrama(lua_State* state);
    // Calls "_dramaCallbackFunc" with the line index (-1 once the drama is over).
    void onPlayerDramaCallback(signed char value);

    lua_State* getState() const { return state; }
    Observer* getObserver() const { return observer; }

protected:
    // lua_pcall of the function and arguments on the stack under a fresh budget; on failure logs
    // what followed by the error and leaves nothing of the results on the stack.
    bool protectedCall(int argumentCount, int resultCount, const char* what);
    // Calls the global function of that name with the arguments on top of the stack, the lookup
    // protected too (a script may give its globals a failing __index); true leaves the results on
    // the stack, false (not a function, quietly, or failed, logged) leaves nothing.
    bool callGlobalWith(const char* name, int argumentCount, int resultCount, const char* what);

private:
    // A full budget for the next load or call.
    void renewBudget();

    struct Limits {
        std::size_t used = 0;
        std::int64_t instructionsLeft = 0;
    };

    // Makes every further instruction of the thread fail and raises the budget error.
    [[noreturn]] static void budgetExceeded(lua_State* state);
    static Limits& limitsOf(lua_State* state);

    static void* limitedAlloc(void* limits, void* block, std::size_t oldSize, std::size_t newSize);
    static void countHook(lua_State* state, lua_Debug* debug);
    static int openSandbox(lua_State* state);
    static int textOnlyLoad(lua_State* state);
    static int logPrint(lua_State* state);
    static int callDramaCallback(lua_State* state);
    static int callGlobalFunction(lua_State* state);
    static int registerDrama(lua_State* state);
    static void startDrama(ScriptInterface* host, unsigned short id);

    lua_State* state = nullptr;
    Observer* observer;
    Limits limits;
    std::int64_t instructionBudget = kInstructionBudget;
};

}  // namespace shared
