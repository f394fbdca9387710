#pragma once

#include "ui/BigWindow.h"

namespace ui::vip {

class VipBuys;
class VipRemark;

// The VIP window: the status and cards tab and the privilege table, each made on first use.
class VipWindow : public BigWindow {
public:
    static VipWindow* open();
    static VipWindow* create();

    bool init() override;
    bool onBeforeSelectTab(int index) override;

    VipBuys* getBuys() const { return buys; }
    VipRemark* getRemark() const { return remark; }

private:
    VipBuys* buys = nullptr;
    VipRemark* remark = nullptr;
};

}  // namespace ui::vip
