/*
 * Builds one selectable army type from a background, a button, an icon and a name, and passes
 * clicks on to the handler given at creation. The lock state is read once in initWithType and then
 * decides the icon, the lock marks and whether beforeClick lets a click through, so an item has to
 * be rebuilt to show a change.
 */
#include "ui/army/barrack/ArmyItem.h"

#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/SpriteLoad.h"
#include "ui/army/ArmyTypeArt.h"

namespace ui::army::barrack {

ArmyItem* ArmyItem::create(entities::ArmyType type, const Handler& handler) {
    auto* item = new ArmyItem();
    if (!item->initWithType(type, handler)) {
        delete item;
        return nullptr;
    }
    // Handed to the autorelease pool only after success; the caller must add or retain the item to
    // keep it.
    item->autorelease();
    return item;
}

bool ArmyItem::initWithType(entities::ArmyType type, const Handler& clickHandler) {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARMY);
    // getArmyType reads the type back from the tag, so the tag must not be reused.
    setTag(static_cast<int>(type));
    handler = clickHandler;
    locked = art::isLocked(type);
    engine::Sprite* background = fixedSprite("ui/army/army_type_n.png");
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);
    button = Button::create(fixedSprite("ui/army/army_type_n.png"), fixedSprite("ui/army/army_type_s.png"),
                            fixedSprite("ui/army/army_type_s.png"), shared::bind(&ArmyItem::onClick, this));
    button->setBeforeClickHandler(ClickableNode::BeforeHandler(shared::bind(&ArmyItem::beforeClick, this)));
    addChild(button);
    const engine::Size buttonSize = button->getContentSize();
    if (engine::Sprite* icon = art::typeIcon(type, locked)) {
        icon->setPosition(buttonSize.width / 2, buttonSize.height / 2 + 10);
        button->addChild(icon);
    }
    engine::Label* name = art::typeName(type);
    name->setPosition(buttonSize.width / 2, 21);
    button->addChild(name);
    if (locked) art::addLockMarks(this, type, size.width / 2, size.height / 2);
    return true;
}

bool ArmyItem::beforeClick(engine::Object*) { return !locked; }

void ArmyItem::onClick(engine::Object*) {
    // Passes the item instead of the button; an empty handler is allowed.
    if (handler) handler(this);
}

}  // namespace ui::army::barrack
