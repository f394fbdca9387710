#pragma once

#include <list>

#include "engine/Object.h"

namespace scene {

class MessageInterface;

// Deferred popups shown one at a time; a process-wide singleton.
class MessageQueue : public engine::Object {
public:
    static MessageQueue* getInstance();
    static void destroyInstance();

    // Retains the message and queues it in arrival order; a null message is not queued.
    void pushMessage(MessageInterface* message);
    const std::list<MessageInterface*>& queuedMessages() const { return fifo; }

    ~MessageQueue() override;

private:
    MessageQueue() = default;
    std::list<MessageInterface*> fifo;
};

}  // namespace scene
