#pragma once

#include <memory>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"
#include "ui/ScrollingTable.h"

namespace engine {
class CharMapLabel;
class Label;
}  // namespace engine

namespace ui {
class LayoutBox;
}  // namespace ui

namespace ui::guild {

// The six guild skills: the next level of each on offer, and the levels already learned.
class SpellWindow : public ScrollingTable<BigWindow> {
public:
    static SpellWindow* create();
    // Null while the guild resources are still to be downloaded.
    static SpellWindow* open();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void closeWindow(bool playSound) override;

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    void onRefresh();
    // Leaves for the donation window, without reopening the guild home.
    void donateWindow();

    LayoutBox* getOffers() const { return offers; }
    engine::Label* getContributionLabel() const { return contributionLabel; }
    engine::CharMapLabel* getLevelDigits() const { return levelDigits; }

private:
    engine::CharMapLabel* levelDigits = nullptr;
    engine::Label* contributionLabel = nullptr;
    LayoutBox* offers = nullptr;
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
