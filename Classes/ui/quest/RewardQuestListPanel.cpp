/*
 * Shows the quest list held by dal::gQuest as a vertical table of RewardQuestCell rows. The panel
 * is the table's data source and delegate: a reload asks it for the count and then for cells, and
 * reused cells are refilled before new ones are made. No copy of the list is kept, so
 * refreshQuestList has to be called after the list changes.
 */
#include "ui/quest/RewardQuestListPanel.h"

#include "dal/Quest.h"
#include "engine/TableView.h"
#include "ui/quest/RewardQuestCell.h"

namespace ui::quest {

RewardQuestListPanel* RewardQuestListPanel::create() { return engine::createAutoreleased<RewardQuestListPanel>(); }

bool RewardQuestListPanel::init() {
    if (!engine::Layer::init()) return false;
    tableView = engine::TableView::create(this, engine::Size(890, 330));
    tableView->setDelegate(this);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setPosition(-170, 0);
    tableView->setTouchEnabled(false);
    addChild(tableView);
    tableView->reloadData();
    // Asks for the list after the first fill; the panel does not wait for the answer, its owner
    // calls refreshQuestList.
    dal::gQuest->csGetQuestList();
    return true;
}

void RewardQuestListPanel::refreshQuestList() { tableView->reloadData(); }

unsigned RewardQuestListPanel::cellCount(engine::TableView*) {
    return static_cast<unsigned>(dal::gQuest->getQuestList().size());
}

engine::Size RewardQuestListPanel::tableCellSize(engine::TableView*) { return engine::Size(200, 80); }

engine::TableCell* RewardQuestListPanel::cellAt(engine::TableView* table, unsigned index) {
    const auto offer = static_cast<std::uint8_t>(index);
    // The cast holds because this method puts only RewardQuestCell rows into the table.
    if (auto* cell = static_cast<RewardQuestCell*>(table->dequeueCell())) {
        cell->setCellData(offer);
        return cell;
    }
    return RewardQuestCell::createWithRewardQuestListIndex(offer);
}

}  // namespace ui::quest
