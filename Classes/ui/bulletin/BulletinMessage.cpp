#include "ui/bulletin/BulletinMessage.h"

#include "ui/bulletin/BulletinWindow.h"

namespace ui::bulletin {

BulletinMessage* BulletinMessage::create() { return engine::createAutoreleased<BulletinMessage>(); }

bool BulletinMessage::init() {
    contextMask = 1;
    return true;
}

// Without a scene to show it in, the popup ends so that the queue moves on.
void BulletinMessage::onExecute() {
    if (!BulletinWindow::open(this)) finish();
}

}  // namespace ui::bulletin
