#pragma once

#include "scene/MessageInterface.h"

namespace ui::vip {

// The offer to use the VIP card item.
class MessageVipTipMessage : public scene::MessageInterface {
public:
    static MessageVipTipMessage* create();
    bool init();
    void onExecute() override;

};

}  // namespace ui::vip
