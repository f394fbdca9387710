#pragma once

#include "scene/MessageInterface.h"

namespace ui::vip {

// The popup-queue entry of the weekly VIP gift reminder; the reminder never holds the queue.
class MessageWeekTipMessage : public scene::MessageInterface {
public:
    static MessageWeekTipMessage* create();
    bool init();
    int getOrder() const override { return 1; }
    // Shows the reminder above level 9 while VIP is active and the gift is due.
    void onExecute() override;
};

}  // namespace ui::vip
