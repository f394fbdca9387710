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
// math, bit32 and coroutine, and print into the log; every load and call runs protected under an
// instruction budget, and the state under a memory cap. Going over either is a logged error.
class ScriptInterface : public engine::Object {
public:
    // Lua instructions one load or one call may run.
    static constexpr std::int64_t kInstructionBudget = 10'000'000;
    // Bytes the whole state may hold.
    static constexpr std::size_t kMemoryCap = 16u << 20;
    // Longest script name ("script/" + name must stay a plain relative path).
    static constexpr std::size_t kMaxNameLength = 240;

    ScriptInterface();
    ~ScriptInterface() override;

    // Creates the sandboxed state and sets "_script"; false when no state could be made.
    virtual bool init();
    // Runs "script/<name>" once; false, with a log line, when the name is not a plain relative
    // name, the file is missing, or loading or running fails.
    bool loadScriptFile(const char* name);
    // Calls the global function of that name with no arguments; false when there is none or it
    // fails (logged).
    bool callGlobal(const char* name);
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

private:
    // A full budget for the next load or call.
    void renewBudget();

    struct Limits {
        std::size_t used = 0;
        std::int64_t instructionsLeft = 0;
    };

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
};

}  // namespace shared
