#pragma once

namespace ui::vip {

// The VIP window; only its opening so far.
class VipWindow {
public:
    static void open();
};

}  // namespace ui::vip
