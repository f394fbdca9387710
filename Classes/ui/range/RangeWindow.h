#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "entities/GameEnums.h"
#include "shared/AutoObserver.h"
#include "ui/range/RankingWindow.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}  // namespace ui

namespace ui::range {

// The server's rankings: players by level and by power score, guilds by build points, with the
// player's own place and value at the bottom.
class RangeWindow : public RankingWindow {
public:
    static RangeWindow* open();
    static RangeWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    unsigned cellCount(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    // The 1-based place of the player (kinds 1 and 2) or his guild (kind 3); 0 when absent.
    static std::uint32_t ownPlace(entities::RangeType kind);

    void onMenuClick(engine::Object* sender);
    entities::RangeType getKind() const { return kind; }
    Button* getKindButton(entities::RangeType kind) const;
    engine::Label* getOwnPlaceLabel() const { return ownPlace_; }
    engine::Label* getOwnValueLabel(entities::RangeType kind) const { return ownValues[kind - 1]; }
    engine::Label* getHeaderLabel(unsigned column) const { return headers[column]; }

private:
    void addKindButtons();
    void addBottomLine();
    void addHeader();
    void onRefresh();
    void showKind(entities::RangeType shown);
    unsigned rowCount() const;

    std::array<Button*, 3> kindButtons{};
    std::array<engine::Sprite*, 3> ownCaptions{};
    std::array<engine::Label*, 3> ownValues{};
    std::array<engine::Label*, 4> headers{};
    engine::Label* ownPlace_ = nullptr;
    entities::RangeType kind = entities::RANGE_LEVEL;
    // Made on entry and ended on exit: the update handler lives only while the window is shown.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::range
