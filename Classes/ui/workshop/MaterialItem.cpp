/*
 * Puts an owned/needed count over an item slot's picture. init builds the slot and label, after
 * which the caller sets picture and counts separately, and clean takes both back to the empty
 * look.
 */
#include "ui/workshop/MaterialItem.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/bag/BagArt.h"

namespace ui::workshop {

MaterialItem* MaterialItem::create() { return engine::createAutoreleased<MaterialItem>(); }

bool MaterialItem::init() {
    if (!bag::ItemSlot::init()) return false;
    setBg("ui/workshop/product/material_bg.png");
    displayEmpty();
    engine::Sprite* countBackground = bag::bagSprite("ui/workshop/product/num_bg.png");
    countBackground->setPosition(20, -27);
    addChild(countBackground, 4);
    countLabel = engine::Label::create("-/-", "HelveticaNeue", 16, engine::Size(100, 20), engine::TextHAlignment::Center);
    countLabel->setColor(engine::Rgb{255, 255, 0});
    countLabel->setPosition(20, -27);
    // One layer above its background at 4, so the digits are not covered.
    addChild(countLabel, 5);
    return true;
}

void MaterialItem::setCounts(unsigned owned, unsigned needed) {
    countLabel->setText(std::to_string(owned) + "/" + std::to_string(needed));
}

// Keeps the label itself; "-/-" marks a cell without a material, unlike "0/3" for a needed one
// that is not owned.
void MaterialItem::clean() {
    displayEmpty();
    countLabel->setText("-/-");
}

}  // namespace ui::workshop
