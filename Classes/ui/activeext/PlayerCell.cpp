/*
 * Draws one ranking row from dal::gRivalry->rows and can be refilled for another index, so the
 * table can recycle it. The background and four text labels are made once, while the badge or
 * place number is replaced on each update.
 */
#include "ui/activeext/PlayerCell.h"

#include <string>

#include "dal/Rivalry.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "shared/MachTimer.h"
#include "ui/DigitLabel.h"

namespace ui::activeext {

namespace {

constexpr engine::Rgb kTextColour{200, 166, 130};
constexpr unsigned kBadges = 3;
constexpr const char* kBackground = "ui/range/cell_bg.png";
constexpr engine::Rgb kPressedTint{170, 170, 170};

engine::Label* rowLabel(engine::Node* parent, float x, float y) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue", 18);
    label->setColor(kTextColour);
    label->setPosition(engine::Point(x, y));
    parent->addChild(label);
    return label;
}

}  // namespace

PlayerCell* PlayerCell::create(unsigned index) {
    auto* cell = new PlayerCell();
    if (!cell->initWithCell(index)) {
        delete cell;
        return nullptr;
    }
    return engine::autoreleased(cell);
}

bool PlayerCell::initWithCell(unsigned index) {
    if (!engine::TableCell::init()) return false;
    background = engine::Sprite::create(kBackground);
    if (!background) background = engine::Sprite::create();
    // Anchored at its bottom centre, so the row's x offsets count from the middle of the picture;
    // onEnter makes up for the shift.
    background->setAnchorPoint(engine::Point(0.5f, 0));
    addChild(background);
    const float middle = background->getContentSize().height / 2;
    nickname = rowLabel(this, -110, middle);
    profession = rowLabel(this, 15, middle);
    wave = rowLabel(this, 95, middle);
    time = rowLabel(this, 180, middle);
    updataCell(index);
    return true;
}

void PlayerCell::updataCell(unsigned index) {
    showRank(index);
    const auto& rows = dal::gRivalry->rows;
    // With no such row, the rank changes but the texts and uid stay as they were.
    if (index >= rows.size()) return;
    const dal::Rivalry::RankRow& row = *rows[index];
    uid = row.uid;
    nickname->setText(row.nickname);
    profession->setText(entities::getNameFromEnum(static_cast<entities::ProfessionType>(row.profession)));
    wave->setText(std::to_string(row.wave));
    time->setText(shared::MachTimer::formatSecond(static_cast<int>(row.time)));
}

void PlayerCell::showRank(unsigned index) {
    const float middle = background->getContentSize().height / 2;
    // A recycled row can move from badge to number or back, so both go first, and the pointers are
    // cleared because removal may free the nodes.
    if (badge) badge->removeFromParent();
    if (place) place->removeFromParent();
    badge = nullptr;
    place = nullptr;
    // Indices 0 to 2 get the pictures 0ST to 2ST; index 3 gets the number 4.
    if (index < kBadges) {
        badge = engine::Sprite::create("ui/range/" + std::to_string(index) + "ST.png");
        if (!badge) return;
        badge->setPosition(engine::Point(-240, middle));
        addChild(badge);
        return;
    }
    place = DigitLabel::create(std::to_string(index + 1), "ui/chars/range_cell_number_txt.png", 21, 26, '0');
    place->setPosition(engine::Point(-240, middle));
    addChild(place);
}

void PlayerCell::onEnter() {
    engine::TableCell::onEnter();
    setAnchorPoint(engine::Point(0, 0));
    // Moves the row right by half its width so that its left edge meets the position the table
    // gave it. The shift adds to the current x, so that position must be set anew before each
    // entry.
    setPositionX(getPositionX() + background->getContentSize().width / 2);
}

void PlayerCell::setHighlighted(bool highlighted) {
    // White is the neutral tint and brings back the picture's own colours.
    background->setColor(highlighted ? kPressedTint : engine::Rgb{255, 255, 255});
}

}  // namespace ui::activeext
