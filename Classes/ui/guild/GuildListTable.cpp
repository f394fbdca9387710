/*
 * Shows the guild rows of one of three lists held by the data layer, drawn through reusable cells.
 * The table keeps no rows of its own: a mode number picks the list, and both the row count and the
 * cell contents are read from it when the table view asks, so changed data shows up after a
 * reload. Guild events are followed from entering the scene to leaving it, and touching a row
 * opens the detail window for that guild in the current mode.
 */
#include "ui/guild/GuildListTable.h"

#include "GameUtils.h"
#include "dal/Guild.h"
#include "dal/Range.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "ui/FrameSprite.h"
#include "ui/guild/DetailWindow.h"
#include "ui/guild/GuildItemCell.h"

namespace ui::guild {

namespace {

// The view is exactly five rows high: 5 * 69 = 345.
const engine::Size kViewSize(856, 345);
const engine::Size kRowSize(856, 69);
constexpr int kTouchPriority = -128;

// Finds the list behind a mode. The ranking needs only gRange, so it works without gGuild, while
// the other two need gGuild. Null means a missing data object or an unknown mode, and rowAt and
// rowCount treat it as an empty list. The data layer keeps owning the vector, so the pointer is
// for immediate use.
const std::vector<std::unique_ptr<entities::GuildItem>>* listOf(std::uint8_t mode) {
    if (mode == GuildListTable::kModeRanking) return dal::gRange ? &dal::gRange->getRangeGuildItems() : nullptr;
    if (!dal::gGuild) return nullptr;
    if (mode == GuildListTable::kModeInvitations) return &dal::gGuild->invitations;
    if (mode == GuildListTable::kModeSearch) return &dal::gGuild->searchResults;
    return nullptr;
}

}  // namespace

GuildListTable* GuildListTable::create() { return engine::createAutoreleased<GuildListTable>(); }

bool GuildListTable::init() {
    if (!engine::Layer::init()) return false;
    addChild(FrameSprite::create("ui/guild/guild_table_bg.png"));
    engine::Sprite* header = FrameSprite::create("ui/guild/table_title_bg.png");
    header->setPositionY(kViewSize.height / 2 + 20);
    addChild(header);
    const char* columns[] = {"guild.name", "guild.chairman", "guild.level", "guild.people", "guild.build", "guild.state"};
    for (unsigned i = 0; i < std::size(columns); ++i) {
        engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(columns[i]), "HelveticaNeue", 18);
        // Columns stand 140 apart starting at -360, which puts the sixth at -360 + 140 * 5 = 340.
        label->setPosition(-360 + 140 * static_cast<float>(i), kViewSize.height / 2 + 20);
        addChild(label);
    }
    tableView = engine::TableView::create(this, kViewSize);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setDelegate(this);
    // Touches come through the handler that onEnter registers for the table and onExit removes.
    tableView->setTouchEnabled(false);
    tableView->setPosition(-kViewSize.width / 2, -kViewSize.height / 2);
    addChild(tableView);
    return true;
}

void GuildListTable::onEnter() {
    engine::Layer::onEnter();
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::gGuild) {
        dal::gGuild->guildSearchEvent.attach(shared::bind_observer(&GuildListTable::searchRefresh, this, *enterObserver));
        dal::gGuild->guildCancelApplyEvent.attach(shared::bind_observer(&GuildListTable::cancelApply, this, *enterObserver));
    }
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(tableView, kTouchPriority, false);
}

void GuildListTable::onExit() {
    enterObserver.reset();
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(tableView);
    engine::Layer::onExit();
}

void GuildListTable::refresh(std::uint8_t listMode) {
    mode = listMode;
    GameUtils::scrollPanelReloadDataWithPrePos(tableView, true);
}

void GuildListTable::searchRefresh() {
    // The window sets only its own mode when it sends a search, so the old list stays on view
    // until this event switches the table. Unlike refresh, the reload doesn't ask for the previous
    // scroll position.
    mode = kModeSearch;
    tableView->reloadData();
}

void GuildListTable::cancelApply(std::uint32_t, std::uint8_t) { GameUtils::scrollPanelReloadDataWithPrePos(tableView, true); }

const entities::GuildItem* GuildListTable::rowAt(std::uint8_t listMode, unsigned index) {
    const auto* rows = listOf(listMode);
    return rows && index < rows->size() ? (*rows)[index].get() : nullptr;
}

unsigned GuildListTable::rowCount(std::uint8_t listMode) {
    const auto* rows = listOf(listMode);
    return rows ? static_cast<unsigned>(rows->size()) : 0;
}

unsigned GuildListTable::cellCount(engine::TableView*) { return rowCount(mode); }

engine::Size GuildListTable::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* GuildListTable::cellAt(engine::TableView* table, unsigned index) {
    const entities::GuildItem* row = rowAt(mode, index);
    if (auto* cell = static_cast<GuildItemCell*>(table->dequeueCell())) {
        // A reused cell still holds another row's data, so it is refilled for this row and mode
        // before it is returned.
        cell->updateCell(row, mode);
        return cell;
    }
    return GuildItemCell::create(row, mode);
}

void GuildListTable::cellTouched(engine::TableView*, engine::TableCell* cell) {
    DetailWindow::open(static_cast<GuildItemCell*>(cell)->getGuildId(), mode);
}

void GuildListTable::cellHighlight(engine::TableView*, engine::TableCell* cell) {
    static_cast<GuildItemCell*>(cell)->selectCell();
}

void GuildListTable::cellUnhighlight(engine::TableView*, engine::TableCell* cell) {
    static_cast<GuildItemCell*>(cell)->unSelectCell();
}

}  // namespace ui::guild
