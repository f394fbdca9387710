/*
 * Exchanges a gemstone stack for another kind. setItem is the entry: it stores the id, fills the
 * target cells from the templates, works out the price and preselects the first cell with an
 * offer. A touch on a cell moves the target, and the button sends the gem id and target id to
 * dal::gWorkshop. The button does not follow the state by itself, so updateButton has to run after
 * a change to the gem, target, cost or pending flag.
 */
#include "ui/workshop/ChangePanel.h"

#include "dal/Bag.h"
#include "dal/Workshop.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/workshop/ChangeItem.h"
#include "ui/workshop/WorkshopParts.h"

namespace ui::workshop {

namespace {

constexpr std::int32_t KindCount = 8;

// Null both for a missing item and for an item that is no gemstone, so callers need one check for
// the two cases. An item passed in must have its template set.
const entities::ItemPropGemstoneTpl* gemOf(const entities::ItemInfo* item) {
    return item ? item->tpl->toItemPropGemstoneTpl() : nullptr;
}

// The gem level is the key into the misc values; a level without an entry gives 0.
std::uint32_t costPerGem(std::uint16_t level) {
    const auto& costs = entities::gTemplate->miscValues();
    const auto found = costs.find(level);
    return found == costs.end() ? 0 : found->second;
}

}  // namespace

ChangePanel* ChangePanel::create() { return engine::createAutoreleased<ChangePanel>(); }

bool ChangePanel::init() {
    if (!engine::Layer::init()) return false;
    engine::Sprite* background = bag::bagSprite("ui/workshop/change/bg.png");
    addChild(background);
    setContentSize(background->getContentSize());
    engine::Sprite* itemsBackground = bag::bagSprite("ui/workshop/change/change_items_bg.png");
    itemsBackground->setPositionY(-5);
    addChild(itemsBackground);
    engine::Sprite* arrow = bag::bagSprite("ui/workshop/reset/arrow_icon.png");
    arrow->setPosition(1, 132);
    arrow->setRotation(90);
    addChild(arrow);
    gemSlot = bag::ItemSlot::create();
    gemSlot->setBg("ui/workshop/inlay/stone_bg.png");
    gemSlot->displayEmpty();
    gemSlot->setPosition(43, 237);
    addChild(gemSlot);
    for (unsigned i = 0; i < CellCount; ++i) {
        cells[i] = ChangeItem::create();
        if (!cells[i]) return false;
        // Four cells to a row, 110 apart, with rows 112 apart: cell 5 is column 1 of row 1 and
        // lands at (-10, -8).
        cells[i]->setPosition(static_cast<float>(i % 4) * 110 - 120, 104 - static_cast<float>(i / 4) * 112);
        addChild(cells[i]);
    }
    engine::Sprite* costTitle = bag::bagSprite("ui/workshop/change/cost.png");
    costTitle->setPosition(-30, -134);
    addChild(costTitle);
    costLabel = textLabel("10000", "HelveticaNeue", 18, engine::Rgb{255, 255, 255}, engine::Point(0, 0.5f));
    costLabel->setPosition(33, -142);
    addChild(costLabel);
    engine::Sprite* diamond = bag::bagSprite("ui/common/icon_diamond_n.png");
    diamond->setPosition(-6, -132);
    addChild(diamond);
    frame = bag::bagSprite("ui/common/item_select.png");
    // Anchored at its corner, which is why setSelectIndex takes half the cell size off the cell's
    // position.
    frame->setAnchorPoint(engine::Point(0, 0));
    addChild(frame, 5);
    setTouchMode(engine::TouchMode::OneByOne);
    // Hides the frame, so it must come after the frame is created.
    setSelectIndex(-1);
    return true;
}

void ChangePanel::onEnter() {
    engine::Layer::onEnter();
    setTouchPriority(-128);
    setTouchEnabled(true);
    // onEnter runs again each time the layer returns to the scene; the check keeps it from adding
    // a second button.
    if (changeButton) return;
    changeButton = Button::create("ui/workshop/change/change_select_bg_n.png", "ui/workshop/change/change_select_bg_s.png",
                                  "ui/workshop/change/change_select_bg_d.png",
                                  Button::Handler(shared::bind_observer(&ChangePanel::onMenuHandler, this, autoObserver)));
    changeButton->setPosition(0, -190);
    addChild(changeButton);
    updateButton();
}

// Cells are packed without a gap for the gem's own kind: for kind 3 they get 1, 2, 4, 5, 6, 7 and
// 8, so cell 2 offers kind 4. With no gem no kind is skipped, the loop stops once the seven cells
// are used up, and each of them is emptied.
void ChangePanel::resetNewItems(const entities::ItemInfo* item) {
    const entities::ItemPropGemstoneTpl* gem = gemOf(item);
    const std::int32_t ownKind = gem ? gem->gemType : 0;
    // A kind outside the eight has no others to become.
    const bool known = ownKind >= 1 && ownKind <= KindCount;
    unsigned n = 0;
    for (std::int32_t kind = 1; kind <= KindCount && n < CellCount; ++kind) {
        if (kind == ownKind) continue;
        cells[n++]->offer(known ? entities::gTemplate->findGemstoneTpl(static_cast<std::uint8_t>(kind), gem->gemLevel) : nullptr);
    }
    for (; n < CellCount; ++n) cells[n]->offer(nullptr);
}

void ChangePanel::setItem(std::uint64_t itemId) {
    gemId = itemId;
    // ItemsPanel::refresh reads this entry and leaves the cell of the selected item empty.
    dal::gWorkshop->selectedItems[0] = gemId;
    const entities::ItemInfo* item = gemId ? dal::gBag->findItemByItemId(gemId) : nullptr;
    const entities::ItemPropGemstoneTpl* gem = gemOf(item);
    if (gem) {
        gemSlot->displayItem(*item, true);
        resetNewItems(item);
        const entities::ItemPropInfo* stack = item->toItemPropInfo();
        // The price covers the whole stack: 20 per gem and a stack of 5 make 100. The cast widens
        // the product before it can overflow 32 bits. An item without stack data counts as one.
        cost = static_cast<std::uint64_t>(costPerGem(gem->gemLevel)) * (stack ? stack->count : 1u);
    } else {
        gemSlot->displayEmpty();
        resetNewItems(nullptr);
        cost = 0;
    }
    setUnsignedText(costLabel, cost);
    // Stays -1 when there is no gem or no cell offers anything, which clears the target and so
    // keeps the button disabled.
    signed char first = -1;
    for (unsigned i = 0; gem && i < CellCount && first < 0; ++i) {
        if (cells[i]->getOfferedTplid() != 0) first = static_cast<signed char>(i);
    }
    setSelectIndex(first);
    updateButton();
}

// An index outside the cells means no selection. The button is left alone here, so setItem and
// onTouchBegan call updateButton afterwards.
void ChangePanel::setSelectIndex(signed char index) {
    if (index < 0 || index >= static_cast<signed char>(CellCount)) {
        frame->setVisible(false);
        target = 0;
        return;
    }
    ChangeItem* cell = cells[static_cast<unsigned>(index)];
    const engine::Size size = cell->getContentSize();
    frame->setVisible(true);
    frame->setPosition(cell->getPosition() - engine::Point(size.width / 2, size.height / 2));
    target = cell->getOfferedTplid();
}

// The gem is looked up again because it can leave the bag after setItem stored its id; cost is
// still the value from that last setItem.
bool ChangePanel::canChange() const {
    return gemId != 0 && target != 0 && !pending && dal::gBag->findItemByItemId(gemId) && diamondsHeld() >= cost;
}

void ChangePanel::updateButton() {
    if (changeButton) changeButton->setEnabled(canChange());
}

void ChangePanel::onMenuHandler(engine::Object*) {
    if (!canChange()) return;
    playClickSound();
    // Set before the request goes out, so the button is already disabled when the call is made and
    // a reply cannot be overwritten by a late assignment.
    pending = true;
    updateButton();
    dal::gWorkshop->changeGemstone(gemId, target);
}

// Only the wait ends here; gem, target and price keep their old values until setItem is called
// again.
void ChangePanel::onReply() {
    pending = false;
    updateButton();
}

bool ChangePanel::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (!isVisible() || gemId == 0) return false;
    for (unsigned i = 0; i < CellCount; ++i) {
        if (!slotHolds(*cells[i], touch)) continue;
        // A cell with no offer does not claim the touch and leaves the current selection standing.
        if (cells[i]->getOfferedTplid() == 0) return false;
        setSelectIndex(static_cast<signed char>(i));
        updateButton();
        return true;
    }
    return false;
}

bag::ItemSlot* ChangePanel::getItemByTouch(engine::Touch* touch) const {
    return gemId != 0 && slotHolds(*gemSlot, touch) ? gemSlot : nullptr;
}

}  // namespace ui::workshop
