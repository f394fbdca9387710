#include "ui/fb/FbMessage.h"

namespace ui::fb {

FbMessage* FbMessage::create(std::uint32_t shareId, int contextMask) {
    auto* message = new FbMessage();
    message->shareId = shareId;
    message->contextMask = contextMask;
    message->autorelease();
    return message;
}

// The prompt itself comes with the Facebook windows; until then the entry ends at once.
void FbMessage::onExecute() { finish(); }

}  // namespace ui::fb
