#pragma once

#include "scene/MessageInterface.h"

namespace ui::vip {

// The weekly VIP gift reminder.
class MessageWeekTipMessage : public scene::MessageInterface {
public:
    static MessageWeekTipMessage* create();
    bool init();
    int getOrder() const override { return 1; }
    void onExecute() override;

};

}  // namespace ui::vip
