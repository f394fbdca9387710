#pragma once

#include <cstdint>

#include "scene/MessageInterface.h"

namespace ui::vip {

// The popup-queue entry offering to use the VIP card item; it stays current while its popup shows.
class MessageVipTipMessage : public scene::MessageInterface {
public:
    static constexpr std::uint32_t kCardItem = 2010101;

    static MessageVipTipMessage* create();
    bool init();
    // Shows the offer above level 9 while the bag holds the card and no guide runs; finishes otherwise.
    void onExecute() override;
};

}  // namespace ui::vip
