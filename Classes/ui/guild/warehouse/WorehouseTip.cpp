/*
 * Builds the item tip of the storehouse and passes its button click on. The create call sets the
 * callback before init, init extends the base description with a button row, and a click runs the
 * callback with the stored id and then closes the tip.
 */
#include "ui/guild/warehouse/WorehouseTip.h"

#include <utility>

#include "GameUtils.h"
#include "entities/ItemInfo.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/bag/ItemTip.h"

namespace ui::guild {

WorehouseTip* WorehouseTip::create(const entities::ItemInfo& item, bool takeOut, const Callback& callback) {
    auto* tip = new WorehouseTip();
    tip->callback = callback;
    // The tip is not in the autorelease pool yet, so a failed init must delete it here.
    if (!tip->initWithItemInfo(item, takeOut)) {
        delete tip;
        return nullptr;
    }
    return engine::autoreleased(tip);
}

bool WorehouseTip::initWithItemInfo(const entities::ItemInfo& item, bool takeOut) {
    if (!bag::BagItemTip::initWithItemInfo(item, false, false, nullptr)) return false;
    itemId = item.uid;
    button = Scale9Button::create(GameUtils::getLocalizedString(takeOut ? "guild_btn_txt_move" : "guild_btn_txt_put"),
                                  shared::bind(&WorehouseTip::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    row = LayoutBox::create();
    row->addChild(button);
    row->layoutHorizontally(0);
    addChild(row);
    // With a description 200 high and a row 60 high, they go to y 35 and -110, and the content
    // height is 270.
    const engine::Size tipSize = getDescription()->getContentSize();
    const engine::Size rowSize = row->getContentSize();
    getDescription()->setPositionY(rowSize.height / 2 + 5);
    row->setPositionY(-tipSize.height / 2 - 10);
    setContentSize(engine::Size(tipSize.width, tipSize.height + rowSize.height + 10));
    return true;
}

void WorehouseTip::onMenuClick(engine::Object*) {
    // The callback may redraw the panel that made this tip: it runs from a copy.
    const Callback run = std::move(callback);
    run(itemId);
    close();
}

}  // namespace ui::guild
