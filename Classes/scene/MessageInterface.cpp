/*
 * Marks a popup as done, so that MessageQueue's next check releases it.
 */
#include "scene/MessageInterface.h"

#include "engine/Log.h"

namespace scene {

void MessageInterface::finish() {
    done = true;
    engine::log(">>>>>>>>>>>>>>>>>>>>finish");
}

}  // namespace scene
