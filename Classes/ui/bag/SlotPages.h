#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shared/AutoObserver.h"

namespace engine {
class Node;
class Touch;
struct Point;
}  // namespace engine

namespace ui {
class PageView;
class Pagebar;
}  // namespace ui

namespace ui::bag {

class ItemSlot;
class ItemSlotCollection;

// Pages of twelve item slots in a page view at touch priority -128, with the page bar 170 below
// following it: the bag's and the guild storehouse's cells.
class SlotPages {
public:
    static constexpr unsigned CellsPerPage = 12;

    // False when a page or the view cannot be made.
    bool build(engine::Node* parent, std::size_t count, const engine::Point& at, const shared::AutoObserver& observer);
    // Null when the index is past the last page.
    ItemSlot* findSlot(std::uint32_t index) const;
    // The current page's slot under the touch; a current page out of range is logged with the source.
    ItemSlot* findSlotByTouch(engine::Touch* touch, const char* source) const;

    PageView* getView() const { return view; }
    Pagebar* getBar() const { return bar; }

private:
    void onPageChange(int page);

    std::vector<ItemSlotCollection*> pages;
    PageView* view = nullptr;
    Pagebar* bar = nullptr;
};

}  // namespace ui::bag
