#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "entities/GuildStoryRankType.h"
#include "shared/AutoObserver.h"
#include "ui/range/RankingWindow.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::guild::story {

// The guild battle: its state button (sign-up, history), the inspire button for the guild's
// leaders, and the guild, personal and all-members rankings with the own position.
class RangeWindow : public range::RankingWindow {
public:
    static constexpr std::uint16_t kSignupLevel = 33;

    static RangeWindow* open();
    static RangeWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Always with sound; back to the guild screens unless the battle is running.
    void closeWindow(bool playSound) override;

    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    unsigned cellCount(engine::TableView* table) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    void onMenuClick(engine::Object* sender);
    void onRefresh(entities::GuildStoryRankType shown);
    void onStoryState();
    void onSignup(std::uint8_t result);

    entities::GuildStoryRankType getKind() const { return kind; }
    Button* getTab(entities::GuildStoryRankType tab) const;
    Scale9Button* getStateButton() const { return stateButton; }
    Scale9Button* getInspireButton() const { return inspireButton; }
    engine::Label* getOwnPositionLabel() const { return ownPosition; }
    engine::Sprite* getOwnPositionCaption() const { return ownPlaceCaption; }
    engine::Label* getHeader(unsigned column) const { return headers[column]; }

private:
    void addTabs();
    void addRemarkAndState();
    void addOwnPosition();
    void addHeaders();
    void addInspireButton();
    void selectTab(entities::GuildStoryRankType tab);
    void showStateButtons();
    void onStateClick();

    entities::GuildStoryRankType kind = entities::GUILD_STORY_RANK_GUILD;
    std::array<Button*, 3> tabs{};
    Scale9Button* stateButton = nullptr;
    Scale9Button* inspireButton = nullptr;
    engine::Label* ownPosition = nullptr;
    // The position column's header and the kind's three column headers.
    std::array<engine::Label*, 4> headers{};
    // Made on entry and ended on exit, so a re-entry attaches its handlers once.
    std::unique_ptr<shared::AutoObserver> observer;
};

}  // namespace ui::guild::story
