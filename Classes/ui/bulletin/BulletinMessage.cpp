/*
 * Carries out a popup message by writing one log line and finishing at once, with no wait between.
 */
#include "ui/bulletin/BulletinMessage.h"

#include "engine/Log.h"

namespace ui::bulletin {

BulletinMessage* BulletinMessage::create() { return engine::createAutoreleased<BulletinMessage>(); }

bool BulletinMessage::init() {
    contextMask = 1;
    return true;
}

void BulletinMessage::onExecute() {
    engine::log("popup: bulletins");
    finish();
}

}  // namespace ui::bulletin
