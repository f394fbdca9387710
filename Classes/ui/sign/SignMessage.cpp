/*
 * Opens the sign-in window when the message executes, handing itself over, and ignores finish once
 * done is set.
 */
#include "ui/sign/SignMessage.h"

#include "ui/sign/SignWindow.h"

namespace ui::sign {

SignMessage* SignMessage::create() { return engine::createAutoreleased<SignMessage>(); }

bool SignMessage::init() {
    contextMask = 1;
    return true;
}

void SignMessage::onExecute() { SignWindow::open(this); }

void SignMessage::finish() {
    if (!done) scene::MessageInterface::finish();
}

}  // namespace ui::sign
