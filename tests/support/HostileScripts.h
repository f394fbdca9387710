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

// Runs the call and says how much of the calling thread's CPU it took, in seconds: the call runs on
// that thread, and the time it waited for a core on a loaded machine does not count.
double cpuSecondsTaken(const std::function<void()>& call);

// How much CPU a bounded call may take in a test: the bound, with room for a sanitizer build. A call
// the bound does not stop takes far longer (a lazy pattern took 14 s).
constexpr double kHostileCallDeadline = 4 * shared::ScriptInterface::kCallTimeBound;

// Fills the state's memory to its cap with values that stay reachable, after a full collection,
// so that the next allocation of a new string fails.
void exhaustScriptMemory(lua_State* state);

}  // namespace support
