#pragma once

#include <cstdint>

#include "ui/bag/ItemSlot.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace entities {
class ItemTpl;
}

namespace ui {

// The head the shops' buy-count dialogs share: the title, and the panel holding the item's slot,
// its name and the total price with the currency's icon after it.
class BuyPanel {
public:
    // Adds it all to the dialog, the total at the unit price; the slot's clicks go to the handler.
    static BuyPanel addTo(engine::Node* dialog, const entities::ItemTpl& item, std::uint32_t unitPrice,
                          const char* iconFrame, float iconGap, const bag::ItemSlot::Handler& onSlotClick);

    // Shows the total and keeps the icon after it.
    void showTotal(std::uint64_t total) const;

    engine::Sprite* panel = nullptr;
    bag::ItemSlot* slot = nullptr;
    engine::Label* totalLabel = nullptr;
    engine::Sprite* icon = nullptr;
    float iconGap = 0;
};

}  // namespace ui
