#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/ScriptInterface.h"

struct lua_State;

namespace support {

// A script whose callback (written "CALLBACK" in the source) or whose globals misbehave. The call
// that meets it must come back within the host's time bound, with the fragment logged (none:
// the call succeeds).
struct HostileCallback {
    const char* what;
    const char* source;
    const char* logFragment;
};

const std::vector<HostileCallback>& hostileCallbacks();

// The source with every "CALLBACK" replaced by the callback's name.
std::string withCallback(const char* source, const std::string& callback);

// Whether the log shows the case's outcome: a line with the prefix and the fragment, or, for a
// case without one, no line with the prefix.
bool loggedOutcome(const HostileCallback& hostile, const std::string& prefix);

// Runs the call and says how long it held the caller, in seconds.
double secondsTaken(const std::function<void()>& call);

// How long a bounded call may hold the caller in a test: the bound, with room for a sanitizer build
// on a loaded machine. A call the bound does not stop holds it far longer (a lazy pattern took 14 s).
constexpr double kHostileCallDeadline = 4 * shared::ScriptInterface::kCallTimeBound;

// Fills the state's memory to its cap with values that stay reachable, after a full collection,
// so that the next allocation of a new string fails.
void exhaustScriptMemory(lua_State* state);

}  // namespace support
