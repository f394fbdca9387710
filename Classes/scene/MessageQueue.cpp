#include "scene/MessageQueue.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "scene/MessageInterface.h"

namespace scene {

namespace {
MessageQueue* gMessageQueue = nullptr;
}

MessageQueue* MessageQueue::getInstance() {
    if (!gMessageQueue) gMessageQueue = new MessageQueue();
    return gMessageQueue;
}

void MessageQueue::destroyInstance() {
    if (!gMessageQueue) return;
    if (auto* director = engine::Director::instanceIfExists())
        director->getScheduler()->unscheduleAllForTarget(gMessageQueue);
    gMessageQueue->release();
    gMessageQueue = nullptr;
}

MessageQueue::~MessageQueue() {
    for (MessageInterface* message : fifo) message->release();
}

void MessageQueue::pushMessage(MessageInterface* message) {
    ENGINE_ASSERT(message != nullptr, "MessageQueue::pushMessage: null message");
    if (!message) return;
    message->retain();
    fifo.push_back(message);
}

}  // namespace scene
