#include "shared/ScriptInterface.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "lua.hpp"
#include "shared/Observer.h"
#include "shared/ScriptLibraryBounds.h"
#include "shared/StringUtils.h"
#include "shared/function.h"
#include "ui/drama/DramaLayer.h"

namespace shared {

namespace {

// The registry key of the host; its address is unique to this file.
const char kHostKey = 0;
// Instructions between two budget checks: few, since what an instruction allocated is charged
// only at the next check.
constexpr int kHookInterval = 100;
constexpr unsigned kMaxDramaId = 65535;
// Bytes a script may have allocated (and so written, and faulted in) for the cost of one instruction.
constexpr std::size_t kBytesPerInstruction = 2;

// The text of the error value on top of the stack, whatever its type.
// Reads only strings: converting a number would allocate outside any protection.
std::string errorText(lua_State* state) {
    if (lua_type(state, -1) == LUA_TSTRING) return lua_tostring(state, -1);
    return std::string("(error object is a ") + luaL_typename(state, -1) + " value)";
}

}  // namespace

ScriptInterface::ScriptInterface() : observer(new Observer()) {}

ScriptInterface::~ScriptInterface() {
    if (state) lua_close(state);
    observer->alive = false;
    observer->release();
}

void* ScriptInterface::limitedAlloc(void* limits, void* block, std::size_t oldSize, std::size_t newSize) {
    auto* counts = static_cast<Limits*>(limits);
    // Without a block the old size names the kind of object, not a size.
    std::size_t held = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        counts->used -= held;
        return nullptr;
    }
    if (newSize > held && counts->used - held + newSize > kMemoryCap) return nullptr;
    void* resized = std::realloc(block, newSize);
    if (!resized) return nullptr;
    counts->used = counts->used - held + newSize;
    // Building a big value costs like the instructions it replaces; the next budget check sees it.
    if (newSize > held) counts->instructionsLeft -= static_cast<std::int64_t>((newSize - held) / kBytesPerInstruction);
    return resized;
}

ScriptInterface::Limits& ScriptInterface::limitsOf(lua_State* state) {
    void* limits = nullptr;
    lua_getallocf(state, &limits);
    return *static_cast<Limits*>(limits);
}

void ScriptInterface::budgetExceeded(lua_State* state) {
    // From now on every instruction of this thread fails, so a script that catches the error
    // meets it again at once, outside its pcall.
    lua_sethook(state, &ScriptInterface::countHook, LUA_MASKCOUNT, 1);
    luaL_error(state, "instruction budget exceeded");
    std::abort();  // luaL_error does not return
}

void ScriptInterface::countHook(lua_State* state, lua_Debug* /*debug*/) {
    Limits& counts = limitsOf(state);
    counts.instructionsLeft -= lua_gethookcount(state);
    if (counts.instructionsLeft < 0) budgetExceeded(state);
}

void ScriptInterface::chargeWork(lua_State* state, std::int64_t units) {
    Limits& counts = limitsOf(state);
    counts.instructionsLeft -= units;
    if (counts.instructionsLeft < 0) budgetExceeded(state);
}

std::int64_t ScriptInterface::workLeft(lua_State* state) { return limitsOf(state).instructionsLeft; }

int ScriptInterface::textOnlyLoad(lua_State* state) {
    // An environment is passed on only when given: load treats a given nil as one.
    int kept = lua_gettop(state) >= 4 ? 4 : 3;
    lua_settop(state, kept);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_pushvalue(state, 1);
    lua_pushvalue(state, 2);
    lua_pushliteral(state, "t");
    if (kept == 4) lua_pushvalue(state, 4);
    lua_call(state, kept, LUA_MULTRET);
    return lua_gettop(state) - kept;
}

int ScriptInterface::logPrint(lua_State* state) {
    int count = lua_gettop(state);
    luaL_Buffer line;
    luaL_buffinit(state, &line);
    for (int i = 1; i <= count; ++i) {
        if (i > 1) luaL_addchar(&line, '\t');
        luaL_tolstring(state, i, nullptr);
        luaL_addvalue(&line);
    }
    luaL_pushresult(&line);
    engine::log("[lua] %s", lua_tostring(state, -1));
    return 0;
}

int ScriptInterface::openSandbox(lua_State* state) {
    luaL_requiref(state, "_G", luaopen_base, 1);
    lua_getfield(state, -1, "load");
    lua_pushcclosure(state, &ScriptInterface::textOnlyLoad, 1);
    lua_setfield(state, -2, "load");
    for (const char* name : {"dofile", "loadfile", "loadstring", "require", "module"}) {
        lua_pushnil(state);
        lua_setfield(state, -2, name);
    }
    lua_pushcfunction(state, &ScriptInterface::logPrint);
    lua_setfield(state, -2, "print");
    lua_pop(state, 1);
    const luaL_Reg libraries[] = {{LUA_STRLIBNAME, luaopen_string}, {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_MATHLIBNAME, luaopen_math}, {LUA_BITLIBNAME, luaopen_bit32},
                                  {LUA_COLIBNAME, luaopen_coroutine}};
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(state, library.name, library.func, 1);
        lua_pop(state, 1);
    }
    ScriptLibraryBounds::install(state);
    auto* host = static_cast<ScriptInterface*>(lua_touserdata(state, 1));
    lua_pushlightuserdata(state, host);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &kHostKey);
    lua_pushlightuserdata(state, host);
    lua_setglobal(state, "_script");
    return 0;
}

bool ScriptInterface::init() {
    state = lua_newstate(&ScriptInterface::limitedAlloc, &limits);
    if (!state) {
        engine::log("script state could not be created");
        return false;
    }
    lua_pushcfunction(state, &ScriptInterface::openSandbox);
    lua_pushlightuserdata(state, this);
    return protectedCall(1, 0, "script sandbox setup fail: ");
}

