#pragma once

#include <vector>

#include "entities/FbFriendInfo.h"
#include "scene/MessageInterface.h"

namespace ui::fb {

// The deferred popup that offers to invite old players back (kind 0) or to send them a gift back
// (kind 1).
class FbOldPlayerCallbackMessage : public scene::MessageInterface {
public:
    static FbOldPlayerCallbackMessage* create(const std::vector<entities::FbFriendInfo>& friends, int kind);
    bool init(const std::vector<entities::FbFriendInfo>& friends, int kind);
    void onExecute() override;

    const std::vector<entities::FbFriendInfo>& getFriends() const { return friends; }
    int getKind() const { return kind; }

private:
    std::vector<entities::FbFriendInfo> friends;
    int kind = 0;
};

}  // namespace ui::fb
