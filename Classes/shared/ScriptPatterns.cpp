/*
 * Matches Lua patterns by recursive backtracking and counts the work as it goes. findAux,
 * gmatchNext and gsub each fill a MatchState with prepare and run doMatch at successive start
 * positions. doMatch walks the pattern, and the helpers for captures and repetitions call back
 * into it to match the rest, so a failed branch must undo what it changed. Steps gather in the
 * state through spend and are handed to ScriptInterface by settle before the library call returns.
 * Source and pattern pointers are borrowed from Lua strings that the stack or the upvalues keep
 * alive.
 */
#include "shared/ScriptPatterns.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "lua.hpp"
#include "shared/ScriptInterface.h"

// Lua errors long-jump through these frames: nothing here may own a C++ object with a destructor.
namespace shared {

namespace {

// Limits nested doMatch calls, and with them the C stack: 200 may be open at once and the next one
// raises an error.
constexpr int kMaxDepth = 200;
constexpr int kMaxCaptures = 32;
// Real capture lengths are zero or more, so negative values in Capture::len can mark an open
// capture and a position capture.
constexpr std::ptrdiff_t kUnfinished = -1;
constexpr std::ptrdiff_t kPosition = -2;
constexpr char kEscape = '%';
const char* const kSpecials = "^$*+?.([%-";
// Bytes compared for the cost of one step.
constexpr std::ptrdiff_t kBytesPerStep = 16;

// A captured range inside the source. len is a byte count, kUnfinished until the closing ')' is
// reached, or kPosition for "()".
struct Capture {
    const char* init;
    std::ptrdiff_t len;
};

struct MatchState {
    lua_State* state;
    const char* sourceInit;
    const char* sourceEnd;
    const char* patternEnd;
    // Counts down from kMaxDepth. Every normal return of doMatch gives its unit back, so one state
    // serves many start positions.
    int depth;
    // Number of captures begun; entries of capture at or above it hold no valid data.
    int level;
    Capture capture[kMaxCaptures];
    // What the running call could still spend when this state last looked, and what it has used since.
    std::int64_t budget;
    std::int64_t spent;
};

// Compares against the remembered budget and calls ScriptInterface only once that is exceeded,
// which keeps the frequent small charges cheap.
void spend(MatchState* ms, std::int64_t steps) {
    ms->spent += steps;
    if (ms->spent > ms->budget) ScriptInterface::chargeWork(ms->state, ms->spent);
}

// Hands the steps taken to the call's budget, before Lua code runs or the library call returns.
void settle(MatchState* ms) {
    ScriptInterface::chargeWork(ms->state, ms->spent);
    ms->spent = 0;
    // The budget is read again because the charge just made has changed what is left; spent
    // restarts at zero so no step is handed over twice.
    ms->budget = ScriptInterface::workLeft(ms->state);
}

// The pattern must be passed with a leading anchor already removed. The capture array stays unset,
// which is fine while level is 0.
void prepare(MatchState* ms, lua_State* state, const char* source, size_t sourceLength, const char* pattern,
             size_t patternLength) {
    ms->state = state;
    ms->sourceInit = source;
    ms->sourceEnd = source + sourceLength;
    ms->patternEnd = pattern + patternLength;
    ms->depth = kMaxDepth;
    ms->level = 0;
    ms->budget = ScriptInterface::workLeft(state);
    ms->spent = 0;
}

// The <cctype> functions need values from 0 to 255, while a plain char may be negative for bytes
// from 0x80 up.
int uchar(char c) { return static_cast<unsigned char>(c); }

const char* doMatch(MatchState* ms, const char* s, const char* p);

// Takes the digit character of a back-reference: '1' becomes index 0, and '0' becomes -1 and is
// refused. A capture that is still open is refused too, as in "(a%1)".
int checkCapture(MatchState* ms, int l) {
    l -= '1';
    if (l < 0 || l >= ms->level || ms->capture[l].len == kUnfinished)
        return luaL_error(ms->state, "invalid capture index %%%d", l + 1);
    return l;
}

// Searches from the newest capture back, so a ')' closes the innermost open one: in "((a)b)" the
// first closes index 1 and the second index 0. Position captures are never open and are passed
// over.
int captureToClose(MatchState* ms) {
    for (int level = ms->level - 1; level >= 0; --level)
        if (ms->capture[level].len == kUnfinished) return level;
    return luaL_error(ms->state, "invalid pattern capture");
}

// Returns the position just past one pattern item, which is where a repetition sign would stand.
// For an item at p this is p + 1 for a plain character, p + 2 for an escape, and past the ']' for
// a set.
const char* classEnd(MatchState* ms, const char* p) {
    switch (*p++) {
    case kEscape:
        if (p == ms->patternEnd) luaL_error(ms->state, "malformed pattern (ends with '%%')");
        return p + 1;
    case '[': {
        const char* start = p;
        if (*p == '^') p++;
        // The body runs before the ']' test, so a ']' standing first belongs to the set: "[]a]"
        // holds ']' and 'a'. An escaped character is skipped whole, so "%]" does not end the set
        // either.
        do {
            if (p == ms->patternEnd) luaL_error(ms->state, "malformed pattern (missing ']')");
            if (*(p++) == kEscape && p < ms->patternEnd) p++;
        } while (*p != ']');
        spend(ms, (p - start) / kBytesPerStep);
        return p + 1;
    }
    default: return p;
    }
}

// The lower-case letter picks the test and an upper-case one inverts it, so 'D' accepts
// non-digits. Anything that is not a class letter stands for itself, which makes "%." a literal
// dot.
bool matchClass(int c, int cl) {
    bool res;
    switch (std::tolower(cl)) {
    case 'a': res = std::isalpha(c); break;
    case 'c': res = std::iscntrl(c); break;
    case 'd': res = std::isdigit(c); break;
    case 'g': res = std::isgraph(c); break;
    case 'l': res = std::islower(c); break;
    case 'p': res = std::ispunct(c); break;
    case 's': res = std::isspace(c); break;
    case 'u': res = std::isupper(c); break;
    case 'w': res = std::isalnum(c); break;
    case 'x': res = std::isxdigit(c); break;
    case 'z': res = (c == 0); break;
    default: return cl == c;
    }
    return std::islower(cl) ? res : !res;
}

// p at the '[' of the set, ec at its ']'.
bool matchBracketClass(MatchState* ms, int c, const char* p, const char* ec) {
    spend(ms, (ec - p) / kBytesPerStep);
    bool sig = true;
    if (*(p + 1) == '^') {
        sig = false;
        p++;
    }
    // Starts past '[' or '^' and stops at ec. A '-' forms a range only with a character after it
    // inside the set: "[a-z]" is a range, while "[a-]" holds 'a' and '-' because p + 2 equals ec.
    while (++p < ec) {
        if (*p == kEscape) {
            p++;
            if (matchClass(c, uchar(*p))) return sig;
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            p += 2;
            if (uchar(*(p - 2)) <= c && c <= uchar(*p)) return sig;
        } else if (uchar(*p) == c) {
            return sig;
        }
    }
    return !sig;
}

// Tests one source character against the item from p to ep. The end of the source matches no item,
// so callers may step forward until this fails without a bounds check of their own.
bool singleMatch(MatchState* ms, const char* s, const char* p, const char* ep) {
    if (s >= ms->sourceEnd) return false;
    int c = uchar(*s);
    switch (*p) {
    case '.': return true;
    case kEscape: return matchClass(c, uchar(*(p + 1)));
    case '[': return matchBracketClass(ms, c, p, ep - 1);
    default: return uchar(*p) == c;
    }
}

// p points at the two delimiters after "%b". With "()" on "(a(b)c)" the depth goes 1, 2, 1, 0 and
// the result is the position after the last ')'.
const char* matchBalance(MatchState* ms, const char* s, const char* p) {
    if (p >= ms->patternEnd - 1) luaL_error(ms->state, "malformed pattern (missing arguments to '%%b')");
    if (s >= ms->sourceEnd || *s != *p) return nullptr;
    const char* start = s;
    int open = *p;
    int close = *(p + 1);
    int depth = 1;
    while (++s < ms->sourceEnd) {
        // The closing character is tested first, so equal delimiters end at the next occurrence
        // instead of nesting without end.
        if (*s == close) {
            if (--depth == 0) {
                spend(ms, s - start);
                return s + 1;
            }
        } else if (*s == open) {
            depth++;
        }
    }
    spend(ms, s - start);
    return nullptr;
}

// Takes as many characters as the item allows, then gives them back one by one until the rest
// matches. For "a*ab" on "aaab" i reaches 3, the rest fails there, and it succeeds at i = 2.
const char* maxExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
    std::ptrdiff_t i = 0;
    while (singleMatch(ms, s + i, p, ep)) i++;
    spend(ms, i);
    // Zero is tried as well; for '+' the caller has already stepped over the one required
    // character.
    while (i >= 0) {
        if (const char* res = doMatch(ms, s + i, ep + 1)) return res;
        i--;
    }
    return nullptr;
}

// Tries the rest of the pattern first and takes one more character only when that fails, giving
// the shortest match. Each round is paid for by the step that doMatch charges.
const char* minExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
    for (;;) {
        if (const char* res = doMatch(ms, s, ep + 1)) return res;
        if (!singleMatch(ms, s, p, ep)) return nullptr;
        s++;
    }
}

