#include "ui/updateresource/UpdateResourceMessage.h"

#include "engine/Log.h"

namespace ui::updateresource {

UpdateResourceMessage* UpdateResourceMessage::create() { return engine::createAutoreleased<UpdateResourceMessage>(); }

bool UpdateResourceMessage::init() {
    contextMask = 1;
    return true;
}

void UpdateResourceMessage::onExecute() {
    engine::log("popup: asset download offer");
    finish();
}

}  // namespace ui::updateresource
