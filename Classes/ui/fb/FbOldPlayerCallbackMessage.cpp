#include "ui/fb/FbOldPlayerCallbackMessage.h"

#include "ui/fb/FbOldPlayerCallbackWindow.h"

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

// The window stays until its button; the queue moves on at once.
void FbOldPlayerCallbackMessage::onExecute() {
    FbOldPlayerCallbackWindow::open(friends, kind);
    finish();
}

}  // namespace ui::fb
