#pragma once

namespace ui::vip {

// The VIP window. Only its entry exists so far: the city's windows that lead to it call it.
class VipWindow {
public:
    static void open();
};

}  // namespace ui::vip
