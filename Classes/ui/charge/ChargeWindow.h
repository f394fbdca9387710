#pragma once

namespace ui::charge {

// The recharge window: diamonds bought through the store.
class ChargeWindow {
public:
    static void open();
};

}  // namespace ui::charge
