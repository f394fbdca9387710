/*
 * Builds one text row of the menu from two stacked backgrounds, a centred label and a count badge.
 * Selecting the row shows or hides the second background, whose visibility is the sole record of
 * that state.
 */
#include "ui/workshop/ProductMenuItem.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/bag/BagArt.h"
#include "ui/workshop/ProductNumTip.h"
#include "ui/workshop/WorkshopParts.h"

namespace ui::workshop {

ProductMenuItem* ProductMenuItem::create(const std::string& text, int makeable) {
    auto* item = new ProductMenuItem();
    // Deleted by hand on failure, as the row is not yet in the autorelease pool.
    if (!item->initWithText(text, makeable)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ProductMenuItem::initWithText(const std::string& text, int makeable) {
    if (!engine::TableCell::init()) return false;
    background = addCellBackground(this, "ui/workshop/product/choose_type_n.png", true);
    selectedBackground = addCellBackground(this, "ui/workshop/product/choose_type_s.png", false);
    // The label is centred on the normal background's size, so that background comes first.
    const engine::Size size = background->getContentSize();
    label = engine::Label::create(text, "HelveticaNeue-Bold", 22);
    label->setPosition(size.width / 2, size.height / 2);
    addChild(label);
    badge = ProductNumTip::create();
    badge->setPosition(38, 27);
    badge->setNumber(makeable);
    addChild(badge);
    return true;
}

void ProductMenuItem::setSelected(bool selected) { selectedBackground->setVisible(selected); }

bool ProductMenuItem::isSelected() const { return selectedBackground->isVisible(); }

}  // namespace ui::workshop
