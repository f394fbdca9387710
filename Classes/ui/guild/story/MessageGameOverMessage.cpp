/*
 * Carries one number through the popup queue and opens the end notice with it when its turn comes.
 */
#include "ui/guild/story/MessageGameOverMessage.h"

#include "ui/guild/story/MessageGameOver.h"

namespace ui::guild::story {

MessageGameOverMessage* MessageGameOverMessage::create(std::uint16_t value) { return engine::createAutoreleased<MessageGameOverMessage>(value); }

bool MessageGameOverMessage::init(std::uint16_t value) {
    contextMask = 1;
    this->value = value;
    return true;
}

void MessageGameOverMessage::onExecute() {
    MessageGameOver* notice = MessageGameOver::create(this, value);
    if (!notice) {
        // No notice exists that could report back, so the entry ends itself; otherwise the queue
        // would keep waiting for it.
        finish();
        return;
    }
    notice->show();
}

}  // namespace ui::guild::story
