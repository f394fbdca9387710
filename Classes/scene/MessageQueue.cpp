/*
 * Holds deferred popups and shows them one at a time from a timed check. A message is retained
 * when queued, moves from its list to current when it runs, and is released by the first check
 * that finds it done. pushMessage and setContext start the check, while addOrderMessage only
 * stores the message.
 */
#include "scene/MessageQueue.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "scene/MessageInterface.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"

namespace scene {

namespace {
MessageQueue* gMessageQueue = nullptr;
}

MessageQueue* MessageQueue::getInstance() {
    if (!gMessageQueue) gMessageQueue = new MessageQueue();
    return gMessageQueue;
}

MessageQueue* MessageQueue::instanceIfExists() { return gMessageQueue; }

void MessageQueue::destroyInstance() {
    if (!gMessageQueue) return;
    // The timer is taken off first, or it could call a queue that is gone. At shutdown the
    // director may already have ended.
    if (auto* director = engine::Director::instanceIfExists())
        director->getScheduler()->unscheduleAllForTarget(gMessageQueue);
    gMessageQueue->release();
    gMessageQueue = nullptr;
}

MessageQueue::~MessageQueue() {
    if (current) current->release();
    for (MessageInterface* message : fifo) message->release();
    for (MessageInterface* message : orderList) message->release();
}

void MessageQueue::pushMessage(MessageInterface* message) {
    ENGINE_ASSERT(message != nullptr, "MessageQueue::pushMessage: null message");
    if (!message) return;
    message->retain();
    fifo.push_back(message);
    checkMessage();
}

void MessageQueue::addOrderMessage(MessageInterface* message) {
    ENGINE_ASSERT(message != nullptr, "MessageQueue::addOrderMessage: null message");
    if (!message) return;
    ENGINE_ASSERT(message->getContextMask() != 0, "MessageQueue::addOrderMessage: context mask 0");
    message->retain();
    orderList.push_back(message);
}

void MessageQueue::checkMessage() {
    // Without a context no message can fit. setContext calls here again, so messages pushed
    // earlier get their check then.
    if (scheduled || context == MESSAGE_CONTEXT_NONE) return;
    scheduled = true;
    engine::Director::getInstance()->getScheduler()->schedule(this, &MessageQueue::onSchedule, CheckInterval, false);
}

void MessageQueue::setContext(MessageContextType newContext) {
    context = newContext;
    ui::rollingsubtitle::RollingSubtitleView::instance()->setContext(newContext);
    checkMessage();
}

void MessageQueue::sortOrderMessages() {
    // Not a stable sort: messages of equal order may change places.
    std::sort(orderList.begin(), orderList.end(),
              [](const MessageInterface* a, const MessageInterface* b) { return a->getOrder() < b->getOrder(); });
}

template <class List>
bool MessageQueue::runFirstFitting(List& list) {
    // The masks are bit sets: in the map context (2) a message with mask 1 is passed over and
    // stays listed, while one with mask 3 fits.
    auto fitting = std::find_if(list.begin(), list.end(),
                                [this](const MessageInterface* m) { return (m->getContextMask() & context) != 0; });
    if (fitting == list.end()) return false;
    // Off the list before it runs: its onExecute may queue another.
    current = *fitting;
    list.erase(fitting);
    current->onExecute();
    return true;
}

void MessageQueue::onSchedule(float) {
    if (paused || context == MESSAGE_CONTEXT_NONE) return;
    if (current) {
        // The shown popup blocks all others until its finish(); the next one can then start within
        // this same check.
        if (!current->isDone()) return;
        current->release();
        current = nullptr;
    }
    if (runFirstFitting(orderList) || runFirstFitting(fifo)) return;
    scheduled = false;
    drainedEvent.trigger(context);
}

}  // namespace scene
