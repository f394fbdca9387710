/*
 * Builds a tile for one army type, with background, icon, name, fight tag and, when locked, lock
 * marks. It handles no clicks itself, and its lock state is fixed when it is built.
 */
#include "ui/army/formation/ArmyItem.h"

#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/SpriteLoad.h"
#include "ui/army/ArmyTypeArt.h"

namespace ui::army::formation {

ArmyItem* ArmyItem::create(entities::ArmyType type) { return engine::createAutoreleased<ArmyItem>(type); }

bool ArmyItem::init(entities::ArmyType type) { return initWithType(type); }

bool ArmyItem::initWithType(entities::ArmyType type) {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARMY);
    // The tag is where getArmyType finds the type, so it must stay unchanged.
    setTag(static_cast<int>(type));
    locked = art::isLocked(type);
    background = fixedSprite("ui/army/army_type_n.png");
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);
    icon = art::typeIcon(type, locked);
    if (icon) {
        icon->setPosition(size.width / 2, size.height / 2 + 10);
        addChild(icon);
    }
    engine::Label* name = art::typeName(type);
    name->setPosition(size.width / 2, 17);
    addChild(name);
    // Starts out visible; the item's owner reaches it through getFightTag. In a tile 80 by 100 it
    // sits at (17, 73), up and left of the centre.
    fightTag = fixedSprite("ui/army/formation_fight_tag.png");
    fightTag->setPosition(size.width / 2 - 23, size.height / 2 + 23);
    addChild(fightTag);
    if (locked) art::addLockMarks(this, type, size.width / 2, size.height / 2);
    return true;
}

}  // namespace ui::army::formation
