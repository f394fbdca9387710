#include "ui/upgrade/GiftMessage.h"

#include "scene/Monitor.h"
#include "ui/upgrade/GiftWindow.h"

namespace ui::upgrade {

GiftMessage* GiftMessage::create(std::uint16_t level) {
    auto* message = new GiftMessage();
    message->level = level;
    message->contextMask = 3;
    message->autorelease();
    return message;
}

void GiftMessage::onExecute() { GiftWindow::open(this); }

void GiftMessage::finish() {
    if (isDone()) return;
    if (scene::Monitor* monitor = scene::Monitor::instanceIfExists()) monitor->onGiftMsgEnd(level);
    scene::MessageInterface::finish();
}

}  // namespace ui::upgrade
