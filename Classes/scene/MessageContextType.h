#pragma once

namespace scene {

// Which deferred popups the running scene accepts; scenes set it on entering.
enum MessageContextType : int {};

}  // namespace scene
