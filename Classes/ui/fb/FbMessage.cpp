#include "ui/fb/FbMessage.h"

#include "engine/Log.h"

namespace ui::fb {

FbMessage* FbMessage::create(std::uint32_t shareId, int mask) { return engine::createAutoreleased<FbMessage>(shareId, mask); }

bool FbMessage::init(std::uint32_t shareId, int mask) {
    contextMask = mask;
    this->shareId = shareId;
    return true;
}

void FbMessage::onExecute() {
    engine::log("popup: share prompt %u", shareId);
    finish();
}

}  // namespace ui::fb
