/*
 * Splits a text into tabs, lays them out in a menu and shows the node bound to the selected tab.
 * Clicks and setSelectTab share one path, onMenuItemClick, where the handler can refuse before any
 * state changes. tabItems holds a tab for each title, hidden or not, while the menu holds just the
 * shown ones and is rebuilt when visibility changes. A tab's tag is its index in tabItems and
 * stays the same when others are hidden.
 */
#include "ui/Tabs.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "shared/StringUtils.h"
#include "ui/TabItem.h"

namespace ui {

namespace {
constexpr float kItemPadding = 1;
}

Tabs* Tabs::create(engine::SpriteFrame* normal, engine::SpriteFrame* selected, const char* titles,
                   const SwitchHandler& handler, int selectedIndex) {
    auto* tabs = new Tabs();
    if (!tabs->initWithTabStrs(normal, selected, titles, handler, selectedIndex)) {
        delete tabs;
        return nullptr;
    }
    tabs->autorelease();
    return tabs;
}

// Gives back the references taken in initWithTabStrs and associateToTab; slots without a node are
// null.
Tabs::~Tabs() {
    for (TabItem* item : tabItems) item->release();
    for (engine::Node* node : tabNodes) {
        if (node) node->release();
    }
}

bool Tabs::initWithTabStrs(engine::SpriteFrame* normal, engine::SpriteFrame* selected, const char* titles,
                           const SwitchHandler& handler, int index) {
    if (!engine::Node::init()) return false;
    if (!normal || !selected) {
        engine::log("tab frames missing");
        return false;
    }
    selectedIndex = index;
    switchHandler = handler;
    const std::vector<std::string> parts = shared::stringSplit(titles ? titles : "", ',');
    for (size_t i = 0; i < parts.size(); ++i) {
        TabItem* item = TabItem::create(parts[i].c_str(), engine::Sprite::createWithFrame(normal),
                                        engine::Sprite::createWithFrame(selected),
                                        engine::Sprite::createWithFrame(selected), this,
                                        static_cast<engine::MenuHandler>(&Tabs::onMenuItemClick));
        item->setTag(static_cast<int>(i));
        item->retain();
        tabItems.push_back(item);
        // The starting tab is only marked: the handler is not called, and an index outside the
        // titles leaves no tab marked.
        if (static_cast<int>(i) == index) item->setSelected(true);
    }
    buildMenu(tabItems);
    return true;
}

void Tabs::buildMenu(const std::vector<TabItem*>& items) {
    menu = engine::Menu::create();
    menu->setPosition(0, 0);
    for (TabItem* item : items) menu->addChild(item);
    menu->alignHorizontally(kItemPadding);
    addChild(menu);
    if (items.empty()) return;
    // The whole centred row.
    const TabItem* first = items.front();
    // The row is centred on the origin, so the first tab's outer edge gives half the width. Three
    // tabs 100 wide with padding 1 have centres at -101, 0 and 101, and 2 * (101 + 50) = 302.
    setContentSize(engine::Size(2 * (std::fabs(first->getPositionX()) + first->getContentSize().width / 2),
                                2 * (std::fabs(first->getPositionY()) + first->getContentSize().height / 2)));
}

// Compares pointers before onMenuItemClick casts the sender to TabItem, and so also turns away a
// hidden tab, which is not in the menu.
bool Tabs::isInMenu(const engine::Object* sender) const {
    for (const engine::Node* child : menu->getChildren()) {
        if (child == sender) return true;
    }
    return false;
}

void Tabs::onMenuItemClick(engine::Object* sender) {
    if (!isInMenu(sender)) return;
    auto* clicked = static_cast<TabItem*>(sender);
    // A refusal leaves the marked tab, selectedIndex and the bound nodes as they were.
    if (!switchHandler(clicked->getTag())) return;
    clicked->setSelected(true);
    selectedIndex = clicked->getTag();
    for (size_t i = 0; i < tabNodes.size(); ++i) {
        if (tabNodes[i]) tabNodes[i]->setVisible(static_cast<int>(i) == selectedIndex);
    }
    for (engine::Node* child : menu->getChildren()) {
        if (child != clicked) static_cast<TabItem*>(child)->setSelected(false);
    }
}

void Tabs::setSelectTab(unsigned index) {
    if (index < tabItems.size()) onMenuItemClick(tabItems[index]);
}

// Rebuilds the menu so the shown tabs close up, in their original order. An index out of range is
// ignored.
void Tabs::setTabVisible(unsigned index, bool visible) {
    if (index >= tabItems.size()) return;
    tabItems[index]->setVisible(visible);
    for (TabItem* item : tabItems) {
        // Tabs are detached without cleanup before the old menu goes with cleanup, so they can be
        // used again; the references held by tabItems keep them alive meanwhile.
        if (item->getParent() == menu) menu->removeChild(item, false);
    }
    removeChild(menu, true);
    std::vector<TabItem*> shown;
    for (TabItem* item : tabItems) {
        if (item->isVisible()) shown.push_back(item);
    }
    buildMenu(shown);
    // Hiding the selected tab moves on to the first shown one as a click would, so the handler is
    // asked here too. With no tab left, nothing is switched.
    if (!visible && static_cast<int>(index) == selectedIndex && !shown.empty()) onMenuItemClick(shown.front());
}

void Tabs::associateToTab(engine::Node* node, unsigned index) {
    // Binding index 3 on an empty list grows it to 4 slots, the first three null. A null node
    // clears a binding.
    if (tabNodes.size() < index + 1) tabNodes.resize(index + 1, nullptr);
    // Retaining before releasing keeps a node alive when it is bound again to the same tab.
    if (node) node->retain();
    if (tabNodes[index]) tabNodes[index]->release();
    tabNodes[index] = node;
}

}  // namespace ui
