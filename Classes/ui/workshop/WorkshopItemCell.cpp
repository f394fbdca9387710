/*
 * Marks worn equipment with an icon that is created the first time it is needed and afterwards
 * only shown or hidden, so a reused cell never stacks up a second one.
 */
#include "ui/workshop/WorkshopItemCell.h"

#include "engine/Sprite.h"
#include "ui/bag/BagArt.h"

namespace ui::workshop {

WorkshopItemCell* WorkshopItemCell::create() { return engine::createAutoreleased<WorkshopItemCell>(); }

void WorkshopItemCell::setEquipIcon(bool worn) {
    if (worn && !equipIcon) {
        equipIcon = bag::bagSprite("ui/workshop/strengthen/equip_icon.png");
        equipIcon->setPosition(20, 20);
        addChild(equipIcon, 3);
    }
    if (equipIcon) equipIcon->setVisible(worn);
}

bool WorkshopItemCell::isEquipIconShown() const { return equipIcon && equipIcon->isVisible(); }

}  // namespace ui::workshop
