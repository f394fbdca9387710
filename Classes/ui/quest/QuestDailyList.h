/*
 * Declares a layer that fills a table view by acting as its data source and delegate, and passes a
 * leave request from its rows on to its owner.
 */
#pragma once

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/function.h"

namespace engine {
class TableView;
}

namespace ui {
class ScrollBar;
}

namespace ui::quest {

// The daily activities, one row each in the service's order, under their column headers.
class QuestDailyList : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // Null when init fails; otherwise autoreleased, so the caller must add it to a parent or
    // retain it to keep it.
    static QuestDailyList* create(shared::function<void()> leaveHandler);
    using engine::Layer::init;
    bool init(shared::function<void()> leaveHandler);
    void onEnter() override;
    void onExit() override;

    void onUpdate();
    void callBackFun();

    void scrollViewDidScroll(engine::ScrollView* view) override;
    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;

    engine::TableView* getTableView() const { return tableView; }

private:
    void addHeader(const char* key, float x);

    engine::TableView* tableView = nullptr;
    ScrollBar* scrollBar = nullptr;
    // Moved out by callBackFun before it runs, since the call may destroy this list.
    shared::function<void()> leave;
};

}  // namespace ui::quest
