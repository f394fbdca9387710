/*
 * Shows the quest names of one tab in a scrolling table and tracks which row is chosen. The panel
 * is both data source and delegate of its table: the table asks it for counts, sizes and cells,
 * and reports touches back to it. Rows are fetched anew from dal::gQuest by the current tab, so
 * the panel keeps no quest list of its own. A touch and the automatic choice after a refresh both
 * pass through onClick, which recolours the rows, calls the select handler and moves the
 * highlight.
 */
#include "ui/quest/QuestTitleListPanel.h"

#include <array>

#include "dal/Quest.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "entities/QuestInfo.h"
#include "entities/QuestTpl.h"
#include "ui/ClickSound.h"
#include "ui/SpriteLoad.h"
#include "ui/quest/QuestNameCell.h"

namespace ui::quest {

namespace {

// Used when the table is registered for touches in onEnter.
constexpr int kTouchPriority = -128;
// The quest type behind tabs 1 to 5; bounties come before VIP quests.
constexpr std::array<entities::QuestType, 5> kTabTypes{entities::QUEST_DAILY, entities::QUEST_ACTIVITY,
                                                       entities::QUEST_BOUNTY, entities::QUEST_VIP,
                                                       entities::QUEST_DAILY_ACTIVE};

}  // namespace

QuestTitleListPanel* QuestTitleListPanel::create() { return engine::createAutoreleased<QuestTitleListPanel>(); }

bool QuestTitleListPanel::init() {
    if (!engine::Layer::init()) return false;
    tableView = engine::TableView::create(this, engine::Size(300, 455));
    tableView->setDelegate(this);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setPosition(-445, -285);
    // The table's own touch handling is off because onEnter registers it with the dispatcher at
    // this panel's chosen priority.
    tableView->setTouchEnabled(false);
    addChild(tableView);
    tableView->reloadData();
    highlight = fixedSprite("ui/quest/name_bg.png");
    highlight->setVisible(false);
    highlight->setPositionX(-1);
    // The highlight is a child of the scrolling container, so it moves with the rows and can use
    // their coordinates.
    tableView->getContainer()->addChild(highlight, 0);
    return true;
}

void QuestTitleListPanel::onEnter() {
    engine::Layer::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(tableView, kTouchPriority, true);
}

// Undoes the registration made in onEnter, so the dispatcher does not keep the table once the
// panel has left the scene.
void QuestTitleListPanel::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(tableView);
    engine::Layer::onExit();
}

// Tab 3, for example, reads kTabTypes[2] and gives QUEST_BOUNTY. Tab 0 and values outside 1 to 5
// give QUEST_MAIN.
entities::QuestType QuestTitleListPanel::getQuestType() const {
    return tab >= 1 && tab <= 5 ? kTabTypes[tab - 1] : entities::QUEST_MAIN;
}

// Depends on tab, so tab must be set before the table is reloaded.
std::vector<const entities::QuestInfo*> QuestTitleListPanel::rows() const {
    return dal::gQuest->fetchQuestByType(getQuestType());
}

unsigned QuestTitleListPanel::cellCount(engine::TableView*) { return static_cast<unsigned>(rows().size()); }

engine::Size QuestTitleListPanel::tableCellSize(engine::TableView*) { return engine::Size(200, 71); }

// A dequeued cell still has the name and colour of its former row, so both are set again whether
// it is new or reused. An index past the end of the current list gets an empty name.
engine::TableCell* QuestTitleListPanel::cellAt(engine::TableView* table, unsigned index) {
    auto* cell = static_cast<QuestNameCell*>(table->dequeueCell());
    if (!cell) cell = QuestNameCell::create();
    const std::vector<const entities::QuestInfo*> quests = rows();
    cell->setQuestCellName(index < quests.size() ? quests[index]->tpl->name : "");
    cell->unSelected();
    return cell;
}

void QuestTitleListPanel::cellTouched(engine::TableView*, engine::TableCell* cell) { onClick(cell); }

void QuestTitleListPanel::onClick(engine::TableCell* cell) {
    const std::vector<const entities::QuestInfo*> quests = rows();
    // The old row is restored before the new one is coloured, because both may be the same cell;
    // the other order would leave a repeated click unselected. The old index may also exceed a
    // list that has since become shorter, and a row scrolled out of view has no cell to restore.
    if (selectedRow >= 0 && static_cast<std::size_t>(selectedRow) < quests.size()) {
        if (auto* previous = static_cast<QuestNameCell*>(tableView->visibleCellAt(static_cast<unsigned>(selectedRow))))
            previous->unSelected();
    }
    static_cast<QuestNameCell*>(cell)->selected();
    selectedRow = static_cast<int>(cell->getIndex());
    if (selectHandler && static_cast<std::size_t>(selectedRow) < quests.size())
        selectHandler(quests[static_cast<std::size_t>(selectedRow)]->tpl->questId);
    highlight->setVisible(true);
    // 35.5 is half the row height of 71. With a highlight 71 high, a cell at y 142 puts it at 142
    // + 35.5 - 35.5 = 142.
    highlight->setPositionY(cell->getPositionY() + highlight->getContentSize().height / 2 - 35.5f);
    // The first choice after a refresh is made by the panel itself and stays silent; later ones
    // click.
    if (touchedBefore) {
        playClickSound();
    } else {
        touchedBefore = true;
    }
}

// The highlight is hidden first, so an empty tab shows none. For a tab with quests, touchedBefore
// is cleared before the first row is chosen, which keeps that choice silent and still reports its
// quest id to the handler.
void QuestTitleListPanel::refreshListForQuestNo(int questTab) {
    highlight->setVisible(false);
    tab = questTab;
    tableView->reloadData();
    if (rows().empty()) return;
    touchedBefore = false;
    if (engine::TableCell* first = tableView->visibleCellAt(0)) onClick(first);
}

}  // namespace ui::quest
