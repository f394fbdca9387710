/*
 * Draws one row of the donation ranking and lets the table refill it for another member. create
 * builds the labels once, and later changes go through updateCell, while highlighting swaps the
 * background sprite behind the labels.
 */
#include "ui/guild/donate/DonateCell.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"

namespace ui::guild {

namespace {

const engine::Size kRowSize(455, 56);
const engine::Rgb kRowColour{200, 166, 130};

engine::Label* rowLabel(engine::Node* row, float x) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue", 18);
    label->setColor(kRowColour);
    label->setPosition(x, kRowSize.height / 2);
    row->addChild(label);
    return label;
}

}  // namespace

// Returns an autoreleased cell, or null when init fails, so a caller that keeps it must retain it
// or add it to a parent.
DonateCell* DonateCell::create(std::uint16_t index, const std::string& name, std::uint32_t value, std::uint32_t uid) {
    auto* cell = new DonateCell();
    if (!cell->initWithRow(index, name, value, uid)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool DonateCell::initWithRow(std::uint16_t row, const std::string& nickname, std::uint32_t amount, std::uint32_t member) {
    if (!engine::TableCell::init()) return false;
    setContentSize(kRowSize);
    setBackground("ui/guild/donate_cell_bg.png");
    placeLabel = rowLabel(this, 50);
    nameLabel = rowLabel(this, 205);
    valueLabel = rowLabel(this, 370);
    // Needs the three labels made just above, since updateCell writes to them without a null test.
    updateCell(row, nickname, amount, member);
    return true;
}

void DonateCell::updateCell(std::uint16_t row, const std::string& nickname, std::uint32_t amount, std::uint32_t member) {
    index = row;
    name = nickname;
    value = amount;
    uid = member;
    // Places are shown from 1: index 0 reads "1".
    placeLabel->setText(std::to_string(static_cast<unsigned>(index) + 1));
    nameLabel->setText(name);
    valueLabel->setText(std::to_string(value));
}

void DonateCell::setBackground(const char* frame) {
    engine::Sprite* made = FrameSprite::create(frame);
    made->setAnchorPoint(engine::Point(0, 0));
    made->setPositionX(made->getContentSize().width / 2);
    // Null on the first call, from initWithRow; later calls remove the previous sprite so
    // backgrounds don't pile up.
    if (background) removeChild(background, true);
    background = made;
    // The negative order keeps the new sprite behind the labels, although it is added after them.
    addChild(background, -1);
}

void DonateCell::selectCell() { setBackground("ui/guild/donate_cell_bg_select.png"); }

void DonateCell::unSelectCell() { setBackground("ui/guild/donate_cell_bg.png"); }

}  // namespace ui::guild
