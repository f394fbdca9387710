/*
 * Declares the members tab as a scrolling table with a button row, an approval badge and a leave
 * dialog. The table view and its scroll bar come from the base class, while this class supplies
 * the cells and reacts to guild events.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"
#include "ui/ScrollingTable.h"
#include "ui/TipBoxState.h"

namespace scene::main {
class NoticeTip;
}

namespace ui {
class CheckBox;
class LayoutBox;
class Scale9Button;
}  // namespace ui

namespace ui::guild {

// The members tab: the member table and, by the player's duty, the administration, chronicle
// and leave buttons.
class GuildMember : public ScrollingTable<engine::Layer> {
public:
    // The values are array indexes and button tags as well, so they must run from 0 without gaps.
    // kButtons stays last because it gives the array size.
    enum ButtonKind : unsigned { kStory, kApproval, kRename, kTransfer, kMail, kLeave, kButtons };

    static GuildMember* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void cellHighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellUnhighlight(engine::TableView* table, engine::TableCell* cell) override;

    void onRefresh();
    void onVerifyCount();
    void onDuty(std::uint8_t result);
    void onFire(std::uint8_t result);
    void onFriendsUpdate(std::uint8_t result);
    void onMenuClick(engine::Object* sender);

    Scale9Button* getButton(ButtonKind kind) const { return buttons[kind]; }
    scene::main::NoticeTip* getBadge() const { return badge; }
    // Null except while a leave question is open.
    CheckBox* getLeaveCheckBox() const;

private:
    void addHeader();
    void askLeave();
    void onLeaveAnswer(TipBoxState state);
    // Reloads the rows and keeps the scroll position, for changes that don't alter which buttons
    // are shown.
    void reloadKeepingPlace();

    LayoutBox* buttonBox = nullptr;
    Scale9Button* buttons[kButtons] = {};
    scene::main::NoticeTip* badge = nullptr;
    // Holds the check box from askLeave until onLeaveAnswer.
    shared::Retainer leaveCheckBox;
    // Covers the data events and ends with each exit.
    std::unique_ptr<shared::AutoObserver> enterObserver;
    // Covers the leave box's answer and lasts as long as the object.
    shared::AutoObserver observer;
};

}  // namespace ui::guild