void ScriptInterface::setInstructionBudget(std::int64_t instructions) {
    instructionBudget = std::max<std::int64_t>(instructions, 1);
}

void ScriptInterface::renewBudget() {
    limits.instructionsLeft = instructionBudget;
    lua_sethook(state, &ScriptInterface::countHook, LUA_MASKCOUNT, kHookInterval);
}

bool ScriptInterface::protectedCall(int argumentCount, int resultCount, const char* what) {
    renewBudget();
    if (lua_pcall(state, argumentCount, resultCount, 0) == LUA_OK) return true;
    engine::log("%s%s", what, errorText(state).c_str());
    lua_pop(state, 1);
    return false;
}

bool ScriptInterface::loadScriptFile(const char* name) {
    if (!state) return false;
    std::string given = name ? name : "";
    if (!isPlainRelativeName(given, kMaxNameLength)) {
        engine::log("load script fail: not a plain script name, %.64s", given.c_str());
        return false;
    }
    std::string path = "script/" + given;
    size_t size = 0;
    std::unique_ptr<unsigned char[]> text(engine::Files::getInstance()->readAll(path, "r+b", &size));
    if (!text) {
        engine::log("load script fail: not exist file, %s", path.c_str());
        return false;
    }
    renewBudget();
    if (luaL_loadbufferx(state, reinterpret_cast<const char*>(text.get()), size, path.c_str(), "t") != LUA_OK) {
        engine::log("load script[%s] fail: %s", path.c_str(), errorText(state).c_str());
        lua_pop(state, 1);
        return false;
    }
    return protectedCall(0, 0, ("load script[" + path + "] fail: ").c_str());
}

// Stack: the name, the result count, the arguments. Returns whether the global was a function,
// then its results.
int ScriptInterface::callGlobalFunction(lua_State* state) {
    const auto* name = static_cast<const char*>(lua_touserdata(state, 1));
    const int results = static_cast<int>(lua_tointeger(state, 2));
    lua_getglobal(state, name);
    if (!lua_isfunction(state, -1)) {
        lua_pushboolean(state, 0);
        return 1;
    }
    lua_replace(state, 2);
    lua_call(state, lua_gettop(state) - 2, results);
    lua_pushboolean(state, 1);
    lua_replace(state, 1);
    return results + 1;
}

bool ScriptInterface::callGlobalWith(const char* name, int argumentCount, int resultCount, const char* what) {
    const int base = lua_gettop(state) - argumentCount;
    // The name goes in as a pointer: making a Lua string could fail at the memory cap or run a
    // collection, and with it a script's finalizer, outside the protected call.
    lua_pushcfunction(state, &ScriptInterface::callGlobalFunction);
    lua_insert(state, base + 1);
    lua_pushlightuserdata(state, const_cast<char*>(name));
    lua_insert(state, base + 2);
    lua_pushinteger(state, resultCount);
    lua_insert(state, base + 3);
    if (!protectedCall(argumentCount + 2, resultCount + 1, what)) return false;
    const bool called = lua_toboolean(state, base + 1) != 0;
    lua_remove(state, base + 1);
    if (!called) lua_pop(state, resultCount);
    return called;
}

bool ScriptInterface::callGlobal(const char* name) {
    if (!state || !name) return false;
    return callGlobalWith(name, 0, 0, "call script fail:");
}

int ScriptInterface::registerDrama(lua_State* state) {
    lua_register(state, "playDrama", &ScriptInterface::playDrama);
    return 0;
}

void ScriptInterface::openDramaLib() {
    if (!state) return;
    // Protected: a script may have given its globals a metatable by now.
    lua_pushcfunction(state, &ScriptInterface::registerDrama);
    protectedCall(0, 0, "open drama lib fail: ");
}

ScriptInterface* ScriptInterface::checkScript(lua_State* state) {
    lua_rawgetp(state, LUA_REGISTRYINDEX, &kHostKey);
    auto* host = static_cast<ScriptInterface*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return host;
}

int ScriptInterface::playDrama(lua_State* state) {
    // Lua errors long-jump: every check comes before any C++ object lives in this frame.
    lua_Integer id = luaL_checkinteger(state, 1);
    luaL_argcheck(state, id >= 0 && id <= lua_Integer{kMaxDramaId}, 1, "drama id out of range");
    lua_settop(state, 2);
    lua_setglobal(state, "_dramaCallbackFunc");
    startDrama(checkScript(state), static_cast<unsigned short>(id));
    return 0;
}

void ScriptInterface::startDrama(ScriptInterface* host, unsigned short id) {
    try {
        ui::drama::DramaLayer* layer = ui::drama::DramaLayer::sharedDramaLayer();
        layer->playStory(id);
        if (host) layer->lineCallback = bind_observer(&ScriptInterface::onPlayerDramaCallback, host, host->observer);
    } catch (const std::exception& error) {
        engine::log("playDrama %u fail: %s", id, error.what());
    }
}

int ScriptInterface::callDramaCallback(lua_State* state) {
    lua_Integer value = lua_tointeger(state, 1);
    lua_getglobal(state, "_dramaCallbackFunc");
    if (!lua_isfunction(state, -1)) return 0;
    lua_pushinteger(state, value);
    lua_call(state, 1, 0);
    return 0;
}

void ScriptInterface::onPlayerDramaCallback(signed char value) {
    if (!state) return;
    // Even reading the global runs protected: a failing allocation must not reach the panic.
    lua_pushcfunction(state, &ScriptInterface::callDramaCallback);
    lua_pushinteger(state, value);
    protectedCall(1, 0, "call script fail:");
}

}  // namespace shared
