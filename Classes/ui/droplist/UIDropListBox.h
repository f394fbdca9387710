#pragma once

#include <vector>

#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "entities/DropItem.h"
#include "shared/function.h"
#include "ui/BaseWindow.h"
#include "ui/droplist/DropListBoxType.h"

namespace engine {
class TableView;
}

namespace ui {
class Button;
}

namespace ui::droplist {

// The modal reward list of boxes, maze floors and chapters: the rewards meant for the character's
// profession and one button that runs the callback first and then closes the box.
class UIDropListBox : public BaseWindow, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float RowWidth = 275;
    static constexpr float RowHeight = 95;

    // The box takes the callable out of a given callback; a null one closes without more.
    static void open(const std::vector<entities::DropItem>& items, shared::function<void()>* callback,
                     DropListBoxType type);
    ~UIDropListBox() override;
    void onEnter() override;
    void onExit() override;
    virtual bool initWithDropItems(const std::vector<entities::DropItem>& items, shared::function<void()>* callback,
                                   DropListBoxType type);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    engine::Size cellSizeAt(engine::TableView* table, unsigned index) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    void cellHighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellUnhighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    void onMenuClick(engine::Object* sender);

    const std::vector<entities::DropItem>& getItems() const { return items; }
    Button* getButton() const { return button; }
    engine::TableView* getTable() const { return table; }
    DropListBoxType getType() const { return type; }

private:
    std::vector<entities::DropItem> items;
    DropListBoxType type = DROP_LIST_PICKUP;
    Button* button = nullptr;
    engine::TableView* table = nullptr;
    shared::function<void()> callback;
};

}  // namespace ui::droplist
