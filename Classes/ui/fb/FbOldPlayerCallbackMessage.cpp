#include "ui/fb/FbOldPlayerCallbackMessage.h"

namespace ui::fb {

FbOldPlayerCallbackMessage* FbOldPlayerCallbackMessage::create(const std::vector<entities::FbFriendInfo>& friends,
                                                               int kind) {
    return engine::createAutoreleased<FbOldPlayerCallbackMessage>(friends, kind);
}

bool FbOldPlayerCallbackMessage::init(const std::vector<entities::FbFriendInfo>& list, int callbackKind) {
    contextMask = 1;
    friends = list;
    kind = callbackKind;
    return true;
}

// The old-player window is not built yet: the popup ends at once.
void FbOldPlayerCallbackMessage::onExecute() { finish(); }

}  // namespace ui::fb