const char* startCapture(MatchState* ms, const char* s, const char* p, std::ptrdiff_t what) {
    int level = ms->level;
    if (level >= kMaxCaptures) luaL_error(ms->state, "too many captures");
    ms->capture[level].init = s;
    ms->capture[level].len = what;
    ms->level = level + 1;
    const char* res = doMatch(ms, s, p);
    // Drops the capture again on failure, so the next alternative sees the captures as they were
    // before this branch.
    if (!res) ms->level--;
    return res;
}

const char* endCapture(MatchState* ms, const char* s, const char* p) {
    int l = captureToClose(ms);
    ms->capture[l].len = s - ms->capture[l].init;
    const char* res = doMatch(ms, s, p);
    // Reopens the capture, since backtracking may reach the same ')' at another source position
    // and close it there.
    if (!res) ms->capture[l].len = kUnfinished;
    return res;
}

// Matches the same bytes an earlier capture took. A position capture's -2 turns into a huge
// size_t, so the length test fails before memcmp could read anything.
const char* matchCapture(MatchState* ms, const char* s, int l) {
    l = checkCapture(ms, l);
    auto len = static_cast<size_t>(ms->capture[l].len);
    spend(ms, static_cast<std::int64_t>(len) / kBytesPerStep);
    if (static_cast<size_t>(ms->sourceEnd - s) >= len && std::memcmp(ms->capture[l].init, s, len) == 0) return s + len;
    return nullptr;
}

