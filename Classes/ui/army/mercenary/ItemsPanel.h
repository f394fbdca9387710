#pragma once

#include <cstdint>
#include <vector>

#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace engine {
class Touch;
}

namespace ui {
class PageSwitch;
}

namespace ui::army::mercenary {

class ItemSlot;
class SlotCollection;

// A paged list of friends: tab 0 those within four levels of the character (they can be hired),
// tab 1 the others.
class ItemsPanel : public engine::Node {
public:
    static constexpr int kLevelReach = 4;

    static ItemsPanel* create(int tab);
    using engine::Node::init;
    bool init(int tab);
    virtual bool initWidthTab(int tab);

    ItemSlot* findSlot(unsigned index) const;
    ItemSlot* findSlotByTouch(engine::Touch* touch) const;
    void onPageSwitch(unsigned page);
    void onMercenaryUpdate();
    // The candidates again from the friend list, which replies may have changed.
    void rebuild();

    const std::vector<std::uint32_t>& getCandidates() const { return candidates; }
    PageSwitch* getPageSwitch() const { return pageSwitch; }
    SlotCollection* getSlots() const { return slots; }

private:
    int tab = 0;
    SlotCollection* slots = nullptr;
    PageSwitch* pageSwitch = nullptr;
    std::vector<std::uint32_t> candidates;
    shared::AutoObserver observer;
};

}  // namespace ui::army::mercenary
