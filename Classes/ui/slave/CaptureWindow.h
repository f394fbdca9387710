#pragma once

#include <array>
#include <cstdint>

#include "engine/ScrollViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace ui {
class Button;
class LayoutBox;
class ScrollBar;
}  // namespace ui

namespace ui::slave {

// Picks a player to catch from the loser list (tab 0) or the enemy list (tab 1); answers the
// catch with toasts or the offer to seize a player someone else holds. Leaving it while the
// scene stays brings a new slave window.
class CaptureWindow : public BigWindow, public engine::ScrollViewDelegate {
public:
    static CaptureWindow* open();
    static CaptureWindow* create();
    // The add button's price: 2, 4, 8, then 10.
    static unsigned addPrice(unsigned bought);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onBeforeSelectTab(int index) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void onRefresh();
    void onMenuClick(engine::Object* sender);
    void onSlaveCatch();
    void onSlaveSeize(std::uint8_t result);
    void onBuyCatchTime(std::uint8_t result);

    engine::Label* getEmptyLabel() const { return emptyLabel; }
    engine::Label* getCounterLabel() const { return counterLabel; }
    Button* getAddButton() const { return addButton; }
    Button* getHelpButton() const { return helpButton; }
    engine::ScrollView* getListView() const { return listView; }
    LayoutBox* getGrid() const { return grid; }
    std::uint8_t getCurrentTab() const { return currentTab; }

private:
    void buildCounter();
    void buildList();
    void offerSeize();
    void offerTakeOver();
    void onSeizeConfirmed(TipBoxState state);
    void onBuyConfirmed(TipBoxState state);
    std::string targetName(std::uint32_t uid) const;

    engine::Label* emptyLabel = nullptr;
    engine::Label* counterLabel = nullptr;
    Button* addButton = nullptr;
    Button* helpButton = nullptr;
    engine::ScrollView* listView = nullptr;
    ScrollBar* scrollBar = nullptr;
    LayoutBox* grid = nullptr;
    std::uint8_t currentTab = 0;
    std::array<bool, 2> requested{};
    std::uint32_t seizeFirst = 0;
    std::uint32_t seizeSecond = 0;
    bool touchRegistered = false;
    bool eventsAttached = false;
    shared::AutoObserver observer;
};

}  // namespace ui::slave
