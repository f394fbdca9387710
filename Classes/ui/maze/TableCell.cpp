/*
 * Builds one ranking row from a background and three labels, and lets its values be replaced
 * later. creatWithContent makes the cell, initWithContent creates the nodes, and setCellData
 * writes the texts, so it can also give an existing cell new values.
 */
#include "ui/maze/TableCell.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"

namespace ui::maze {

namespace {

constexpr std::uint16_t kGreenPlaces = 3;

}  // namespace

TableCell* TableCell::creatWithContent(std::uint16_t rank, const std::string& name, std::uint16_t step) {
    auto* cell = new TableCell();
    if (!cell->initWithContent(rank, name, step)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool TableCell::initWithContent(std::uint16_t rank, const std::string& name, std::uint16_t step) {
    if (!engine::TableCell::init()) return false;
    engine::Sprite* row = FrameSprite::create("ui/common/rank_item_bg.png");
    const engine::Size& size = row->getContentSize();
    row->setPosition(size.width / 2, size.height / 2);
    addChild(row);
    // The cell takes the size of its background, and the labels are centred on that height.
    setContentSize(size);
    // Holds the addresses of the member pointers, so the loop below fills in the fields
    // themselves.
    engine::Label** labels[] = {&rankLabel, &nameLabel, &stepLabel};
    const float xs[] = {70, 240, 440};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = engine::Label::create("", "HelveticaNeue", 18);
        (*labels[i])->setPosition(xs[i], size.height / 2);
        addChild(*labels[i]);
    }
    // Must follow the loop, since setCellData uses all three labels unchecked.
    setCellData(rank, name, step);
    return true;
}

void TableCell::setCellData(std::uint16_t rank, const std::string& name, std::uint16_t step) {
    rankLabel->setText(std::to_string(rank));
    // Places 1 to 3 are green; 0 and 4 upwards are white. White is set explicitly so that a reused
    // cell loses its earlier green.
    rankLabel->setColor(rank >= 1 && rank <= kGreenPlaces ? engine::Rgb{0, 255, 0} : engine::colours::white);
    nameLabel->setText(name);
    stepLabel->setText(std::to_string(step));
}

}  // namespace ui::maze
