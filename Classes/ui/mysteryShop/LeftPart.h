/*
 * Declares the left side of the shop, a node that is also the delegate of its own scroll view, so
 * that scrolling the feed can move the scroll bar. Rare items and feed lines are kept as plain
 * pointers beside the node tree.
 */
#pragma once

#include <array>
#include <deque>

#include "dal/MysteryShop.h"
#include "engine/Node.h"
#include "engine/ScrollViewDelegate.h"
#include "shared/AutoObserver.h"

namespace engine {
class ScrollView;
}

namespace entities {
class ItemTpl;
struct LuckyPlayerInfo;
}  // namespace entities

namespace ui {
class ScrollBar;
namespace bag {
class ItemSlot;
}
}  // namespace ui

namespace ui::mysteryShop {

class RichText;

// The shop's rare items and the feed of players who bought one.
class LeftPart : public engine::Node, public engine::ScrollViewDelegate {
public:
    static constexpr std::size_t kRareSlots = 8;

    static LeftPart* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // A null info, or one whose item has no template, adds no line.
    void handleLuckyInfoFresh(dal::LuckPlayerInfoFreshType type, entities::LuckyPlayerInfo* info);
    void onRareClick(engine::Object* sender);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    const std::deque<RichText*>& getMessages() const { return messages; }
    const std::array<bag::ItemSlot*, kRareSlots>& getRareSlots() const { return rareSlots; }

private:
    void setRareItems();
    void layoutFeed();

    std::array<bag::ItemSlot*, kRareSlots> rareSlots{};
    // Runs parallel to rareSlots: entry i is the item shown in slot i, or null if that slot is
    // empty.
    std::array<const entities::ItemTpl*, kRareSlots> rareItems{};
    engine::ScrollView* feedView = nullptr;
    engine::Node* feed = nullptr;
    // Oldest line first. The lines are children of feed, and the queue only records their order
    // for layout and reuse.
    std::deque<RichText*> messages;
    // Stays null if the bar could not be created, so each use tests it.
    ScrollBar* scrollBar = nullptr;
};

}  // namespace ui::mysteryShop
