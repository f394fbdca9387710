/*
 * Shows one piece of equipment with its gem holes and sends the requests that open a hole, inlay a
 * gemstone or take one out. A cell's open button leads through onClickHitHole and a confirmation
 * to callback, while inlayStone and removeStone send directly. These three senders refuse while
 * pending is set, and onReply clears it; inlaySuccess separately redraws the holes and reports the
 * result. An equipId of 0 means no equipment, and the handlers then do nothing.
 */
#include "ui/workshop/InlayPanel.h"

#include <algorithm>

#include "GameUtils.h"
#include "dal/Bag.h"
#include "dal/Market.h"
#include "dal/Workshop.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/MarketGoodsInfo.h"
#include "entities/TemplateLoader.h"
#include "ui/TipBox.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/market/BuyWindow.h"
#include "ui/workshop/InlayStoneCell.h"
#include "ui/workshop/WorkshopParts.h"

namespace ui::workshop {

namespace {

constexpr std::int32_t TopQuality = 5;
constexpr std::uint16_t InlayReply = 953;
constexpr std::uint16_t RemoveReply = 957;

// Gives 0 for a null template as well as for one that is no gemstone.
std::int32_t gemKind(const entities::ItemTpl* tpl) {
    const entities::ItemPropGemstoneTpl* gem = tpl ? tpl->toItemPropGemstoneTpl() : nullptr;
    return gem ? gem->gemType : 0;
}

// The last hole of equipment below the top quality is no hole, unless a gemstone sits in it.
bool isNoHole(const entities::ItemEquipInfo& equip, std::size_t hole) {
    const entities::GemSlotInfo& slot = equip.gemSlots[hole];
    // With four gem slots and quality 4, an empty slot 3 drops out while slots 0 to 2 remain; at
    // quality 5 all four count.
    return !slot.gem && hole + 1 == equip.gemSlots.size() && equip.tpl->quality != TopQuality;
}

std::uint32_t openersOwned() { return dal::gBag->getBagItemCountByTplId(InlayPanel::HoleOpenerTplid); }

}  // namespace

InlayPanel* InlayPanel::create() { return engine::createAutoreleased<InlayPanel>(); }

// Defined here because the header only forward-declares MarketGoodsInfo, and unique_ptr needs the
// complete type to delete it.
InlayPanel::~InlayPanel() = default;

bool InlayPanel::init() {
    if (!engine::Layer::init()) return false;
    engine::Sprite* background = bag::bagSprite("ui/workshop/inlay/bg.png");
    addChild(background);
    setContentSize(background->getContentSize());
    equipSlot = bag::ItemSlot::create();
    equipSlot->setBg("ui/workshop/product/item_bg.png");
    equipSlot->displayEmpty();
    equipSlot->setPosition(57, 90);
    addChild(equipSlot);
    for (unsigned i = 0; i < HoleCount; ++i) {
        cells[i] = InlayStoneCell::create(shared::bind_observer(&InlayPanel::onClickHitHole, this, autoObserver));
        if (!cells[i]) return false;
        // The tag carries the hole index; onClickHitHole reads it back as the hole to open.
        cells[i]->setTag(static_cast<int>(i));
        // Even holes go left and odd ones right, two to a row: hole 3 lands at (156, -19).
        cells[i]->setPosition(i % 2 == 0 ? -72 : 156, 206 - static_cast<float>(i / 2) * 225);
        addChild(cells[i]);
    }
    // Fallback for when the market lists no opener. Without the template it stays null, and
    // openerOffer can then return null.
    if (const entities::ItemTpl* opener = entities::gTemplate->findItemTpl(HoleOpenerTplid)) {
        fixedOffer = std::make_unique<entities::MarketGoodsInfo>();
        *fixedOffer = {opener, 6, 0, 185, 0};
    }
    if (dal::gMarket->tabs.empty()) dal::gMarket->tryFetch();
    effect = engine::Sprite::create();
    const engine::Size slotSize = equipSlot->getContentSize();
    effect->setAnchorPoint(engine::Point(0, 0));
    // Lower-left corner of the slot, moved out by 3 on both axes: an 80 x 80 slot at (57, 90) puts
    // the effect at (14, 47).
    effect->setPosition(equipSlot->getPosition() - engine::Point(slotSize.width / 2 + 3, slotSize.height / 2 + 3));
    effect->setVisible(false);
    addChild(effect);
    // Comes last because it touches the equipment slot and the cells. It also clears the shared
    // selection entry.
    setItem(0);
    return true;
}

// The result belongs to the market's tabs or to this panel, so callers must not delete it, nor
// keep it across a change of the tabs.
const entities::MarketGoodsInfo* InlayPanel::openerOffer() const {
    for (const dal::Market::Goods& tab : dal::gMarket->tabs) {
        for (const entities::MarketGoodsInfo& goods : tab) {
            if (goods.item && goods.item->tplid == HoleOpenerTplid) return &goods;
        }
    }
    return fixedOffer.get();
}

// HeldItem redraws the equipment already held, picking up its current data from the bag; any other
// value replaces equipId, with 0 clearing it.
void InlayPanel::setItem(std::uint64_t itemId) {
    if (itemId != HeldItem) equipId = itemId;
    dal::gWorkshop->selectedItems[0] = equipId;
    // Resetting first covers the cells that the loop below does not reach: those past the
    // equipment's last gem slot, and all of them when the item is missing or no equipment.
    for (InlayStoneCell* cell : cells) cell->setState(InlayStoneCell::STATE_NONE);
    const entities::ItemInfo* item = equipId ? dal::gBag->findItemByItemId(equipId) : nullptr;
    const entities::ItemEquipInfo* equip = item ? item->toItemEquipInfo() : nullptr;
    if (!equip) {
        equipSlot->displayEmpty();
        return;
    }
    equipSlot->displayItem(*equip, true);
    for (std::size_t i = 0; i < equip->gemSlots.size() && i < cells.size(); ++i) {
        const entities::GemSlotInfo& slot = equip->gemSlots[i];
        if (slot.gem) {
            // The order matters: setState empties the cell, so displaying the gemstone first would
            // wipe it again.
            cells[i]->setState(InlayStoneCell::STATE_GEM);
            cells[i]->displayItem(*slot.gem);
        } else if (isNoHole(*equip, i)) {
            cells[i]->setState(InlayStoneCell::STATE_NONE);
        } else {
            cells[i]->setState(slot.open ? InlayStoneCell::STATE_OPEN : InlayStoneCell::STATE_CLOSED);
        }
    }
}

void InlayPanel::onClickHitHole(InlayStoneCell* cell) {
    if (equipId == 0) return;
    // With no opener in the bag the buy dialog replaces the confirmation. If there is no offer
    // either, the confirmation still opens and callback then shows the alert.
    if (openersOwned() == 0) {
        if (const entities::MarketGoodsInfo* offer = openerOffer()) {
            market::BuyWindow::open(offer, 1);
            toastKey("workshop.inlay_noprop");
            return;
        }
    }
    // Kept in a member because the dialog's callback receives only the button state, not the cell.
    holeToOpen = static_cast<std::uint8_t>(cell->getTag());
    TipBox::confirm(GameUtils::getLocalizedString("workshop.inlay_open"),
                    TipBox::StateHandler(shared::bind_observer(&InlayPanel::callback, this, autoObserver)), true, 0,
                    false);
}

void InlayPanel::callback(TipBoxState state) {
    // Checked anew, since the equipment, the pending flag and the number of openers can all change
    // while the dialog is up.
    if (state != TIPBOX_STATE_CONFIRM || equipId == 0 || pending) return;
    if (openersOwned() == 0) {
        alertKey("workshop.inlay_noprop");
        return;
    }
    send();
    dal::gWorkshop->openHole(equipId, holeToOpen);
}

// Returns the hole to use, or -1 after showing an alert. A second gemstone of a kind already
// inlaid is refused whatever its level. With a gem in hole 0, hole 1 closed and hole 2 open and
// empty, the result is 2: a closed hole is not chosen and only affects which alert appears.
int InlayPanel::checkCanInlay(const entities::ItemEquipInfo& equip, const entities::ItemInfo& gem) {
    const std::int32_t kind = gemKind(gem.tpl);
    const bool sameKind = std::any_of(equip.gemSlots.begin(), equip.gemSlots.end(), [kind](const entities::GemSlotInfo& slot) {
        return slot.gem && gemKind(slot.gem) == kind;
    });
    if (sameKind) {
        alertKey("workshop.inlay_same_gemstone");
        return -1;
    }
    bool canOpen = false;
    for (std::size_t i = 0; i < equip.gemSlots.size() && i < HoleCount; ++i) {
        const entities::GemSlotInfo& slot = equip.gemSlots[i];
        if (isNoHole(equip, i)) continue;
        if (slot.open && !slot.gem) return static_cast<int>(i);
        if (!slot.open && (i < 3 || gem.tpl->quality == TopQuality)) canOpen = true;
    }
    alertKey(canOpen ? "workshop.inlay_open_hole" : "workshop.inlay_hole_full");
    return -1;
}

// The hole passed in is ignored; checkCanInlay picks the first one that is open and empty.
void InlayPanel::inlayStone(std::uint64_t gemId, signed char) {
    if (equipId == 0 || pending) return;
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(equipId);
    const entities::ItemEquipInfo* equip = item ? item->toItemEquipInfo() : nullptr;
    const entities::ItemInfo* gem = dal::gBag->findItemByItemId(gemId);
    if (!equip || !gem) return;
    const int hole = checkCanInlay(*equip, *gem);
    if (hole < 0) return;
    send();
    dal::gWorkshop->inlay(equipId, gemId, static_cast<std::uint8_t>(hole));
}

void InlayPanel::removeStone(std::uint8_t hole, std::uint32_t gemTplid) {
    if (equipId == 0 || pending) return;
    if (!dal::gBag->checkCanInBag(gemTplid, true, 1)) {
        alertKey("bag_grid_not_enough");
        return;
    }
    send();
    dal::gWorkshop->removeInlay(equipId, hole);
}

// Only marks the wait; the caller makes the actual request right after it.
void InlayPanel::send() { pending = true; }

void InlayPanel::onReply() { pending = false; }

// Redraws for whatever opcode arrives but has messages for just two, so a 955 updates the holes
// silently. The pending flag is not touched here.
void InlayPanel::inlaySuccess(std::uint16_t opcode) {
    if (equipId == 0) return;
    setItem(HeldItem);
    if (opcode == RemoveReply) toastKey("workshop.inlay_remove_success");
    if (opcode == InlayReply) {
        toastKey("workshop.inlay_success");
        playOnce(effect, "effect/ui/sjtx");
        playSound("sound/inlay_ok.mp3");
    }
}

bag::ItemSlot* InlayPanel::getItemByTouch(engine::Touch* touch) const {
    if (equipId == 0) return nullptr;
    if (slotHolds(*equipSlot, touch)) return equipSlot;
    for (InlayStoneCell* cell : cells) {
        // A cell without a template id is passed over, so touching an empty hole yields null.
        if (cell->tplid != 0 && slotHolds(*cell, touch)) return cell;
    }
    return nullptr;
}

}  // namespace ui::workshop
