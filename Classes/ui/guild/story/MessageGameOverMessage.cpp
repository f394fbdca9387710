#include "ui/guild/story/MessageGameOverMessage.h"

#include "engine/Log.h"

namespace ui::guild::story {

MessageGameOverMessage* MessageGameOverMessage::create(std::uint16_t value) { return engine::createAutoreleased<MessageGameOverMessage>(value); }

bool MessageGameOverMessage::init(std::uint16_t value) {
    contextMask = 1;
    this->value = value;
    return true;
}

void MessageGameOverMessage::onExecute() {
    engine::log("popup: guild battle over (%u)", static_cast<unsigned>(value));
    finish();
}

}  // namespace ui::guild::story
