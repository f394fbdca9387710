#pragma once

#include <cstdint>
#include <memory>

#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class TableView;
}
namespace ui {
class ScrollBar;
}

namespace ui::guild {

// The pending applications to the guild, each agreed or ignored.
class ApprovalWindow : public BaseWindow, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static ApprovalWindow* open();
    static ApprovalWindow* create();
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

    void onVerity();
    void onVerityOperate(std::uint8_t result);
    engine::TableView* getTableView() const { return tableView; }

private:
    engine::TableView* tableView = nullptr;
    ScrollBar* scrollBar = nullptr;
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
