#include "ui/upgrade/GiftMessage.h"

#include "engine/Log.h"
#include "scene/Monitor.h"

namespace ui::upgrade {

GiftMessage* GiftMessage::create(std::uint16_t level) { return engine::createAutoreleased<GiftMessage>(level); }

bool GiftMessage::init(std::uint16_t level) {
    contextMask = 3;
    this->level = level;
    return true;
}

void GiftMessage::onExecute() {
    engine::log("popup: level gift of level %u", static_cast<unsigned>(level));
    finish();
}

void GiftMessage::finish() {
    scene::Monitor::getInstance()->onGiftMsgEnd(level);
    MessageInterface::finish();
}

}  // namespace ui::upgrade
