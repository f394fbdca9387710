/*
 * Opens the rivalry window when the message is executed, then finishes at once without waiting for
 * it to close.
 */
#include "ui/activeext/ReopenMessage.h"

#include "ui/activeext/RivalryWindow.h"

namespace ui::activeext {

ReopenMessage* ReopenMessage::create() {
    auto* message = new ReopenMessage();
    message->contextMask = 1;
    return engine::autoreleased(message);
}

void ReopenMessage::onExecute() {
    RivalryWindow::open();
    finish();
}

}  // namespace ui::activeext
