/*
 * Puts a treasure box on the map and turns a touch on it into one of two actions. Known contents
 * open in a drop list whose pick callback sends the interaction; otherwise the interaction is sent
 * at once.
 */
#include "scene/map/Box.h"

#include "dal/Map.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "entities/MapUnitBoxInfo.h"
#include "ui/droplist/UIDropListBox.h"

namespace scene::map {

bool Box::initBox(entities::MapUnitBoxInfo* box) {
    if (!Unit::initWithInfo(box)) return false;
    playEffect("dt/baoxiang", true);
    return true;
}

void Box::onClick() {
    entities::MapUnitBoxInfo* box = info->toBox();
    if (box && box->contentsKnown) {
        shared::function<void()> pick = shared::bind_observer(&Box::onPick, this, observer);
        ui::droplist::UIDropListBox::open(box->contents, &pick, ui::droplist::DROP_LIST_PICKUP);
        return;
    }
    if (dal::gMap) dal::gMap->interact(info->unitId);
}

void Box::onPick() {
    if (dal::gMap) dal::gMap->interact(info->unitId);
}

bool Box::checkInteractDistance(const engine::Point& world) {
    const engine::Point local = mainSprite->convertToNodeSpace(world);
    // The area starts at the main sprite's own origin, so a local point of (99, 50) hits and (-1,
    // 50) misses.
    if (!engine::Rect(0, 0, kTouchSide, kTouchSide).containsPoint(local)) return false;
    onClick();
    return true;
}

bool Box::tryCheckTouch(engine::Touch* touch) { return touch && checkInteractDistance(touch->getLocation()); }

}  // namespace scene::map
