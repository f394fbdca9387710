#include "ui/vip/MessageVipTipMessage.h"

#include "engine/Log.h"

namespace ui::vip {

MessageVipTipMessage* MessageVipTipMessage::create() { return engine::createAutoreleased<MessageVipTipMessage>(); }

bool MessageVipTipMessage::init() {
    contextMask = 1;
    return true;
}

void MessageVipTipMessage::onExecute() {
    engine::log("popup: VIP card offer");
    finish();
}

}  // namespace ui::vip
