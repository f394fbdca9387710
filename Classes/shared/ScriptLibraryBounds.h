#pragma once

struct lua_State;

namespace shared {

// Puts a price on the sandbox's library calls whose work grows with their arguments: the pattern
// functions match under the budget, repetition of nothing is free of work, and the scans (slices,
// unpacking, shifting, joining, sorting, collecting, compiling) are charged before they run.
class ScriptLibraryBounds {
public:
    // Over the opened libraries of the state.
    static void install(lua_State* state);

private:
    static int rep(lua_State* state);
    static int chargedCall(lua_State* state);
};

}  // namespace shared
