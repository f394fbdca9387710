#include "shared/ScriptLibraryBounds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "lua.hpp"
#include "shared/ScriptInterface.h"
#include "shared/ScriptPatterns.h"

namespace shared {

namespace {

// Source bytes compiled for the cost of one instruction.
constexpr std::int64_t kSourceBytesPerInstruction = 4;
// Heap bytes a full collection walks for the cost of one instruction.
constexpr std::int64_t kHeapBytesPerInstruction = 16;
// Instructions one list value read and written again (joined, shifted) costs.
constexpr std::int64_t kInstructionsPerListValue = 4;

using Cost = std::int64_t (*)(lua_State*);

std::int64_t stringLength(lua_State* state, int index) {
    size_t length = 0;
    if (lua_type(state, index) == LUA_TSTRING) lua_tolstring(state, index, &length);
    return static_cast<std::int64_t>(length);
}

std::int64_t tableLength(lua_State* state, int index) {
    return lua_type(state, index) == LUA_TTABLE ? static_cast<std::int64_t>(lua_rawlen(state, index)) : 0;
}

// The count of i..j where the arguments are numbers; the defaults otherwise.
std::int64_t rangeCount(lua_State* state, int first, std::int64_t defaultFrom, std::int64_t defaultTo) {
    const double from = lua_type(state, first) == LUA_TNUMBER ? lua_tonumber(state, first) : double(defaultFrom);
    const double to = lua_type(state, first + 1) == LUA_TNUMBER ? lua_tonumber(state, first + 1) : double(defaultTo);
    const double count = to - from + 1;
    if (!(count > 0)) return 0;
    return count > 1e15 ? std::int64_t{1'000'000'000'000'000} : static_cast<std::int64_t>(count);
}

// string.byte(s, i, j): one value pushed per byte of the slice (negative positions count from the end).
std::int64_t sliceCost(lua_State* state) {
    const std::int64_t length = stringLength(state, 1);
    auto position = [&](int index, std::int64_t fallback) {
        if (lua_type(state, index) != LUA_TNUMBER) return fallback;
        auto value = static_cast<std::int64_t>(lua_tonumber(state, index));
        return value < 0 ? length + value + 1 : value;
    };
    const std::int64_t from = std::max<std::int64_t>(position(2, 1), 1);
    const std::int64_t to = std::min(position(3, from), length);
    return to >= from ? to - from + 1 : 0;
}

std::int64_t unpackCost(lua_State* state) { return rangeCount(state, 2, 1, tableLength(state, 1)); }
std::int64_t concatCost(lua_State* state) {
    return rangeCount(state, 3, 1, tableLength(state, 1)) * kInstructionsPerListValue;
}
std::int64_t shiftCost(lua_State* state) { return tableLength(state, 1) * kInstructionsPerListValue; }

std::int64_t sortCost(lua_State* state) {
    const std::int64_t n = tableLength(state, 1);
    return n < 2 ? 0 : static_cast<std::int64_t>(double(n) * std::log2(double(n)));
}

std::int64_t compileCost(lua_State* state) { return stringLength(state, 1) / kSourceBytesPerInstruction; }

std::int64_t numberCost(lua_State* state) { return stringLength(state, 1); }

// A full collection walks the whole heap; "count" and the switches do not.
std::int64_t collectCost(lua_State* state) {
    const char* option = lua_type(state, 1) == LUA_TSTRING ? lua_tostring(state, 1) : "collect";
    const std::string_view kind(option);
    if (kind != "collect" && kind != "step") return 0;
    return std::int64_t{lua_gc(state, LUA_GCCOUNT, 0)} * 1024 / kHeapBytesPerInstruction;
}

struct Charged {
    const char* library;  // null: the globals
    const char* name;
    Cost cost;
};

const Charged kCharged[] = {
    {"string", "byte", &sliceCost},      {"table", "unpack", &unpackCost},   {nullptr, "unpack", &unpackCost},
    {"table", "concat", &concatCost},    {"table", "insert", &shiftCost},    {"table", "remove", &shiftCost},
    {"table", "sort", &sortCost},        {nullptr, "load", &compileCost},    {nullptr, "tonumber", &numberCost},
    {nullptr, "collectgarbage", &collectCost},
};

void pushLibrary(lua_State* state, const char* library) {
    if (library)
        lua_getglobal(state, library);
    else
        lua_pushglobaltable(state);
}

}  // namespace

void ScriptLibraryBounds::install(lua_State* state) {
    lua_getglobal(state, LUA_STRLIBNAME);
    ScriptPatterns::install(state);
    lua_getfield(state, -1, "rep");
    lua_pushcclosure(state, &ScriptLibraryBounds::rep, 1);
    lua_setfield(state, -2, "rep");
    lua_pop(state, 1);
    // It walks every key of a table, with nothing to price it by.
    lua_getglobal(state, LUA_TABLIBNAME);
    lua_pushnil(state);
    lua_setfield(state, -2, "maxn");
    lua_pop(state, 1);
    for (size_t i = 0; i < std::size(kCharged); ++i) {
        pushLibrary(state, kCharged[i].library);
        lua_getfield(state, -1, kCharged[i].name);
        if (lua_isfunction(state, -1)) {
            lua_pushinteger(state, static_cast<lua_Integer>(i));
            lua_pushcclosure(state, &ScriptLibraryBounds::chargedCall, 2);
            lua_setfield(state, -2, kCharged[i].name);
        } else {
            lua_pop(state, 1);
        }
        lua_pop(state, 1);
    }
}

int ScriptLibraryBounds::rep(lua_State* state) {
    size_t length = 0;
    size_t separatorLength = 0;
    luaL_checklstring(state, 1, &length);
    const lua_Integer count = luaL_checkinteger(state, 2);
    luaL_optlstring(state, 3, "", &separatorLength);
    // Repeating nothing would copy nothing for as long as the count says.
    if (count <= 0 || length + separatorLength == 0) {
        lua_pushliteral(state, "");
        return 1;
    }
    // Past the memory cap the library fails at once, before its loop.
    const double total = double(count) * double(length) + double(count - 1) * double(separatorLength);
    if (total <= double(ScriptInterface::kMemoryCap)) ScriptInterface::chargeWork(state, count);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, 1);
    return 1;
}

int ScriptLibraryBounds::chargedCall(lua_State* state) {
    const Charged& entry = kCharged[lua_tointeger(state, lua_upvalueindex(2))];
    ScriptInterface::chargeWork(state, entry.cost(state));
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

}  // namespace shared
