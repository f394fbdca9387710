#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/bag/ItemsPanel.h"

namespace ui::guild {

// The bag half of the guild warehouse: the bag's pages, selling, tidying and row unlocks, and a
// tip that puts the item into the storehouse.
class BagItemsPanel : public bag::ItemsPanel {
public:
    // The bag grids the panel shows and fills: 20 to 199, at most its 96 cells.
    static constexpr std::uint16_t kMaxOpen = CellCount;
    static constexpr std::uint32_t kRowPrice = 95;

    static BagItemsPanel* create();
    bool init() override;
    // Into the first free storehouse grid; a full storehouse only toasts.
    void putIn(std::uint64_t itemId);
    // The open cells, clamped to the panel.
    static std::uint16_t openCount();

protected:
    void showItem(bag::ItemSlot& cell, const entities::ItemInfo& item) override;
    std::uint32_t rowPrice() const override { return kRowPrice; }

private:
    shared::AutoObserver tipObserver;
};

}  // namespace ui::guild
