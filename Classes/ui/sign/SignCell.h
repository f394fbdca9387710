/*
 * Declares a table row that is built once without a day and then refilled through setCellData each
 * time the table reuses it.
 */
#pragma once

#include <cstdint>

#include "engine/TableCell.h"

namespace engine {
class CharMapLabel;
class Object;
class Sprite;
}  // namespace engine
namespace ui {
class Scale9Button;
}

namespace ui::sign {

// One day of the sign-in week: its number, its rewards and its state (taken, to sign, waiting).
class SignCell : public engine::TableCell {
public:
    // Marks the reward slots for removal on the next refill, so no other direct child may carry
    // this tag.
    static constexpr int kSlotTag = 100;

    static SignCell* create();
    ~SignCell() override;

    bool init() override;
    // Called from init; an override must set the node pointers below, because setCellData uses
    // them without null checks.
    virtual void layout();

    // Days count from 1, so the table's row 0 passes 1.
    void setCellData(std::uint8_t day);
    void clickGetReward(engine::Object* sender);
    void clickIcon(engine::Object* sender);

    engine::CharMapLabel* getDayLabel() const { return dayLabel; }
    engine::Sprite* getGlow() const { return glow; }
    engine::Sprite* getTakenMark() const { return takenMark; }
    Scale9Button* getSignButton() const { return signButton; }

private:
    void addRewardSlots(std::uint8_t day);
    void showState(std::uint8_t day);

    engine::CharMapLabel* dayLabel = nullptr;
    engine::Sprite* glow = nullptr;
    engine::Sprite* holder = nullptr;
    engine::Sprite* takenMark = nullptr;
    Scale9Button* signButton = nullptr;
};

}  // namespace ui::sign
