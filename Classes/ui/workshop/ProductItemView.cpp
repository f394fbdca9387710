/*
 * Builds one table row for a make rule: two stacked backgrounds, the product's name, its slot and
 * a badge with the count. The row keeps the rule's target id, by which the menu list learns what
 * was touched. Whether it is selected is stored nowhere but in the visibility of the second
 * background.
 */
#include "ui/workshop/ProductItemView.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/MakeRuleTpl.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/workshop/ProductNumTip.h"
#include "ui/workshop/WorkshopParts.h"

namespace ui::workshop {

ProductItemView* ProductItemView::create(const entities::MakeRuleTpl& rule, int makeable) {
    auto* view = new ProductItemView();
    // A failed init is deleted by hand, because the row joins the autorelease pool further down.
    if (!view->initWithRule(rule, makeable)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ProductItemView::initWithRule(const entities::MakeRuleTpl& rule, int makeable) {
    if (!engine::TableCell::init()) return false;
    productId = rule.target;
    background = addCellBackground(this, "ui/common/goods_item_bg.png", true);
    selectedBackground = addCellBackground(this, "ui/common/goods_item_bg_s.png", false);
    const engine::Size size = background->getContentSize();
    // May be null for an id without a template; the row is still built, with an empty name and an
    // empty slot, and keeps its productId.
    const entities::ItemTpl* product = entities::gTemplate->findItemTpl(productId);
    nameLabel = engine::Label::create(product ? product->name : "", "HelveticaNeue-Bold", 22, engine::Size(185, 0),
                                      engine::TextHAlignment::Left);
    nameLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // Measured from the background's size, so the background has to exist first.
    nameLabel->setPosition(size.width / 2 - 46, size.height / 2 - 28);
    addChild(nameLabel);
    slot = bag::ItemSlot::create();
    slot->setScale(0.7f);
    slot->setPosition(82, 71);
    if (product) {
        slot->displayItem(*product);
    } else {
        slot->displayEmpty();
    }
    addChild(slot);
    badge = ProductNumTip::create();
    badge->setPosition(295, 75);
    badge->setNumber(makeable);
    addChild(badge);
    return true;
}

void ProductItemView::setSelected(bool selected) { selectedBackground->setVisible(selected); }

bool ProductItemView::isSelected() const { return selectedBackground->isVisible(); }

}  // namespace ui::workshop
