#include "ui/quest/QuestDoneMessage.h"

#include "engine/Log.h"

namespace ui::quest {

QuestDoneMessage* QuestDoneMessage::create(std::uint32_t questId) { return engine::createAutoreleased<QuestDoneMessage>(questId); }

bool QuestDoneMessage::init(std::uint32_t questId) {
    contextMask = 3;
    this->questId = questId;
    return true;
}

void QuestDoneMessage::onExecute() {
    engine::log("popup: quest %u done", questId);
    finish();
}

}  // namespace ui::quest
