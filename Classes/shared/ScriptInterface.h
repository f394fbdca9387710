#pragma once

#include "engine/Object.h"

struct lua_State;

namespace shared {

// The Lua host of the map and battle scripts: the state, the "_script" global, "playDrama" and
// loading "script/<name>" in a protected call.
class ScriptInterface : public engine::Object {
public:
    ~ScriptInterface() override;
    // Creates the state and sets "_script"; false when no state could be made.
    virtual bool init();
    // Runs "script/<name>" once; false, logged, when the name is no plain name, the file is
    // missing, or loading or running fails.
    bool loadScriptFile(const char* name);
    // Registers the global "playDrama".
    void openDramaLib();
    lua_State* getState() const { return state; }

protected:
    // Calls the function and arguments on the stack; on failure logs what and the error.
    bool protectedCall(int argumentCount, int resultCount, const char* what);

private:
    static int playDrama(lua_State* state);
    lua_State* state = nullptr;
};

}  // namespace shared
