/*
 * Declares the window of pending applications, which supplies its own table with rows and listens
 * to two guild events: one for a changed list, one for the result of an answer.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/ScrollingTable.h"

namespace ui::guild {

// The pending applications to the guild, each agreed or ignored.
class ApprovalWindow : public ScrollingTable<BaseWindow> {
public:
    static ApprovalWindow* open();
    static ApprovalWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void cellHighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellUnhighlight(engine::TableView* table, engine::TableCell* cell) override;

    void onVerity();
    // Takes the service's result code, where 0 is success.
    void onVerityOperate(std::uint8_t result);

private:
    // Exists from onEnter to onExit; both event subscriptions are bound to it.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
