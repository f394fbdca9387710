/*
 * Turns the friend list into a sorted list of uids and shows nine of them at a time. rebuild
 * filters, sorts and counts pages, then goes through onMercenaryUpdate to onPageSwitch, which
 * fills the cells; a page change enters at that last step. Records are looked up again at each
 * fill, so candidates can outlive them.
 */
#include "ui/army/mercenary/ItemsPanel.h"

#include <algorithm>
#include <cstdlib>

#include "dal/Army.h"
#include "dal/Character.h"
#include "dal/Friends.h"
#include "entities/FriendInfo.h"
#include "ui/PageSwitch.h"
#include "ui/army/mercenary/ItemSlot.h"
#include "ui/army/mercenary/SlotCollection.h"

namespace ui::army::mercenary {

namespace {

// Rounds up, with at least one page: 0 and 9 candidates give 1, 10 give 2.
unsigned pagesFor(size_t count) {
    const auto pages = static_cast<unsigned>((count + SlotCollection::kSlotCount - 1) / SlotCollection::kSlotCount);
    return std::max(pages, 1u);
}

}  // namespace

ItemsPanel* ItemsPanel::create(int tab) { return engine::createAutoreleased<ItemsPanel>(tab); }

bool ItemsPanel::init(int listTab) { return initWidthTab(listTab); }

bool ItemsPanel::initWidthTab(int listTab) {
    if (!engine::Node::init()) return false;
    tab = listTab;
    slots = SlotCollection::create();
    if (!slots) return false;
    slots->setPosition(5, 2);
    addChild(slots);
    pageSwitch = PageSwitch::createWithMaxPage(1, PageSwitch::PageHandler(shared::bind(&ItemsPanel::onPageSwitch, this)));
    if (!pageSwitch) return false;
    pageSwitch->setPosition(-20, -210);
    addChild(pageSwitch);
    // Hiring events redraw tab 0 alone; a change of the friend list rebuilds either tab.
    if (tab == 0) dal::gArmy->mercenaryEvent.attach(shared::bind_observer(&ItemsPanel::onMercenaryUpdate, this, observer));
    dal::gFriends->friendsUpdateEvent.attach(shared::bind_observer(&ItemsPanel::rebuild, this, observer));
    // Comes last, since it uses tab, slots and pageSwitch.
    rebuild();
    return true;
}

void ItemsPanel::rebuild() {
    const int own = dal::gCharacter->selfInfo.level;
    std::vector<const entities::PlayerPublicInfo*> players;
    for (const entities::FriendInfo* mate : dal::gFriends->friends) {
        if (!mate) continue;
        const bool near = std::abs(static_cast<int>(mate->publicInfo.level) - own) <= kLevelReach;
        // At level 30, tab 0 takes friends of level 26 to 34 and the other tab the rest, such as
        // 25 or 35.
        if (near == (tab == 0)) players.push_back(&mate->publicInfo);
    }
    // Highest level first; equal levels keep their friend-list order.
    std::stable_sort(players.begin(), players.end(), [](auto* a, auto* b) { return a->level > b->level; });
    candidates.clear();
    for (const entities::PlayerPublicInfo* player : players) candidates.push_back(player->uid);
    pageSwitch->setMaxPage(pagesFor(candidates.size()));
    onMercenaryUpdate();
}

void ItemsPanel::onMercenaryUpdate() { onPageSwitch(pageSwitch->getCurrentPage()); }

void ItemsPanel::onPageSwitch(unsigned page) {
    // Pages count from 1 and 0 is taken as 1; page 2 covers candidates 9 to 17.
    const size_t first = SlotCollection::kSlotCount * (std::max(page, 1u) - 1);
    for (unsigned i = 0; i < SlotCollection::kSlotCount; ++i) {
        ItemSlot* slot = slots->findSlot(i);
        const entities::PlayerPublicInfo* player =
            first + i < candidates.size() ? ItemSlot::findPlayer(candidates[first + i]) : nullptr;
        // Every cell is rewritten, so places past the last candidate do not keep the previous
        // page's player.
        if (player) slot->displayItem(*player);
        else slot->displayEmpty();
    }
}

ItemSlot* ItemsPanel::findSlot(unsigned index) const { return slots->findSlot(index); }

ItemSlot* ItemsPanel::findSlotByTouch(engine::Touch* touch) const { return slots->findSlotByTouch(touch); }

}  // namespace ui::army::mercenary