// The frontier %f[set]: p just past the 'f'.
const char* matchFrontier(MatchState* ms, const char* s, const char** p) {
    if (**p != '[') luaL_error(ms->state, "missing '[' after '%%f' in pattern");
    const char* ep = classEnd(ms, *p);
    // Both edges of the source count as '\0'. With "%f[%a]" at the start of "THE", '\0' is no
    // letter and 'T' is one, so the frontier matches there, and no character is consumed.
    char previous = (s == ms->sourceInit) ? '\0' : *(s - 1);
    char current = (s < ms->sourceEnd) ? *s : '\0';
    if (!matchBracketClass(ms, uchar(previous), *p, ep - 1) && matchBracketClass(ms, uchar(current), *p, ep - 1)) {
        *p = ep;
        return s;
    }
    return nullptr;
}

// Matches the pattern from p on at s and returns the end of the match, or null. Plain items are
// handled by looping; captures and repetitions recurse. Each return path must restore depth, while
// errors may skip that because the state is abandoned with them.
const char* doMatch(MatchState* ms, const char* s, const char* p) {
    if (ms->depth-- == 0) luaL_error(ms->state, "pattern too complex");
    spend(ms, 1);
    while (p != ms->patternEnd) {
        switch (*p) {
        case '(':
            // "()" records only the position and skips both parentheses; otherwise matching goes
            // on just inside the '('.
            s = (*(p + 1) == ')') ? startCapture(ms, s, p + 2, kPosition) : startCapture(ms, s, p + 1, kUnfinished);
            ms->depth++;
            return s;
        case ')':
            s = endCapture(ms, s, p + 1);
            ms->depth++;
            return s;
        case '$':
            // '$' anchors only as the last pattern character; elsewhere it falls through to the
            // single-item code and matches itself.
            if (p + 1 == ms->patternEnd) {
                ms->depth++;
                return (s == ms->sourceEnd) ? s : nullptr;
            }
            break;
        case kEscape:
            if (*(p + 1) == 'b') {
                s = matchBalance(ms, s, p + 2);
                if (!s) {
                    ms->depth++;
                    return nullptr;
                }
                // Skips '%', 'b' and the two delimiters.
                p += 4;
                continue;
            }
            if (*(p + 1) == 'f') {
                p += 2;
                s = matchFrontier(ms, s, &p);
                if (!s) {
                    ms->depth++;
                    return nullptr;
                }
                continue;
            }
            if (std::isdigit(uchar(*(p + 1)))) {
                s = matchCapture(ms, s, uchar(*(p + 1)));
                if (!s) {
                    ms->depth++;
                    return nullptr;
                }
                p += 2;
                continue;
            }
            // Other escapes, such as "%a" or "%%", are ordinary single items and may be followed
            // by a repetition sign.
            break;
        default: break;
        }
        // Reading *ep at the pattern's end is valid, because Lua strings carry a terminating '\0',
        // which selects the case without repetition.
        const char* ep = classEnd(ms, p);
        if (!singleMatch(ms, s, p, ep)) {
            // These three signs accept zero occurrences, so a failed item is skipped along with
            // its sign; with '+' or no sign the branch fails.
            if (*ep == '*' || *ep == '?' || *ep == '-') {
                p = ep + 1;
                continue;
            }
            s = nullptr;
        } else {
            switch (*ep) {
            case '?':
                // The character is used first, and only if the rest then fails is the item treated
                // as absent.
                if (const char* res = doMatch(ms, s + 1, ep + 1)) {
                    s = res;
                } else {
                    p = ep + 1;
                    continue;
                }
                break;
            case '+': s = maxExpand(ms, s + 1, p, ep); break;
            case '*': s = maxExpand(ms, s, p, ep); break;
            case '-': s = minExpand(ms, s, p, ep); break;
            default:
                s++;
                p = ep;
                continue;
            }
        }
        ms->depth++;
        return s;
    }
    ms->depth++;
    return s;
}

