/*
 * Declares a layer that is data source and delegate of its own table. The position in the menu is
 * held in depth, group and category, and cells is derived from them, so a change of position needs
 * a recount and a reload. The choice of a product goes out through the callback, while
 * cellTouchedEvent reports touches at every level.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "shared/function.h"

namespace engine {
class Label;
class TableView;
}  // namespace engine

namespace entities {
struct MakeRuleTpl;
}

namespace ui {
class Button;
class ScrollBar;
}  // namespace ui

namespace ui::workshop {

// The make menu: groups, the chosen group's categories, the chosen category's rules, each row
// with how often it can be made. The cell count never passes the labels, groups or rules there are.
class ProductMenuList : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    using ProductCallback = shared::function<void(unsigned int)>;
    static constexpr int GroupCount = 4;

    static ProductMenuList* create(const ProductCallback& callback);
    bool initWithCallback(const ProductCallback& callback);
    void onEnter() override;
    void onExit() override;

    void setSelectMenu(signed char group);
    // Without reset, cells keeps its value and the rows alone are rebuilt.
    void refresh(bool reset);
    void onBack(engine::Object* sender);
    void onBagUpdate();

    unsigned cellCount(engine::TableView* table) override;
    engine::Size cellSizeAt(engine::TableView* table, unsigned index) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void cellHighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellUnhighlight(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    shared::Event<void()> cellTouchedEvent;

    int getDepth() const { return depth; }
    int getGroup() const { return group; }
    int getCategory() const { return category; }
    int getCellCount() const { return cells; }
    engine::Label* getTitle() const { return title; }
    Button* getBackButton() const { return backButton; }
    engine::TableView* getTableView() const { return tableView; }

private:
    std::vector<std::string> labels() const;
    void updateItemsCount();
    void showLevel();

    shared::AutoObserver autoObserver;
    // Rules of the chosen category, filled when its row is touched; the list holds plain pointers
    // and does not delete them.
    std::vector<const entities::MakeRuleTpl*> rules;
    ProductCallback productCallback;
    int depth = 0;
    // Is -1 while the groups are shown, otherwise 0 to 3.
    int group = -1;
    // Is -1 until a category is entered, and again after going back.
    int category = -1;
    // Never negative, so cellCount can cast it to unsigned.
    int cells = 0;
    // 0 until a product is touched, and after a reset.
    std::uint32_t selectedProduct = 0;
    engine::Label* title = nullptr;
    Button* backButton = nullptr;
    engine::TableView* tableView = nullptr;
    ScrollBar* scrollBar = nullptr;
    bool touchRegistered = false;
    // Stays set once attached, unlike touchRegistered, which onExit clears.
    bool bagAttached = false;
};

}  // namespace ui::workshop
