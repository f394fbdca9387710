#include "shared/ScriptInterface.h"

#include <lua.hpp>

#include <string>

#include "engine/Files.h"
#include "engine/Log.h"

namespace shared {

namespace {

bool plainName(const std::string& name) {
    if (name.empty() || name.size() > 240 || name.front() == '/') return false;
    if (name.find("..") != std::string::npos || name.find('\\') != std::string::npos) return false;
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

}  // namespace

ScriptInterface::~ScriptInterface() {
    if (state) lua_close(state);
}

bool ScriptInterface::init() {
    state = luaL_newstate();
    if (state == nullptr) return false;
    luaL_requiref(state, "_G", luaopen_base, 1);
    luaL_requiref(state, LUA_STRLIBNAME, luaopen_string, 1);
    luaL_requiref(state, LUA_TABLIBNAME, luaopen_table, 1);
    luaL_requiref(state, LUA_MATHLIBNAME, luaopen_math, 1);
    lua_pop(state, 4);
    for (const char* unsafe : {"dofile", "loadfile", "load", "loadstring", "require"}) {
        lua_pushnil(state);
        lua_setglobal(state, unsafe);
    }
    lua_pushlightuserdata(state, this);
    lua_setglobal(state, "_script");
    return true;
}

bool ScriptInterface::protectedCall(int argumentCount, int resultCount, const char* what) {
    if (lua_pcall(state, argumentCount, resultCount, 0) == LUA_OK) return true;
    const char* error = lua_tostring(state, -1);
    engine::log("%s%s", what, error ? error : "unknown error");
    lua_pop(state, 1);
    return false;
}

bool ScriptInterface::loadScriptFile(const char* name) {
    if (state == nullptr || name == nullptr || !plainName(name)) {
        engine::log("script: bad script name, not loaded");
        return false;
    }
    const std::string path = std::string("script/") + name;
    std::size_t size = 0;
    unsigned char* bytes = engine::Files::getInstance()->readAll(path, "rb", &size);
    if (bytes == nullptr) {
        engine::log("script: %s missing", path.c_str());
        return false;
    }
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    delete[] bytes;
    if (luaL_loadbufferx(state, text.data(), text.size(), path.c_str(), "t") != LUA_OK) {
        engine::log("script: %s", lua_tostring(state, -1));
        lua_pop(state, 1);
        return false;
    }
    return protectedCall(0, 0, "script error:");
}

void ScriptInterface::openDramaLib() {
    lua_pushcfunction(state, &ScriptInterface::playDrama);
    lua_setglobal(state, "playDrama");
}

int ScriptInterface::playDrama(lua_State* state) {
    // The drama layer comes with the story dialogue; until then the call is only logged.
    engine::log("script: playDrama %d", static_cast<int>(luaL_optinteger(state, 1, 0)));
    return 0;
}

}  // namespace shared
