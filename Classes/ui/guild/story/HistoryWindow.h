#pragma once

#include <memory>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/ScrollingTable.h"

namespace ui::guild::story {

// The player's own fights in the guild battle, won or lost, newest as the server lists them.
class HistoryWindow : public ScrollingTable<BaseWindow> {
public:
    static HistoryWindow* open();
    static HistoryWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    unsigned cellCount(engine::TableView* table) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    void onStory();

private:
    bool touchRegistered = false;
    // Made on entry and ended on exit, so a re-entry attaches its handler once.
    std::unique_ptr<shared::AutoObserver> observer;
};

}  // namespace ui::guild::story
