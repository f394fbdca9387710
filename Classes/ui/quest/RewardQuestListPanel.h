#pragma once

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace engine {
class TableView;
}

namespace ui::quest {

// The bounty offers, one row each; only the buttons in the rows take touches.
class RewardQuestListPanel : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static RewardQuestListPanel* create();
    bool init() override;

    void refreshQuestList();

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;

    engine::TableView* getTableView() const { return tableView; }

private:
    engine::TableView* tableView = nullptr;
};

}  // namespace ui::quest
