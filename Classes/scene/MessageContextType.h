#pragma once

namespace scene {

// Which deferred popups the running scene accepts; scenes set it on entering. A popup's context
// mask is a bit set of the main city and world map values.
enum MessageContextType : int {
    MESSAGE_CONTEXT_NONE = 0,
    MESSAGE_CONTEXT_MAIN = 1,
    MESSAGE_CONTEXT_MAP = 2,
};

}  // namespace scene
