/*
 * Shows the gemstone a target cell offers and keeps its template id, with 0 standing for no offer.
 */
#include "ui/workshop/ChangeItem.h"

#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/bag/BagArt.h"

namespace ui::workshop {

namespace {

constexpr const char* KindLabels[] = {"ui/workshop/change/wugong.png", "ui/workshop/change/wufang.png",
                                      "ui/workshop/change/mogong.png", "ui/workshop/change/mofang.png",
                                      "ui/workshop/change/baoji.png",  "ui/workshop/change/hp.png",
                                      "ui/workshop/change/tongshuai.png", "ui/workshop/change/gedang.png"};

}  // namespace

ChangeItem* ChangeItem::create() { return engine::createAutoreleased<ChangeItem>(); }

bool ChangeItem::init() {
    if (!bag::ItemSlot::init()) return false;
    setBg("ui/workshop/inlay/stone_bg.png");
    displayEmpty();
    return true;
}

void ChangeItem::offer(const entities::ItemPropGemstoneTpl* gem) {
    if (gem) {
        displayItem(*gem);
        offeredTplid = gem->tplid;
    } else {
        displayEmpty();
        offeredTplid = 0;
    }
    // The label is derived from itemTpl and not from gem, so it has to come after the display
    // calls above.
    refreshKindLabel();
}

// The old label goes first, so a template that is no gemstone, or a type outside 1 to 8, leaves
// the cell with no label and a null pointer. Types count from 1 and the table from 0: type 3 takes
// entry 2, mogong.png.
void ChangeItem::refreshKindLabel() {
    if (kindLabel) kindLabel->removeFromParent();
    kindLabel = nullptr;
    const entities::ItemPropGemstoneTpl* gem = itemTpl ? itemTpl->toItemPropGemstoneTpl() : nullptr;
    if (!gem || gem->gemType < 1 || gem->gemType > 8) return;
    kindLabel = bag::bagSprite(KindLabels[gem->gemType - 1]);
    kindLabel->setPositionY(-52);
    addChild(kindLabel, 4);
}

}  // namespace ui::workshop
