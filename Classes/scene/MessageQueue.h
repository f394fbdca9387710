#pragma once

#include <list>
#include <vector>

#include "engine/Object.h"
#include "scene/MessageContextType.h"
#include "shared/Event.h"

namespace scene {

class MessageInterface;

// Deferred popups shown one at a time, only while a scene accepting their context runs; a
// process-wide singleton. Ordered messages go before those queued in arrival order.
class MessageQueue : public engine::Object {
public:
    static constexpr float CheckInterval = 1.0f;

    static MessageQueue* getInstance();
    static MessageQueue* instanceIfExists();
    static void destroyInstance();

    // Retains the message, queues it in arrival order and starts the check; null is not queued.
    void pushMessage(MessageInterface* message);
    // Retains and keeps it for the ordered list; picked up by a running check.
    void addOrderMessage(MessageInterface* message);
    void checkMessage();
    void setContext(MessageContextType context);
    MessageContextType getContext() const { return context; }
    void sortOrderMessages();

    const std::list<MessageInterface*>& queuedMessages() const { return fifo; }
    const std::vector<MessageInterface*>& orderMessages() const { return orderList; }
    MessageInterface* getCurrentMessage() const { return current; }
    bool isScheduled() const { return scheduled; }

    // Raised with the context when a check finds nothing to show.
    shared::Event<void(MessageContextType)> drainedEvent;
    // Set by the world map when a map is finished; checks do nothing meanwhile.
    bool paused = false;

    ~MessageQueue() override;

private:
    MessageQueue() = default;
    void onSchedule(float dt);
    // Runs the first message of the list that fits the context; false when none fits.
    template <class List>
    bool runFirstFitting(List& list);

    MessageContextType context = MESSAGE_CONTEXT_NONE;
    std::list<MessageInterface*> fifo;
    bool scheduled = false;
    MessageInterface* current = nullptr;
    std::vector<MessageInterface*> orderList;
};

}  // namespace scene
