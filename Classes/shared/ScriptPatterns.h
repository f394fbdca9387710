#pragma once

struct lua_State;

namespace shared {

// The string library's pattern functions (find, match, gmatch, gsub) with the library's own
// semantics, but every matching step charged to the running call's budget: a backtracking
// pattern cannot hold the game inside one library call.
class ScriptPatterns {
public:
    // Replaces the four functions in the string table on top of the stack.
    static void install(lua_State* state);

private:
    static int find(lua_State* state);
    static int match(lua_State* state);
    static int gmatch(lua_State* state);
    static int gmatchNext(lua_State* state);
    static int gsub(lua_State* state);
};

}  // namespace shared
