#pragma once

#include <cstdint>
#include <memory>

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"

namespace engine {
class TableView;
}
namespace entities {
struct GuildItem;
}

namespace ui::guild {

// The table of the guild list: the ranking (mode 0), invitations and applications (1) or search
// results (2).
class GuildListTable : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr std::uint8_t kModeRanking = 0;
    static constexpr std::uint8_t kModeInvitations = 1;
    static constexpr std::uint8_t kModeSearch = 2;

    static GuildListTable* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Reloads in that mode, keeping the scroll position.
    void refresh(std::uint8_t listMode);
    void searchRefresh();
    void cancelApply(std::uint32_t guildId, std::uint8_t result);

    // The row of that index in the list of that mode; null outside it.
    static const entities::GuildItem* rowAt(std::uint8_t listMode, unsigned index);
    static unsigned rowCount(std::uint8_t listMode);

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void cellHighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellUnhighlight(engine::TableView* table, engine::TableCell* cell) override;

    std::uint8_t getMode() const { return mode; }
    engine::TableView* getTableView() const { return tableView; }

private:
    engine::TableView* tableView = nullptr;
    std::uint8_t mode = kModeRanking;
    // Made on entry and ended on exit.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
