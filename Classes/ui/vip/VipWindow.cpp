/*
 * Switches between two tab pages, made on first selection and then kept, by hiding both and
 * showing the one chosen. init selects the first tab itself, so a page is there from the start.
 */
#include "ui/vip/VipWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "ui/OpenWindow.h"
#include "ui/vip/VipBuys.h"
#include "ui/vip/VipRemark.h"

namespace ui::vip {

VipWindow* VipWindow::open() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_VIP);
    return openWindow<VipWindow>();
}

VipWindow* VipWindow::create() { return engine::createAutoreleased<VipWindow>(); }

bool VipWindow::init() {
    windowsType = WINDOW_VIP;
    if (!initWithTitle("ui/vip/vip_title.png", GameUtils::getLocalizedString("vip_tabs"), 0, nullptr)) return false;
    onBeforeSelectTab(0);
    return true;
}

bool VipWindow::onBeforeSelectTab(int index) {
    // Either page may not be made yet, as on the call from init.
    if (buys) buys->setVisible(false);
    if (remark) remark->setVisible(false);
    if (index == 0) {
        if (!buys) {
            buys = VipBuys::create();
            addChild(buys);
        }
        buys->setVisible(true);
        // Hiding and touch registration are switched separately, so the table gives up its touches
        // here when the first tab is chosen.
        if (remark) remark->setTouchRegistered(false);
    } else if (index == 1) {
        if (!remark) {
            remark = VipRemark::create();
            addChild(remark);
        }
        remark->setTouchRegistered(true);
        remark->setVisible(true);
    }
    return BigWindow::onBeforeSelectTab(index);
}

}  // namespace ui::vip
