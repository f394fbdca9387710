/*
 * Links the make menu to the material view: the menu list gets a callback to setItem, which passes
 * the chosen product on. A make reply goes to the material view first. A successful one then
 * redraws the held product through refresh and ends with the view's own success step.
 */
#include "ui/workshop/ProductPanel.h"

#include "ui/workshop/ProductMaterialView.h"
#include "ui/workshop/ProductMenuList.h"
#include "ui/workshop/WorkshopParts.h"

namespace ui::workshop {

ProductPanel* ProductPanel::create() { return engine::createAutoreleased<ProductPanel>(); }

bool ProductPanel::init() {
    if (!engine::Layer::init()) return false;
    menuList = ProductMenuList::create(shared::bind(&ProductPanel::setItem, this));
    materialView = ProductMaterialView::create();
    if (!menuList || !materialView) return false;
    addChild(menuList);
    materialView->setPosition(materialView->getContentSize().width - 1, 1);
    addChild(materialView);
    return true;
}

void ProductPanel::setVisible(bool visible) {
    engine::Layer::setVisible(visible);
    // menuList is null until init has made it, and setVisible can be called before that.
    if (menuList) menuList->setVisible(visible);
}

void ProductPanel::refresh(bool reset) {
    if (reset) {
        menuList->refresh(true);
        materialView->setItem(0);
    } else {
        materialView->setItem(static_cast<std::uint32_t>(HeldItem));
    }
}

void ProductPanel::onMakeReply(bool success) {
    materialView->onMakeReply();
    if (success) onMakeSuccess();
}

void ProductPanel::onMakeSuccess() {
    refresh(false);
    materialView->onMakeSuccess();
}

void ProductPanel::setItem(unsigned int productId) { materialView->setItem(productId); }

}  // namespace ui::workshop
