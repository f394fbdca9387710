/*
 * Declares the window that joins a guild table, a search box and mode buttons, and acts as
 * delegate of its own search box. The widget pointers are null until init has built them, and the
 * entry handlers use them without a check, so init must succeed before the window enters the
 * scene.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/EditBoxDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace engine {
class EditBox;
class Label;
}  // namespace engine

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::guild {

class GuildListTable;

// The guilds of a player without one: the ranking, his invitations and applications, searches,
// and the way to create a guild.
class GuildListWindow : public BigWindow, public engine::EditBoxDelegate {
public:
    // The level must be above this value, not equal to it, to create a guild.
    static constexpr std::uint16_t kCreateListLevel = 25;

    static GuildListWindow* open();
    static GuildListWindow* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    void closeWindow(bool playSound) override;

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    // Shared by the four buttons, which it tells apart by comparing the sender's pointer with the
    // members below.
    void onMenuClick(engine::Object* sender);
    std::uint8_t getMode() const { return mode; }
    GuildListTable* getTable() const { return table; }
    engine::EditBox* getSearchBox() const { return searchBox; }
    Scale9Button* getSearchButton() const { return searchButton; }
    Scale9Button* getAllButton() const { return allButton; }
    Scale9Button* getInvitationsButton() const { return invitationsButton; }
    Button* getCreateButton() const { return createButton; }
    engine::Label* getBadgeLabel() const { return badgeLabel; }
    engine::Label* getPlaceholder() const { return placeholder; }

private:
    void addTopRow();
    void onGuildApply(std::uint8_t result);
    void onRefresh();
    void onAngreeApply(std::uint32_t guildId);
    void onRangeGuildList();
    void showMode(std::uint8_t listMode);

    Scale9Button* allButton = nullptr;
    Scale9Button* invitationsButton = nullptr;
    Scale9Button* searchButton = nullptr;
    engine::EditBox* searchBox = nullptr;
    Button* createButton = nullptr;
    GuildListTable* table = nullptr;
    engine::Label* badgeLabel = nullptr;
    engine::Label* placeholder = nullptr;
    // The table has its own mode, which can differ from this one between sending a search and
    // getting its results.
    std::uint8_t mode = 0;
    // True while this window is counted in GuildUtils' list-or-home counter, so that the exit
    // undoes exactly one entry.
    bool holdsHomeFlag = false;
    // Replaced on each entry and reset on exit, which limits the data events to the time on
    // screen.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
