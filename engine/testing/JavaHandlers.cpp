/*
 * Fronts JavaBridge's handlers and call record for tests.
 */
#include "testing/JavaHandlers.h"

namespace engine::testing {

void registerJavaHandler(const std::string& className, const std::string& method, const std::string& signature,
                         JavaBridge::Handler handler) {
    JavaBridge::setHandler(className, method, signature, std::move(handler));
}

std::vector<JavaBridge::Call> javaCalls() { return JavaBridge::recordedCalls(); }

// Handlers and recorded calls go together, so copy javaCalls first if it is still needed.
void clearJavaHandlers() { JavaBridge::clearHandlersAndCalls(); }

}  // namespace engine::testing
