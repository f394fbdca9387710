/*
 * Declares the list panel that supplies rows to its own table and receives its touches. The owner
 * should set the select handler before calling refreshListForQuestNo, since a refresh already
 * chooses the first row and reports it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "entities/Enums.h"
#include "shared/function.h"

namespace engine {
class Sprite;
class TableView;
}  // namespace engine

namespace entities {
struct QuestInfo;
}

namespace ui::quest {

// The names of one tab's quests; choosing one hands its quest id to the select handler.
class QuestTitleListPanel : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static QuestTitleListPanel* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void refreshListForQuestNo(int tab);
    void setSelectQuestHander(shared::function<void(unsigned int)> handler) { selectHandler = std::move(handler); }
    entities::QuestType getQuestType() const;
    // Also called by a refresh, without a touch; the cell must be a QuestNameCell, as it is cast
    // without a check.
    void onClick(engine::TableCell* cell);

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    engine::TableView* getTableView() const { return tableView; }
    engine::Sprite* getHighlight() const { return highlight; }
    int getSelectedRow() const { return selectedRow; }

private:
    std::vector<const entities::QuestInfo*> rows() const;

    engine::TableView* tableView = nullptr;
    engine::Sprite* highlight = nullptr;
    // Decides, through getQuestType, which quests the rows come from.
    int tab = 0;
    // Keeps its value through a refresh until the next onClick, so it is compared with the current
    // row count before use.
    int selectedRow = 0;
    shared::function<void(unsigned int)> selectHandler;
    // False from a refresh until its first onClick, which therefore makes no sound.
    bool touchedBefore = false;
};

}  // namespace ui::quest
