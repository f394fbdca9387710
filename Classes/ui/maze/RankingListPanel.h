#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "entities/MazeType.h"
#include "shared/AutoObserver.h"

namespace engine {
class TableView;
}

namespace ui {
class ScrollBar;
}

namespace ui::maze {

// The ranking table of one maze kind, reloaded by the maze service's ranking event of that kind.
class RankingListPanel : public engine::Layer,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
public:
    static RankingListPanel* createWithMazeType(entities::MazeType type);
    // Rows run to the highest place held, so a skipped place shows as an empty row.
    static std::uint16_t rowCount(entities::MazeType type);

    using engine::Layer::init;
    virtual bool initWithMazeType(entities::MazeType type);
    void onEnter() override;
    void onExit() override;
    void refreshList(entities::MazeType type);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;

    engine::TableView* getTableView() const { return tableView; }

private:
    entities::MazeType mazeType = entities::MAZE_TYPE_1;
    engine::TableView* tableView = nullptr;
    ScrollBar* scrollBar = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::maze