// Index 0 without any captures means the whole match from s to e, so "%1" in a replacement works
// for a pattern that has no parentheses.
void pushOneCapture(MatchState* ms, int i, const char* s, const char* e) {
    if (i >= ms->level) {
        if (i != 0) luaL_error(ms->state, "invalid capture index");
        lua_pushlstring(ms->state, s, static_cast<size_t>(e - s));
        return;
    }
    std::ptrdiff_t l = ms->capture[i].len;
    if (l == kUnfinished) luaL_error(ms->state, "unfinished capture");
    if (l == kPosition)
        lua_pushinteger(ms->state, ms->capture[i].init - ms->sourceInit + 1);
    else
        lua_pushlstring(ms->state, ms->capture[i].init, static_cast<size_t>(l));
}

// A null s suppresses the whole-match value; find passes it because it already returns the two
// positions. The stack is grown first, as up to 32 values may follow.
int pushCaptures(MatchState* ms, const char* s, const char* e) {
    int levels = (ms->level == 0 && s) ? 1 : ms->level;
    luaL_checkstack(ms->state, levels, "too many captures");
    for (int i = 0; i < levels; i++) pushOneCapture(ms, i, s, e);
    return levels;
}

// strpbrk stops at a '\0', so each stretch between embedded zeros is searched in turn. For "a\0b"
// with l = 3, upto goes 0, 2, 4 and the loop ends.
bool noSpecials(const char* p, size_t l) {
    size_t upto = 0;
    do {
        if (std::strpbrk(p + upto, kSpecials)) return false;
        upto += std::strlen(p + upto) + 1;
    } while (upto <= l);
    return true;
}

// Negative positions count from the end: -1 in a string of 5 gives 5, and -7 gives 0, which
// findAux raises to 1. Negating in size_t avoids signed overflow for the smallest integer.
size_t relativePosition(lua_Integer pos, size_t len) {
    if (pos >= 0) return static_cast<size_t>(pos);
    if (0u - static_cast<size_t>(pos) > len) return 0;
    return len - (0u - static_cast<size_t>(pos)) + 1;
}

// Each candidate start compares up to the needle's length.
const char* plainFind(MatchState* ms, const char* s, size_t ls, const char* needle, size_t ln) {
    if (ln == 0) return s;
    if (ln > ls) return nullptr;
    // The last start where the needle still fits; for 5 bytes and a needle of 2 it is s + 3, so
    // the memcmp below stays inside the source.
    const char* last = s + (ls - ln);
    const std::int64_t perCandidate = 1 + static_cast<std::int64_t>(ln) / kBytesPerStep;
    while (s <= last) {
        const auto* hit = static_cast<const char*>(std::memchr(s, *needle, static_cast<size_t>(last - s) + 1));
        if (!hit) return nullptr;
        spend(ms, perCandidate + (hit - s) / kBytesPerStep);
        if (std::memcmp(hit + 1, needle + 1, ln - 1) == 0) return hit;
        s = hit + 1;
    }
    return nullptr;
}

