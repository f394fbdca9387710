/*
 * Builds the bag window and, when it was opened for an item, wears that item with a flight from
 * cell to slot. onEnter() starts the wear, which holds both panels' redraw and sends a swap. Each
 * bag update then runs checkEquip(), which waits until the item lies in an equipment grid and
 * sends a copy of its slot flying. onFlyEnd() releases the panels, so the new state shows only
 * after the flight. A non-zero itemId marks a wear not yet settled, while wearing stays true until
 * the flight ends.
 */
#include "ui/bag/BagWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Novice.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "entities/ItemInfo.h"
#include "ui/OpenWindow.h"
#include "ui/bag/BagNovice.h"
#include "ui/bag/EquipmentPanel.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemsPanel.h"
#include "ui/bag/ProfilePanel.h"
#include "ui/bag/PropertyPanel.h"
#include "ui/bag/StackWindowParts.h"

namespace ui::bag {

namespace {

constexpr std::uint32_t NoviceStep = 10;
const engine::Point TabPanelPlace(-225, -60);
const engine::Point ItemsPanelPlace(223, -21);

// A slot's position is given in its parent's space, so the parent has to convert it, not the slot.
engine::Point centreInWorld(const ItemSlot& slot) {
    return slot.getParent()->convertToWorldSpace(slot.getPosition());
}

}  // namespace

void BagWindow::open(std::uint64_t itemUid) {
    openWindow<BagWindow>(itemUid);
}

BagWindow* BagWindow::create(std::uint64_t itemUid) {
    BagWindow* window = engine::createAutoreleased<BagWindow>();
    // The id arrives after init() has run, so nothing in init() may depend on it; onEnter() is
    // where it is first read.
    if (window) window->setItemId(itemUid);
    return window;
}

BagWindow::~BagWindow() = default;

bool BagWindow::init() {
    windowsType = WINDOW_BAG;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_BAG);
    if (!initWithTitle("ui/bag/title.png", GameUtils::getLocalizedString("bag.tabs"), 0, nullptr)) return false;
    equipmentPanel = EquipmentPanel::create();
    propertyPanel = PropertyPanel::create();
    profilePanel = ProfilePanel::create();
    itemsPanel = ItemsPanel::create();
    if (!equipmentPanel || !propertyPanel || !profilePanel || !itemsPanel) return false;
    engine::Node* tabPanels[] = {equipmentPanel, propertyPanel, profilePanel};
    for (unsigned tab = 0; tab < 3; ++tab) {
        tabPanels[tab]->setPosition(TabPanelPlace);
        addChild(tabPanels[tab]);
        // The tab index follows the order of the array, which therefore has to match the order of
        // the titles in "bag.tabs": 0 equipment, 1 property, 2 profile.
        associateToTab(tabPanels[tab], tab);
    }
    itemsPanel->setPosition(ItemsPanelPlace);
    addChild(itemsPanel);
    applyNoviceHook();
    return true;
}

// Step 10 itself gets the guide, earlier steps hide the items, and later steps leave the window as
// it is. It runs last in init() because it uses itemsPanel.
void BagWindow::applyNoviceHook() {
    const std::uint32_t step = dal::gNovice->step;
    if (step == NoviceStep) {
        if (BagNovice* guide = BagNovice::create(*this)) addChild(guide);
    } else if (step < NoviceStep) {
        itemsPanel->setItemsVisible(false);
        itemsPanel->onBagUpdate();
    }
}

void BagWindow::onEnter() {
    BigWindow::onEnter();
    if (itemId != 0 && dal::gBag->equipTipAccepted) startWear();
}

// Returns without touching any state when the item is gone or checkEquipTip() gives 0 as the
// target, so the window then behaves like a plain bag.
void BagWindow::startWear() {
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(itemId);
    if (!item) return;
    const std::uint16_t target = dal::gBag->checkEquipTip(item);
    if (target == 0) return;
    // Grids count from FirstBagGrid, so the difference is the cell's index and the integer
    // division its page: indexes 0 to CellsPerPage - 1 give page 0, the next one page 1. This
    // brings up the page of the cell from which the flight will start.
    itemsPanel->turnToPage((item->grid - dal::Bag::FirstBagGrid) / static_cast<int>(ItemsPanel::CellsPerPage), false);
    wearing = true;
    sourceGrid = item->grid;
    targetGrid = target;
    // The hold comes before the swap, so that the reply cannot redraw the panels and empty the
    // source cell ahead of the flight.
    holdPanels(true);
    dal::gBag->gridSwap(sourceGrid, targetGrid);
    dal::gBag->bagUpdateEvent.attach(shared::bind_observer(&BagWindow::checkEquip, this, autoObserver));
}

void BagWindow::holdPanels(bool hold) {
    equipmentPanel->setRefresh(!hold);
    itemsPanel->setRefresh(!hold);
}

void BagWindow::endWear() {
    itemId = 0;
    wearing = false;
    holdPanels(false);
}

void BagWindow::checkEquip() {
    // Other bag changes arrive here too. Once the flight has begun itemId is 0, so they cannot
    // start a second one.
    if (itemId == 0) return;
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(itemId);
    if (!item) {
        endWear();
        return;
    }
    // Grids from FirstBagGrid up are bag cells, and the lower ones are equipment positions, which
    // is what the cast to EquipPositionType below relies on.
    if (item->grid >= dal::Bag::FirstBagGrid) {
        // Not worn (yet): what did change shows, and the wear keeps waiting.
        holdPanels(false);
        holdPanels(true);
        return;
    }
    dal::gBag->tipItemId = 0;
    dal::gBag->equipTipAccepted = false;
    const ItemSlot* from = itemsPanel->findSlot(sourceGrid - dal::Bag::FirstBagGrid);
    const ItemSlot* to = equipmentPanel->getItemSlot(static_cast<entities::EquipPositionType>(item->grid));
    if (!from || !to) {
        endWear();
        return;
    }
    flyingSlot = ItemSlot::create();
    flyingSlot->displayItem(*item, true);
    // The flying slot is a child of the window, so both ends of its path are taken from world
    // space into the window's own.
    flyingSlot->setPosition(convertToNodeSpace(centreInWorld(*from)));
    addChild(flyingSlot);
    flyingSlot->runAction(engine::Sequence::create(engine::MoveTo::create(FlySeconds, convertToNodeSpace(centreInWorld(*to))),
                                                   engine::CallFunction::create(this, &BagWindow::onFlyEnd)));
    itemId = 0;
}

void BagWindow::onFlyEnd() {
    if (flyingSlot && flyingSlot->getParent()) flyingSlot->removeFromParent();
    flyingSlot = nullptr;
    wearing = false;
    holdPanels(false);
}

void BagWindow::onExit() {
    BigWindow::onExit();
    if (!dal::gBag) return;  // the session went first, at teardown
    // Leaving also drops the accepted offer, so a bag opened later does not start a wear because
    // of an old answer.
    dal::gBag->tipItemId = 0;
    dal::gBag->equipTipAccepted = false;
}

}  // namespace ui::bag
