#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "ui/bag/SlotPages.h"

namespace engine {
class MenuItemImage;
class Touch;
}  // namespace engine

namespace ui {
class PageView;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::guild {

// The storehouse half of the guild warehouse: five pages of twelve cells over grids 200 on, up to
// the warehouse level's capacity, with a tip that takes the item back into the bag.
class ItemsPanel : public engine::Node {
public:
    static constexpr int PageCount = 5;
    static constexpr unsigned CellsPerPage = 12;
    static constexpr unsigned CellCount = PageCount * CellsPerPage;

    static ItemsPanel* create();
    bool init() override;

    // The usable storehouse grids: the level row's count, clamped to grids 200 to 255; 0 without a row.
    static std::uint16_t capacity();
    // The first empty grid of [first, first + count), 0 when every one is taken.
    static std::uint16_t firstFreeGrid(std::uint16_t first, std::uint16_t count);

    void onBagUpdate();
    // Null past the last page.
    bag::ItemSlot* findSlot(std::uint32_t index) const;
    bag::ItemSlot* findSlotByTouch(engine::Touch* touch) const;
    void onPageViewClick(PageView* view, engine::Touch* touch);
    void onMenuClick(engine::Object* sender);
    // Into the first free bag grid; a full bag only toasts.
    void takeOut(std::uint64_t itemId);
    void setItemsVisible(bool visible) { itemsVisible = visible; }

    PageView* getPageView() const { return pageView; }
    engine::MenuItemImage* getTidyItem() const { return tidyItem; }

private:
    shared::AutoObserver autoObserver;
    bag::SlotPages slotPages;
    PageView* pageView = nullptr;
    engine::MenuItemImage* tidyItem = nullptr;
    bool itemsVisible = true;
};

}  // namespace ui::guild