// Serves both find and match. The start may lie one past the last character, where an empty
// pattern can still match; anything further gives nil.
int findAux(lua_State* state, bool find) {
    size_t ls = 0;
    size_t lp = 0;
    const char* s = luaL_checklstring(state, 1, &ls);
    const char* p = luaL_checklstring(state, 2, &lp);
    size_t init = relativePosition(luaL_optinteger(state, 3, 1), ls);
    if (init < 1) {
        init = 1;
    } else if (init > ls + 1) {
        lua_pushnil(state);
        return 1;
    }
    MatchState ms;
    if (find && (lua_toboolean(state, 4) || noSpecials(p, lp))) {
        prepare(&ms, state, s, ls, p, lp);
        const char* hit = plainFind(&ms, s + init - 1, ls - init + 1, p, lp);
        settle(&ms);
        if (hit) {
            lua_pushinteger(state, hit - s + 1);
            // The 1-based inclusive end: "ll" in "hello" is hit at offset 2, giving 3 and 4.
            lua_pushinteger(state, static_cast<lua_Integer>(hit - s + lp));
            return 2;
        }
        lua_pushnil(state);
        return 1;
    }
    const char* s1 = s + init - 1;
    bool anchor = (*p == '^');
    if (anchor) {
        p++;
        lp--;
    }
    // Gets the whole source instead of the part from s1, so position captures count from its
    // beginning and a frontier can see the character before s1.
    prepare(&ms, state, s, ls, p, lp);
    do {
        ms.level = 0;
        if (const char* res = doMatch(&ms, s1, p)) {
            settle(&ms);
            if (find) {
                lua_pushinteger(state, s1 - s + 1);
                lua_pushinteger(state, res - s);
                return pushCaptures(&ms, nullptr, nullptr) + 2;
            }
            return pushCaptures(&ms, s1, res);
        }
    } while (s1++ < ms.sourceEnd && !anchor);
    settle(&ms);
    lua_pushnil(state);
    return 1;
}

// Copies the replacement, expanding "%0" to the whole match, "%1" to "%9" to captures and "%%" to
// a percent sign. A '%' at the very end reads the terminating '\0' and raises the error.
void addReplacementText(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
    size_t l = 0;
    const char* text = lua_tolstring(ms->state, 3, &l);
    for (size_t i = 0; i < l; i++) {
        if (text[i] != kEscape) {
            luaL_addchar(b, text[i]);
            continue;
        }
        i++;
        if (!std::isdigit(uchar(text[i]))) {
            if (text[i] != kEscape) luaL_error(ms->state, "invalid use of '%c' in replacement string", kEscape);
            luaL_addchar(b, text[i]);
        } else if (text[i] == '0') {
            luaL_addlstring(b, s, static_cast<size_t>(e - s));
        } else {
            pushOneCapture(ms, text[i] - '1', s, e);
            luaL_addvalue(b);
        }
    }
}

// Appends the replacement for one match. The buffer may keep pieces on the Lua stack, so whatever
// is pushed here has to be popped or taken by luaL_addvalue before returning.
void addValue(MatchState* ms, luaL_Buffer* b, const char* s, const char* e, int replacementType) {
    lua_State* state = ms->state;
    switch (replacementType) {
    case LUA_TFUNCTION: {
        settle(ms);
        lua_pushvalue(state, 3);
        int n = pushCaptures(ms, s, e);
        lua_call(state, n, 1);
        // The called function may have used up budget itself, so the figure read by settle is out
        // of date.
        ms->budget = ScriptInterface::workLeft(state);
        break;
    }
    case LUA_TTABLE:
        pushOneCapture(ms, 0, s, e);
        lua_gettable(state, 3);
        break;
    default: addReplacementText(ms, b, s, e); return;
    }
    // nil or false keeps the matched text unchanged; numbers pass the next test because
    // lua_isstring accepts them.
    if (!lua_toboolean(state, -1)) {
        lua_pop(state, 1);
        lua_pushlstring(state, s, static_cast<size_t>(e - s));
    } else if (!lua_isstring(state, -1)) {
        luaL_error(state, "invalid replacement value (a %s)", luaL_typename(state, -1));
    }
    luaL_addvalue(b);
}

}  // namespace

