/*
 * Declares a table row that shows a member's place, name and amount, can be refilled for another
 * member and changes its background when highlighted.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui::guild {

// A row of the donation ranking: place, nickname and the amount given.
class DonateCell : public engine::TableCell {
public:
    static DonateCell* create(std::uint16_t index, const std::string& name, std::uint32_t value, std::uint32_t uid);
    bool initWithRow(std::uint16_t index, const std::string& name, std::uint32_t value, std::uint32_t uid);
    // Call it only on a cell that initWithRow has set up, because the labels are null before that.
    void updateCell(std::uint16_t index, const std::string& name, std::uint32_t value, std::uint32_t uid);
    void selectCell();
    void unSelectCell();

    std::uint32_t getUid() const { return uid; }
    std::uint32_t getValue() const { return value; }
    engine::Label* getPlaceLabel() const { return placeLabel; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getValueLabel() const { return valueLabel; }

private:
    void setBackground(const char* frame);

    std::uint16_t index = 0;
    std::string name;
    std::uint32_t value = 0;
    // Kept for getUid and not shown in the row.
    std::uint32_t uid = 0;
    // Replaced on every highlight change, so a copy of this pointer goes stale after selectCell or
    // unSelectCell.
    engine::Sprite* background = nullptr;
    engine::Label* placeLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* valueLabel = nullptr;
};

}  // namespace ui::guild
