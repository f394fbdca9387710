#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace entities {
class ItemInfo;
}

namespace ui {
class ScrollLabel;
class Scale9Button;
}  // namespace ui

namespace ui::bag {

class ItemSlot;

// Sells part of a prop stack: a count wheel, the total it brings and the gold owned. It keeps the
// item's id only and sends nothing when the item is gone by the time of the confirmation.
class SellWindow : public BaseWindow {
public:
    static void open(const entities::ItemInfo& item);
    ~SellWindow() override;
    virtual bool initWithGoodsInfo(const entities::ItemInfo& item);

    void onSelectionChange();
    void onMenuClick(engine::Object* sender);
    void onSlotClick(engine::Object* sender);
    void confirmSell(TipBoxState state, std::uint16_t count);

    std::uint64_t getItemUid() const { return itemUid; }
    // The selected count times the single price; 64 bits so a large stack never wraps.
    std::uint64_t getTotal() const;
    ScrollLabel* getWheel() const { return wheel; }
    engine::Label* getTotalLabel() const { return totalLabel; }
    Scale9Button* getConfirmButton() const { return confirmButton; }
    Scale9Button* getCancelButton() const { return cancelButton; }

private:
    void sell(std::uint16_t count);

    shared::AutoObserver autoObserver;
    std::uint64_t itemUid = 0;
    std::uint32_t singlePrice = 0;
    ItemSlot* slot = nullptr;
    ScrollLabel* wheel = nullptr;
    engine::Label* totalLabel = nullptr;
    engine::Sprite* totalGold = nullptr;
    Scale9Button* confirmButton = nullptr;
    Scale9Button* cancelButton = nullptr;
};

}  // namespace ui::bag
