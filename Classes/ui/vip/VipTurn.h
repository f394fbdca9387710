#pragma once

namespace ui::vip {

// The VIP lottery wheel; only its opening so far.
class VipTurn {
public:
    static void open();
};

}  // namespace ui::vip
