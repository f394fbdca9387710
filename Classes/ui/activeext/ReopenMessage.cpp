#include "ui/activeext/ReopenMessage.h"

#include "engine/Log.h"

namespace ui::activeext {

ReopenMessage* ReopenMessage::create() {
    auto* message = new ReopenMessage();
    message->contextMask = 1;
    return engine::autoreleased(message);
}

void ReopenMessage::onExecute() {
    // The rivalry window comes with the game modes; until then the entry only ends.
    engine::log("rivalry: reopen the rivalry window");
    finish();
}

}  // namespace ui::activeext
