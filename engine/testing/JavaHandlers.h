#pragma once

#include <string>
#include <vector>

#include "engine/JavaBridge.h"

namespace engine::testing {

// The Java side of the C++ tests: handlers answer static calls by (class, method, signature).
void registerJavaHandler(const std::string& className, const std::string& method, const std::string& signature,
                         JavaBridge::Handler handler);
// Every call, in order, with its arguments; calls without a handler included.
std::vector<JavaBridge::Call> javaCalls();
void clearJavaHandlers();

}  // namespace engine::testing
