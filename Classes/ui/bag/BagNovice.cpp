/*
 * Leads the player through the bag step of the tutorial with two rings: first on the opening cell,
 * then on the close button. onEnter() schedules novice() and attaches to the bag and close events;
 * a bag update moves the guide on only once stepDone() holds. onClose() clears the mask and
 * triggers the step event, so its listeners learn that the window is gone.
 */
#include "ui/bag/BagNovice.h"

#include "dal/Bag.h"
#include "dal/Novice.h"
#include "entities/Enums.h"
#include "ui/Button.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemsPanel.h"
#include "ui/novice/MaskLayer.h"

namespace ui::bag {

namespace {

constexpr auto BagStep = static_cast<entities::ForceNoviceType>(10);

// An empty first cell counts as done as well: there is nothing to click there, so waiting for a
// worn weapon would leave the player stuck on this step.
bool stepDone() {
    return dal::gBag->findEquipAtEquipPosition(entities::EQUIP_POSITION_WEAPON) ||
           !dal::gBag->findItemByGrid(dal::Bag::FirstBagGrid);
}

}  // namespace

BagNovice* BagNovice::create(BagWindow& window) { return engine::createAutoreleased<BagNovice>(window); }

BagNovice::~BagNovice() = default;

bool BagNovice::init(BagWindow& bagWindow) {
    if (!engine::Node::init()) return false;
    window = &bagWindow;
    return true;
}

void BagNovice::onEnter() {
    engine::Node::onEnter();
    scheduleOnce(&BagNovice::novice, StartDelay);
    dal::gBag->bagUpdateEvent.attach(shared::bind_observer(&BagNovice::onBagUpdate, this, autoObserver));
    window->closeEvent.attach(shared::bind_observer(&BagNovice::onClose, this, autoObserver));
}

void BagNovice::novice(float) {
    if (stepDone()) {
        // With the step already done, no further bag update is sure to come, so the second half is
        // started from here.
        onBagUpdate();
        return;
    }
    ItemSlot* cell = window->getItemsPanel()->findSlot(0);
    const engine::Point ring = cell->convertToWorldSpace(engine::Point());
    novice::MaskLayer::getInstance()->show(cell, "novice_click_bag", 1, novice::CIRCLE_EFFECT_4, ring,
                                           ring + engine::Point(60, 0), true, false, nullptr);
}

void BagNovice::onBagUpdate() {
    if (!stepDone()) return;
    dal::gNovice->completeCurrentStep(BagStep, true, false);
    Button* close = window->getCloseButton();
    if (!close) return;
    const engine::Size size = close->getContentSize();
    const float scale = window->getScale();
    // The content size is in the button's own units while the ring is in world ones, so half the
    // size is multiplied by the window's scale. A button 60 wide in a window scaled by 0.5 moves
    // the ring 15 to the right of the button's origin.
    const engine::Point ring =
        close->convertToWorldSpace(engine::Point()) + engine::Point(size.width / 2 * scale, size.height / 2 * scale);
    novice::MaskLayer::getInstance()->show(nullptr, "novice_click_close", 3, novice::CIRCLE_EFFECT_1, ring,
                                           ring - engine::Point(10, 0), true, false, nullptr);
}

void BagNovice::onClose() {
    novice::MaskLayer::getInstance()->showMask(nullptr);
    dal::gNovice->stepEvent.trigger();
}

}  // namespace ui::bag
