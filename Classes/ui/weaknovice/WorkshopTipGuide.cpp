/*
 * Drives the tip steps of a workshop guide. Arming sets the guide-target flag and subscribes
 * noviceTip once; a node reported by the event becomes the target, and a one-shot timer then draws
 * arrow and ring at it, while a null node hands control to the subclass through onTipClosed. The
 * touch filter works on that same target plus two flags, so moving the target also changes which
 * touches get through.
 */
#include "ui/weaknovice/WorkshopTipGuide.h"

#include <vector>

#include "dal/Novice.h"
#include "dal/Workshop.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "ui/PageView.h"
#include "ui/weaknovice/WeakNoviceGuider.h"
#include "ui/workshop/ItemsPanel.h"
#include "ui/workshop/SlotCollection.h"
#include "ui/workshop/WorkshopItemCell.h"
#include "ui/workshop/WorkshopWindow.h"

namespace ui::weaknovice {

bool WorkshopTipGuide::init() {
    if (!WorkshopGuideBase::init()) return false;
    setTouchPriority(-128);
    setTouchEnabled(true);
    return true;
}

// The finish check comes first, so the closing touch ends the guide even while passThrough is
// still set. Without a parent the guide does not finish again.
bool WorkshopTipGuide::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (finishOnTouch && getParent()) {
        finish();
        return true;
    }
    if (passThrough || !getTarget()) return false;
    return claimOffTarget(touch);
}

bool WorkshopTipGuide::claimOffTarget(engine::Touch* touch) {
    engine::Node* node = getTarget();
    const engine::Point at = node->convertTouchToNodeSpace(touch);
    const engine::Size size = node->getContentSize();
    // The rectangle is built around the origin to match how the target draws: a 100 x 40 target
    // spans -50..50 by -20..20, so a touch at (60, 0) is claimed and one at (10, 5) goes through.
    const engine::Rect onTarget(-size.width / 2, -size.height / 2, size.width, size.height);
    const bool claimed = !onTarget.containsPoint(at);
    engine::log(">>>>>%s", claimed ? "true" : "false");
    return claimed;
}

void WorkshopTipGuide::armTipTarget() {
    if (!dal::gNovice) return;
    dal::gNovice->guideTargetFlag = true;
    if (tipAttached) return;
    tipAttached = true;
    dal::gNovice->tipNoviceEvent.attach(shared::bind_observer(&WorkshopTipGuide::noviceTip, this, observer));
}

void WorkshopTipGuide::noviceTip(engine::Node* node) {
    setTarget(node);
    if (!node) {
        onTipClosed();
        return;
    }
    newMask(0, 0, engine::Point(0, 0), false, 0, TipPriority);
    scheduleOnce(&WorkshopTipGuide::delayNoviceTip, TipDelay);
}

void WorkshopTipGuide::delayNoviceTip(float) {
    engine::Node* button = getTarget();
    // The button can leave its parent during the delay, so it is checked again before anything is
    // drawn at it.
    if (!button || !button->getParent()) {
        onTipGone();
        return;
    }
    lift();
    passThrough = false;
    maskCentredOn(button, 1, TipPriority);
    const engine::Size size = button->getContentSize();
    const engine::Point at = worldOrigin(button);
    placeArrow(engine::Point(at.x + size.width / 2 + 60, at.y), 180);
    placeRing("around1", at, 1);
    showTipBubble();
}

void WorkshopTipGuide::onTipGone() { finish(); }

void WorkshopTipGuide::showTipBubble() {
    if (!guider) return;
    guider->cleanLabel();
    guider->setVisible(false);
}

ui::workshop::ItemsPanel* WorkshopTipGuide::getItemsPanel() const {
    ui::workshop::WorkshopWindow* workshop = getWorkshopWindow();
    return workshop ? workshop->getItemsPanel() : nullptr;
}

bool WorkshopTipGuide::pointListed(std::uint8_t tab, bool (*suits)(const entities::ItemInfo*), bool turnPage) {
    ui::workshop::ItemsPanel* items = getItemsPanel();
    const std::vector<entities::ItemInfo*> list = dal::gWorkshop->getSortItemsByType(tab);
    ui::workshop::WorkshopItemCell* slot = nullptr;
    // The list index doubles as the slot index, which holds because ItemsPanel::refresh fills its
    // cells from the same sorted list. The search ends at the first suitable item, even if that
    // item has no slot.
    for (unsigned i = 0; items && i < list.size(); ++i) {
        if (!suits(list[i])) continue;
        if (turnPage)
            items->getPageView()->turnToPage(static_cast<int>(i / ui::workshop::SlotCollection::CellCount), false);
        slot = items->findSlot(i);
        break;
    }
    if (!slot) {
        finish();
        return false;
    }
    pointSlot(slot);
    return true;
}

void WorkshopTipGuide::pointSlot(engine::Node* slot) {
    setTarget(slot);
    maskCentredOn(slot, scaleFactor);
    placeRing("around3", worldOrigin(slot), scaleFactor);
}

void WorkshopTipGuide::clearForClosing() {
    removeRing();
    removeMask();
    hideArrow();
    finishOnTouch = true;
}

}  // namespace ui::weaknovice
