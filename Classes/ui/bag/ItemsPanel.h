#pragma once

#include <array>
#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"
#include "ui/bag/SlotPages.h"

namespace engine {
class MenuItemImage;
class Touch;
}  // namespace engine

namespace entities {
class ItemInfo;
class ItemTpl;
}  // namespace entities

namespace ui {
class Button;
class PageView;
class Pagebar;
}  // namespace ui

namespace ui::bag {

class ItemSlot;
class ItemSlotCollection;

// The right half of the bag: eight pages of twelve cells showing bag grids 20 on, with selling,
// tidying and paid row unlocks.
class ItemsPanel : public engine::Node {
public:
    static constexpr int PageCount = 8;
    static constexpr unsigned CellsPerPage = 12;
    static constexpr unsigned CellCount = PageCount * CellsPerPage;

    static ItemsPanel* create();
    ~ItemsPanel() override;
    bool init() override;

    // The diamonds a row costs at that open-cell count.
    static std::uint32_t unlockPrice(std::uint16_t openCount);

    void onBagUpdate();
    void onBagOpenCountUpdate();
    // The cell of a bag index (grid minus 20); null past the last page.
    ItemSlot* findSlot(std::uint32_t index) const;
    ItemSlot* findSlotByTouch(engine::Touch* touch) const;
    void setSelling(bool selling);
    void turnToPage(int page, bool animated);
    void onPageChangeCallback(int page);
    void onMenuClick(engine::Object* sender);
    void onPageViewClick(PageView* view, engine::Touch* touch);
    void onSellingLayerClick(engine::Object* sender, engine::Touch* touch);
    void confirmUnlockRow(TipBoxState state);
    void confirmSell(TipBoxState state, std::uint64_t itemId);

    // Redraws when set again after a hold.
    void setRefresh(bool on);
    bool isRefresh() const { return refresh; }
    void setItemsVisible(bool visible) { itemsVisible = visible; }
    bool isSelling() const;
    bool isUnlockPending() const { return unlockPending; }
    PageView* getPageView() const { return pageView; }
    engine::MenuItemImage* getSellItem() const { return sellItem; }
    engine::MenuItemImage* getTidyItem() const { return tidyItem; }
    Button* getSellLayer() const { return sellLayer; }

protected:
    // The panel's pictures, so another screen can show the bag in its own art.
    struct Art {
        const char* background;
        const char* sellNormal;
        const char* sellPressed;
        const char* tidyNormal;
        const char* tidyPressed;
    };
    bool initWithArt(const Art& art);
    // What a click on a cell holding an item opens.
    virtual void showItem(ItemSlot& cell, const entities::ItemInfo& item);
    // The diamonds the next row costs.
    virtual std::uint32_t rowPrice() const;

private:
    // What a cell shows, so that a redraw only touches the cells whose item changed.
    struct ShownCell {
        std::uint64_t uid = 0;
        const entities::ItemTpl* tpl = nullptr;
        std::uint32_t amount = 0;
        std::uint32_t strength = 0;
        std::uint16_t characterLevel = 0;
        std::uint16_t rankLevel = 0;
        bool operator==(const ShownCell&) const = default;
    };
    static ShownCell shownOf(const entities::ItemInfo* item);

    void offerUnlock();
    void sellFromCell(const ItemSlot& cell);

    shared::AutoObserver autoObserver;
    SlotPages slotPages;
    PageView* pageView = nullptr;
    engine::MenuItemImage* sellItem = nullptr;
    engine::MenuItemImage* tidyItem = nullptr;
    Button* sellLayer = nullptr;
    bool itemsVisible = false;
    bool refresh = false;
    // From a confirmed unlock until the new count arrives, locked cells offer nothing.
    bool unlockPending = false;
    std::array<ShownCell, CellCount> shown{};
    std::array<bool, CellCount> drawn{};
};

}  // namespace ui::bag
