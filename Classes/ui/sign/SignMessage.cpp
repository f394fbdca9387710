#include "ui/sign/SignMessage.h"

#include "engine/Log.h"

namespace ui::sign {

SignMessage* SignMessage::create() { return engine::createAutoreleased<SignMessage>(); }

bool SignMessage::init() {
    contextMask = 1;
    return true;
}

void SignMessage::onExecute() {
    engine::log("popup: daily sign-in");
    finish();
}

}  // namespace ui::sign
