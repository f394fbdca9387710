#pragma once

#include <vector>

#include "engine/Node.h"
#include "shared/function.h"

namespace engine {
class Menu;
class SpriteFrame;
}  // namespace engine

namespace ui {

class TabItem;

// A row of tabs made from one comma-separated text; the handler may refuse a switch, and nodes
// bound to a tab show only while it is selected.
class Tabs : public engine::Node {
public:
    using SwitchHandler = shared::function<bool(int)>;

    static Tabs* create(engine::SpriteFrame* normal, engine::SpriteFrame* selected, const char* titles,
                        const SwitchHandler& handler, int selectedIndex);
    ~Tabs() override;

    virtual bool initWithTabStrs(engine::SpriteFrame* normal, engine::SpriteFrame* selected, const char* titles,
                                 const SwitchHandler& handler, int selectedIndex);

    // Exactly as a click on that tab.
    void setSelectTab(unsigned index);
    // The tab button at the index, null out of range.
    TabItem* getTabByIndex(unsigned index) const { return index < tabItems.size() ? tabItems[index] : nullptr; }
    void setTabVisible(unsigned index, bool visible);
    // Visibility is not touched until the next switch.
    void associateToTab(engine::Node* node, unsigned index);

    int getSelectedIndex() const { return selectedIndex; }
    engine::Menu* getMenu() const { return menu; }
    const std::vector<TabItem*>& getTabItems() const { return tabItems; }

    void onMenuItemClick(engine::Object* sender);

private:
    void buildMenu(const std::vector<TabItem*>& items);
    bool isInMenu(const engine::Object* sender) const;

    engine::Menu* menu = nullptr;
    std::vector<TabItem*> tabItems;
    int selectedIndex = 0;
    SwitchHandler switchHandler;
    std::vector<engine::Node*> tabNodes;
};

}  // namespace ui
