/*
 * Supplies scripts that loop, fail or ask for huge work, and the tools to judge how a script host
 * copes with them. A test takes a case, puts its callback name in with withCallback(), measures
 * the call with cpuSecondsTaken() and checks the captured log with loggedOutcome(). Separately,
 * exhaustScriptMemory() brings a Lua state to its memory cap by holding blocks in the registry.
 */
#include "support/HostileScripts.h"

#include <ctime>
#include <cstddef>

#include "engine/Log.h"

#include "lua.hpp"

namespace support {

namespace {

// The registry key of the blocks kept.
const char kHeldBlocks = 0;

// Expects the holding table at index 1 and the size at index 2, and stores a new block behind the
// table's last entry. It is a C function so that lua_pcall() can catch the memory error: raised
// outside a protected call, that error would end in Lua's panic handler.
int grabUserdata(lua_State* state) {
    const auto size = static_cast<size_t>(lua_tointeger(state, 2));
    lua_newuserdata(state, size);
    lua_rawseti(state, 1, static_cast<int>(lua_rawlen(state, 1) + 1));
    return 0;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A null fragment marks a case that must succeed. Most others expect the instruction
// budget to stop them, including those whose time goes into one long library call rather than into
// script instructions.
const std::vector<HostileCallback>& hostileCallbacks() {
    static const std::vector<HostileCallback> cases = {
        {"strict globals without the callback",
         "setmetatable(_G, {__index = function(_, k) error('unknown global ' .. k) end})", "unknown global "},
        {"globals whose lookup never ends", "setmetatable(_G, {__index = function() while true do end end})",
         "instruction budget exceeded"},
        {"a failing callback", "function CALLBACK() error('boom') end", "boom"},
        {"repeating nothing two billion times", "function CALLBACK() done = #string.rep('', 2^31 - 1) end", nullptr},
        {"repeating nothing with nothing between", "function CALLBACK() done = #string.rep('', 2^31 - 1, '') end",
         nullptr},
        {"a lazy pattern in find", "function CALLBACK() string.find(string.rep('a', 400), '.-.-.-b') end",
         "instruction budget exceeded"},
        {"a lazy pattern in match", "function CALLBACK() ('a'):rep(400):match('.-.-.-b') end",
         "instruction budget exceeded"},
        {"a lazy pattern in gmatch",
         "function CALLBACK() for _ in string.gmatch(string.rep('a', 400), '.-.-.-b') do end end",
         "instruction budget exceeded"},
        {"a lazy pattern in gsub", "function CALLBACK() string.gsub(string.rep('a', 400), '.-.-.-b', '') end",
         "instruction budget exceeded"},
        {"greedy items that backtrack", "function CALLBACK() string.find(string.rep('a', 2000), 'a*a*a*a*b') end",
         "instruction budget exceeded"},
        {"a plain find of a long near miss",
         "function CALLBACK() local n = string.rep('a', 2e6) string.find(n .. n, n .. 'b', 1, true) end",
         "instruction budget exceeded"},
        {"a gsub whose replacement loops",
         "function CALLBACK() string.gsub('abc', '%w', function() while true do end end) end",
         "instruction budget exceeded"},
        {"doubling a long string over and over",
         "function CALLBACK() local s = string.rep('x', 2e6) while true do local t = s .. s end end",
         "instruction budget exceeded"},
        {"sorting a long list over and over",
         "function CALLBACK() local t = {} for i = 1, 2e5 do t[i] = i end while true do table.sort(t) end end",
         "instruction budget exceeded"},
        {"shifting a long list over and over",
         "function CALLBACK() local t = {} for i = 1, 2e5 do t[i] = i end "
         "while true do table.insert(t, 1, 0) table.remove(t, 1) end end",
         "instruction budget exceeded"},
        {"joining a long list over and over",
         "function CALLBACK() local t = {} for i = 1, 2e5 do t[i] = '' end while true do table.concat(t) end end",
         "instruction budget exceeded"},
        {"unpacking a long list over and over",
         "function CALLBACK() local t = {} for i = 1, 1e5 do t[i] = i end while true do table.unpack(t) end end",
         "instruction budget exceeded"},
        {"slicing a long string over and over",
         "function CALLBACK() local s = string.rep('x', 1e5) while true do string.byte(s, 1, -1) end end",
         "instruction budget exceeded"},
        {"reading a long blank number over and over",
         "function CALLBACK() local s = string.rep(' ', 4e6) while true do tonumber(s) end end",
         "instruction budget exceeded"},
        {"compiling a long blank chunk over and over",
         "function CALLBACK() local s = string.rep(' ', 4e6) while true do load(s) end end",
         "instruction budget exceeded"},
        {"collecting a full heap over and over",
         "function CALLBACK() local t = {} for i = 1, 1e5 do t[i] = {} end while true do collectgarbage() end end",
         "instruction budget exceeded"},
        {"a format past the widest field", "function CALLBACK() string.format('%0999999d', 1) end", "invalid format"},
    };
    return cases;
}

// The search goes on behind the inserted name, not at its start, so a callback name that itself
// contains the marker is not replaced again without end. A source without the marker comes back
// unchanged.
std::string withCallback(const char* source, const std::string& callback) {
    std::string text = source;
    const std::string marker = "CALLBACK";
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + callback.size()))
        text.replace(at, marker.size(), callback);
    return text;
}

// Looks at lines that begin with the prefix and ignores the rest. A case with a fragment needs one
// such line that contains it, and other prefixed lines do no harm. A case without one fails at the
// first prefixed line and passes when there is none.
bool loggedOutcome(const HostileCallback& hostile, const std::string& prefix) {
    for (const std::string& line : engine::logcapture::lines()) {
        if (line.rfind(prefix, 0) != 0) continue;
        if (!hostile.logFragment) return false;
        if (line.find(hostile.logFragment) != std::string::npos) return true;
    }
    return !hostile.logFragment;
}

namespace {

// The clock counts the CPU time of the calling thread alone, so a reading means something only as
// a difference between two readings on the same thread.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

double cpuSecondsTaken(const std::function<void()>& call) {
    const double start = threadCpuSeconds();
    call();
    return threadCpuSeconds() - start;
}

// The full collection comes first so that old garbage is not freed later, which would open room
// again after the filling. The holding table sits in the registry under the address of
// kHeldBlocks, where the collector sees it and no other key can clash with it.
void exhaustScriptMemory(lua_State* state) {
    lua_gc(state, LUA_GCCOLLECT, 0);
    // A table big enough that keeping the blocks never grows it.
    lua_createtable(state, 256, 0);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &kHeldBlocks);
    // Takes blocks of one size until that fails, then halves it: 1048576, 524288 and so on down to
    // 1 and 0, so ever smaller gaps get filled. The inner loop ends on a failed allocation, so the
    // state must have a memory cap.
    for (size_t size = size_t{1} << 20;; size /= 2) {
        for (;;) {
            // Pushing a C function without upvalues allocates nothing, so this step, outside the
            // protected call, still works when memory is full.
            lua_pushcfunction(state, &grabUserdata);
            lua_rawgetp(state, LUA_REGISTRYINDEX, &kHeldBlocks);
            lua_pushinteger(state, static_cast<lua_Integer>(size));
            if (lua_pcall(state, 2, 0, 0) != LUA_OK) {
                // The failed call leaves its error value on the stack; without the pop each size
                // would leave one more behind.
                lua_pop(state, 1);
                break;
            }
        }
        // Even a block of size 0 costs its header, so this round fills the last gaps. Halving 0
        // gives 0 again, so the loop has to be left here.
        if (size == 0) break;
    }
}

}  // namespace support
