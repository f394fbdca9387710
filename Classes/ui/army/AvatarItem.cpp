/*
 * Shows one army type as a pair of soldiers at fixed offsets. The pair is built once, and
 * setArmyType later changes the look of the same two nodes, so a panel can reuse one item for
 * different types. The hit tests compare world coordinates with the soldiers' rectangles.
 */
#include "ui/army/AvatarItem.h"

#include "entities/TemplateLoader.h"
#include "ui/ArmyAvatar.h"

namespace ui::army {

namespace {

const engine::Point kPlaces[] = {{-29, -48}, {29, 48}};

}  // namespace

AvatarItem* AvatarItem::createWithArmyType(entities::ArmyType type) {
    return engine::createAutoreleased<AvatarItem>(type);
}

bool AvatarItem::init(entities::ArmyType type) { return initWithArmyType(type); }

bool AvatarItem::initWithArmyType(entities::ArmyType type) {
    if (!engine::Node::init()) return false;
    armyType = type;
    const entities::ArmyTpl* tpl = entities::gTemplate->findArmy(type);
    for (size_t i = 0; i < soldiers.size(); ++i) {
        soldiers[i] = ArmyAvatar::createWithArmyTpl(tpl);
        // A soldier that cannot be created leaves a null entry and init still succeeds, hence the
        // null tests in the other methods.
        if (!soldiers[i]) continue;
        soldiers[i]->setPosition(kPlaces[i]);
        addChild(soldiers[i]);
    }
    return true;
}

void AvatarItem::setArmyType(entities::ArmyType type) {
    armyType = type;
    const entities::ArmyTpl* tpl = entities::gTemplate->findArmy(type);
    if (!tpl) return;
    for (ArmyAvatar* soldier : soldiers) {
        if (soldier) soldier->updateWithArmyTpl(tpl);
    }
}

bool AvatarItem::meets(const engine::Rect& rect, bool firstOnly) const {
    // With firstOnly the loop ends after index 0, the soldier at (-29, -48).
    for (size_t i = 0; i < (firstOnly ? 1 : soldiers.size()); ++i) {
        if (soldiers[i] && soldiers[i]->getRect().intersectsRect(rect)) return true;
    }
    return false;
}

bool AvatarItem::contains(const engine::Point& point) const {
    for (ArmyAvatar* soldier : soldiers) {
        if (soldier && soldier->getRect().containsPoint(point)) return true;
    }
    return false;
}

}  // namespace ui::army
