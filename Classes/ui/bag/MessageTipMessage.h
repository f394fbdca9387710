/*
 * Declares a message that does its work in onExecute() and is made through create().
 */
#pragma once

#include "scene/MessageInterface.h"

namespace ui::bag {

// The better-equipment prompt.
class MessageTipMessage : public scene::MessageInterface {
public:
    static MessageTipMessage* create();
    bool init();
    void onExecute() override;

};

}  // namespace ui::bag
