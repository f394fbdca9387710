/*
 * Decides whether a finished quest still gets its popup: a duplicate is marked at creation, the
 * quest is checked again when the message runs, and then either the window opens or the message
 * finishes at once.
 */
#include "ui/quest/QuestDoneMessage.h"

#include "dal/Quest.h"
#include "engine/Log.h"
#include "scene/MessageQueue.h"
#include "ui/quest/QuestDoneWindow.h"

namespace ui::quest {

namespace {

// dynamic_cast gives null for a null pointer or another message type, so both count as no match; a
// message already done does not block a new one.
bool servesQuest(const scene::MessageInterface* message, std::uint32_t questId) {
    const auto* done = dynamic_cast<const QuestDoneMessage*>(message);
    return done && !done->isDone() && done->getQuestId() == questId;
}

// Whether a popup for the quest is queued or showing already.
bool alreadyAnnounced(std::uint32_t questId) {
    const scene::MessageQueue* queue = scene::MessageQueue::instanceIfExists();
    if (!queue) return false;
    if (servesQuest(queue->getCurrentMessage(), questId)) return true;
    for (const scene::MessageInterface* queued : queue->queuedMessages())
        if (servesQuest(queued, questId)) return true;
    return false;
}

}  // namespace

QuestDoneMessage* QuestDoneMessage::create(std::uint32_t questId) { return engine::createAutoreleased<QuestDoneMessage>(questId); }

bool QuestDoneMessage::init(std::uint32_t questId) {
    contextMask = 3;
    this->questId = questId;
    // Looked up while this message is still being created, before it can be queued and find
    // itself.
    duplicate = alreadyAnnounced(questId);
    return true;
}

void QuestDoneMessage::onExecute() {
    const entities::QuestInfo* quest = dal::gQuest->findQuestById(questId);
    if (duplicate || !quest || !quest->reachedTarget()) {
        engine::log("popup: quest %u no longer to announce", questId);
        // No window will open to finish the message, so it is done here.
        finish();
        return;
    }
    QuestDoneWindow::open(this, *quest);
}

}  // namespace ui::quest
