#pragma once

#include <array>

#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
class TableView;
}  // namespace engine

namespace ui {
class LayoutBox;
class Scale9Button;
class ScrollBar;
}  // namespace ui

namespace ui::activeext {

// The long war: its ranking, the player's place, waves and time with the rewards of that place,
// the event's countdown, and the ways to inspire and to fight.
class RivalryWindow : public BaseWindow, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // The event's opening and closing times are those of this feature window.
    static constexpr int kFeatureWindow = 1;

    // Null when the resource gate opened the download window instead.
    static RivalryWindow* open();
    static RivalryWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onRefresh();
    void updateCountdown(float dt);
    void onMenuClick(engine::Object* sender);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void cellHighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellUnhighlight(engine::TableView* table, engine::TableCell* cell) override;

    engine::Label* getStateLabel() const { return stateLabel; }
    engine::Label* getCountdown() const { return countdown; }
    // Rank, waves and time.
    engine::Label* getValueLabel(int index) const { return values[index]; }
    LayoutBox* getRewardGrid() const { return rewardGrid; }
    engine::TableView* getTable() const { return table; }
    Scale9Button* getInspireButton() const { return inspireButton; }
    Scale9Button* getGoButton() const { return goButton; }

private:
    void buildHeader();
    void buildLeftColumn();
    void buildStateLine();
    void buildTable();
    void showValues();
    void showRewards();

    engine::Label* stateLabel = nullptr;
    engine::Label* countdown = nullptr;
    std::array<engine::Label*, 3> values{};
    LayoutBox* rewardGrid = nullptr;
    engine::TableView* table = nullptr;
    ScrollBar* scrollBar = nullptr;
    Scale9Button* inspireButton = nullptr;
    Scale9Button* goButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::activeext
