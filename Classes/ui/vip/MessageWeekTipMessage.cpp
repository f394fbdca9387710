#include "ui/vip/MessageWeekTipMessage.h"

#include "engine/Log.h"

namespace ui::vip {

MessageWeekTipMessage* MessageWeekTipMessage::create() { return engine::createAutoreleased<MessageWeekTipMessage>(); }

bool MessageWeekTipMessage::init() {
    contextMask = 1;
    return true;
}

void MessageWeekTipMessage::onExecute() {
    engine::log("popup: weekly VIP gift");
    finish();
}

}  // namespace ui::vip