void ScriptPatterns::install(lua_State* state) {
    const luaL_Reg functions[] = {{"find", &ScriptPatterns::find},
                                  {"match", &ScriptPatterns::match},
                                  {"gmatch", &ScriptPatterns::gmatch},
                                  {"gsub", &ScriptPatterns::gsub},
                                  {nullptr, nullptr}};
    luaL_setfuncs(state, functions, 0);
}

int ScriptPatterns::find(lua_State* state) { return findAux(state, true); }

int ScriptPatterns::match(lua_State* state) { return findAux(state, false); }

int ScriptPatterns::gmatch(lua_State* state) {
    luaL_checkstring(state, 1);
    luaL_checkstring(state, 2);
    // Drops extra arguments, so that source, pattern and the offset 0 are exactly the three values
    // the closure takes as upvalues.
    lua_settop(state, 2);
    lua_pushinteger(state, 0);
    lua_pushcclosure(state, &ScriptPatterns::gmatchNext, 3);
    return 1;
}

// Each call builds a new MatchState; only the offset in the third upvalue carries over. A '^' has
// no special meaning here and matches itself.
int ScriptPatterns::gmatchNext(lua_State* state) {
    size_t ls = 0;
    size_t lp = 0;
    const char* s = lua_tolstring(state, lua_upvalueindex(1), &ls);
    const char* p = lua_tolstring(state, lua_upvalueindex(2), &lp);
    MatchState ms;
    prepare(&ms, state, s, ls, p, lp);
    for (const char* source = s + lua_tointeger(state, lua_upvalueindex(3)); source <= ms.sourceEnd; source++) {
        ms.level = 0;
        if (const char* e = doMatch(&ms, source, p)) {
            settle(&ms);
            lua_Integer next = e - s;
            // An empty match must move on by one or it would repeat forever. At the end of "abc"
            // the offset becomes 4, so the next call returns nothing and the loop ends.
            if (e == source) next++;
            lua_pushinteger(state, next);
            lua_replace(state, lua_upvalueindex(3));
            return pushCaptures(&ms, source, e);
        }
    }
    settle(&ms);
    return 0;
}

int ScriptPatterns::gsub(lua_State* state) {
    size_t sourceLength = 0;
    size_t lp = 0;
    const char* source = luaL_checklstring(state, 1, &sourceLength);
    const char* p = luaL_checklstring(state, 2, &lp);
    int replacementType = lua_type(state, 3);
    // The default allows an empty match at each position including the end: an empty pattern with
    // "-" on "abc" gives "-a-b-c-" and a count of 4.
    auto maxReplacements = static_cast<size_t>(luaL_optinteger(state, 4, static_cast<lua_Integer>(sourceLength + 1)));
    luaL_argcheck(state,
                  replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING ||
                      replacementType == LUA_TFUNCTION || replacementType == LUA_TTABLE,
                  3, "string/function/table expected");
    bool anchor = (*p == '^');
    if (anchor) {
        p++;
        lp--;
    }
    luaL_Buffer b;
    luaL_buffinit(state, &b);
    MatchState ms;
    prepare(&ms, state, source, sourceLength, p, lp);
    size_t n = 0;
    while (n < maxReplacements) {
        ms.level = 0;
        const char* e = doMatch(&ms, source, p);
        if (e) {
            n++;
            addValue(&ms, &b, source, e, replacementType);
        }
        // A non-empty match is skipped in the source, since its replacement is already added.
        // Otherwise one character is copied, which also guarantees progress after an empty match.
        if (e && e > source)
            source = e;
        else if (source < ms.sourceEnd)
            luaL_addchar(&b, *source++);
        else
            break;
        if (anchor) break;
    }
    settle(&ms);
    // Copies what was not examined, after the replacement limit or an anchored attempt ended the
    // loop.
    luaL_addlstring(&b, source, static_cast<size_t>(ms.sourceEnd - source));
    luaL_pushresult(&b);
    lua_pushinteger(state, static_cast<lua_Integer>(n));
    return 2;
}

}  // namespace shared
