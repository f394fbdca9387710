#pragma once

#include "scene/MessageInterface.h"

namespace ui::bag {

// The popup-queue entry of the better-equipment prompt, in the main city and on the world map.
class MessageTipMessage : public scene::MessageInterface {
public:
    static MessageTipMessage* create();
    MessageTipMessage();
    ~MessageTipMessage() override;

    // Shows the prompt when none is live, no guide runs and the proposed item is still worth it;
    // finishes at once otherwise.
    void onExecute() override;
};

}  // namespace ui::bag
