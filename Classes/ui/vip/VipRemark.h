#pragma once

#include "engine/Node.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace engine {
class CharMapLabel;
class TableView;
}  // namespace engine

namespace ui::vip {

// The privilege table: nine VIP levels; a touched level lists what it grants.
class VipRemark : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr unsigned kLevels = 9;

    static VipRemark* create();
    // The privilege lines of a VIP level; 0 for a level without any.
    static unsigned lineCount(unsigned level);

    bool init() override;
    // Shows the level's lines in the content node.
    void showLevel(unsigned level);
    // The table takes touches only while its tab is shown.
    void setTouchRegistered(bool registered);

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    engine::TableView* getTable() const { return table; }
    engine::Node* getContent() const { return content; }
    unsigned getShownLevel() const { return shownLevel; }

private:
    engine::TableView* table = nullptr;
    engine::Node* content = nullptr;
    engine::CharMapLabel* headerLevel = nullptr;
    unsigned shownLevel = 0;
    unsigned selectedIndex = 0;
};

}  // namespace ui::vip
