#include "ui/upgrade/GiftMessage.h"

#include "engine/Log.h"
#include "scene/Monitor.h"
#include "ui/upgrade/GiftWindow.h"
#include "ui/upgrade/TutorialHold.h"

namespace ui::upgrade {

GiftMessage* GiftMessage::create(std::uint16_t level) {
    auto* message = new GiftMessage();
    message->level = level;
    message->contextMask = 3;
    message->autorelease();
    return message;
}

// A gift whose window cannot be built ends its chain at once, as its window's end would.
void GiftMessage::onExecute() {
    if (GiftWindow::open(this)) return;
    engine::log("level gift of level %u: its window could not be made, skipped", static_cast<unsigned>(level));
    finish();
    releaseTutorialHold();
}

void GiftMessage::finish() {
    if (isDone()) return;
    if (scene::Monitor* monitor = scene::Monitor::instanceIfExists()) monitor->onGiftMsgEnd(level);
    scene::MessageInterface::finish();
}

}  // namespace ui::upgrade
