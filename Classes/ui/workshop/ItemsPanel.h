#pragma once

#include <array>
#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

namespace engine {
class Touch;
}

namespace ui {
class PageView;
class Pagebar;
}  // namespace ui

namespace ui::workshop {

class SlotCollection;
class WorkshopItemCell;

// The workshop's list of the bag items that suit the tab: eight pages of twelve cells. A tap
// opens the item's bubble, whose put-on hands the item id to the callback.
class ItemsPanel : public engine::Node {
public:
    using ItemCallback = shared::function<void(std::uint64_t)>;
    static constexpr unsigned PageCount = 8;
    static constexpr unsigned CellCount = PageCount * 12;

    static ItemsPanel* create(const ItemCallback& callback);
    virtual bool initWithCallback(const ItemCallback& callback);

    void refresh(std::uint8_t tab, bool toFirstPage);
    // The cell of the index-th listed item; null past the last page.
    WorkshopItemCell* findSlot(unsigned index) const;
    WorkshopItemCell* findSlotByTouch(engine::Touch* touch) const;
    void onPageClick(PageView* view, engine::Touch* touch);
    // A bubble's put-on.
    void onPutOn(std::uint64_t itemId, std::uint32_t gemTplid, std::uint8_t hole);

    PageView* getPageView() const { return pageView; }

private:
    shared::AutoObserver autoObserver;
    std::array<SlotCollection*, PageCount> pages{};
    PageView* pageView = nullptr;
    Pagebar* pagebar = nullptr;
    ItemCallback itemCallback;
};

}  // namespace ui::workshop
