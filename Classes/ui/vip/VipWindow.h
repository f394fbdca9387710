#pragma once

#include "ui/BaseWindow.h"

namespace ui::vip {

// The VIP window; for now the frame the star windows lead to.
class VipWindow : public BaseWindow {
public:
    static VipWindow* create();
    static void open();
    bool init() override;
};

}  // namespace ui::vip
