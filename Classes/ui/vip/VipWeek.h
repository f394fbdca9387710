/*
 * Declares a window with two rows of gift cells, a date and a take button. The cells are made once
 * in init and reused: onRefesh empties and refills them, so the pointers in both rows stay the
 * same from then on.
 */
#pragma once

#include <array>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class CharMapLabel;
class Label;
class Object;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::vip {

class WeekItem;

// The weekly VIP gift: this level's gift, the next level's, and the take button.
class VipWeek : public BaseWindow {
public:
    // Cells in each row; a level's rewards past the fifth are not shown.
    static constexpr int kCells = 5;

    static VipWeek* open();
    static VipWeek* create();

    bool init() override;
    void onRefesh();
    void onMenuClick(engine::Object* sender);

    Button* getTakeButton() const { return takeButton; }
    engine::Label* getDateLabel() const { return dateLabel; }
    const std::array<WeekItem*, kCells>& getCurrentRow() const { return currentRow; }
    const std::array<WeekItem*, kCells>& getNextRow() const { return nextRow; }
    engine::Node* getMaxCover() const { return maxCover; }

private:
    engine::CharMapLabel* levelDigits(float y);
    void layoutRow(std::array<WeekItem*, kCells>& row, float y);
    void showMaxCover();

    Button* takeButton = nullptr;
    engine::Label* dateLabel = nullptr;
    engine::CharMapLabel* currentLevel = nullptr;
    engine::CharMapLabel* nextLevel = nullptr;
    std::array<WeekItem*, kCells> currentRow{};
    std::array<WeekItem*, kCells> nextRow{};
    // Null until the top level is first shown; showMaxCover tests it to add the cover once.
    engine::Node* maxCover = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::vip
