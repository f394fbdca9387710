#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "entities/GameEnums.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
class Sprite;
class TableView;
}  // namespace engine

namespace ui {
class Button;
class ScrollBar;
}  // namespace ui

namespace ui::range {

// The server's rankings: players by level and by power score, guilds by build points, with the
// player's own place and value at the bottom.
class RangeWindow : public BaseWindow, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static RangeWindow* open();
    static RangeWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void cellHighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellUnhighlight(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    // The 1-based place of the player (kinds 1 and 2) or his guild (kind 3); 0 when absent.
    static std::uint32_t ownPlace(entities::RangeType kind);

    void onMenuClick(engine::Object* sender);
    entities::RangeType getKind() const { return kind; }
    Button* getKindButton(entities::RangeType kind) const;
    engine::Label* getOwnPlaceLabel() const { return ownPlace_; }
    engine::Label* getOwnValueLabel(entities::RangeType kind) const { return ownValues[kind - 1]; }
    engine::Label* getHeaderLabel(unsigned column) const { return headers[column]; }
    engine::TableView* getTableView() const { return tableView; }

private:
    void addKindButtons();
    void addBottomLine();
    void addHeader();
    void addTable();
    void onRefresh();
    void showKind(entities::RangeType shown);
    unsigned rowCount() const;

    std::array<Button*, 3> kindButtons{};
    std::array<engine::Sprite*, 3> ownCaptions{};
    std::array<engine::Label*, 3> ownValues{};
    std::array<engine::Label*, 4> headers{};
    engine::Label* ownPlace_ = nullptr;
    engine::TableView* tableView = nullptr;
    ScrollBar* scrollBar = nullptr;
    entities::RangeType kind = entities::RANGE_LEVEL;
    // Made on entry and ended on exit: the update handler lives only while the window is shown.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::range
