#pragma once

#include <vector>

#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class TableView;
}

namespace dal {
struct ScoreAdvanceEntry;
}

namespace ui {
class ScrollBar;
}

namespace ui::scoreadvance {

// Which parts of the power score are weakest, weakest first, each leading to the window that
// improves it; it stays open under the window it opens.
class ScoreAdvanceWindow : public BaseWindow, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static ScoreAdvanceWindow* create();
    static void open();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void uiUpdate();
    void onMenuClick(engine::Object* sender);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;

    engine::TableView* getTable() const { return table; }
    const std::vector<const dal::ScoreAdvanceEntry*>& getEntries() const { return entries; }

private:
    std::vector<const dal::ScoreAdvanceEntry*> entries;
    engine::TableView* table = nullptr;
    ScrollBar* scrollBar = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::scoreadvance
