/*
 * Runs as a message that writes one log line and calls finish() in the same step, drawing nothing
 * itself.
 */
#include "ui/bag/MessageTipMessage.h"

#include "engine/Log.h"

namespace ui::bag {

MessageTipMessage* MessageTipMessage::create() { return engine::createAutoreleased<MessageTipMessage>(); }

bool MessageTipMessage::init() {
    contextMask = 3;
    return true;
}

void MessageTipMessage::onExecute() {
    engine::log("popup: better equipment");
    finish();
}

}  // namespace ui::bag
