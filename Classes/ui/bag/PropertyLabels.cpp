/*
 * Lays out and fills the thirteen property numbers and looks up rank names. A panel calls
 * addPropertyValueLabels() once, keeps the returned array and passes it to showPropertyValues() at
 * each refresh. In both arrays value n sits at index n - 1, whatever its place on screen.
 */
#include "ui/bag/PropertyLabels.h"

#include "engine/Label.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/bag/BagArt.h"

namespace ui::bag {

namespace {

// Value numbers down the left column and down the right one.
constexpr int LeftColumn[] = {6, 8, 7, 9, 10, 11, 12, 13};
constexpr int RightColumn[] = {1, 2, 3, 4, 5};
constexpr float RightX = 125;
constexpr float TopY = -7;
constexpr float RowStep = 29.5f;

}  // namespace

engine::Label* addPropertyLabel(engine::Node& panel, const engine::Point& at, float size) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue", size);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(at);
    panel.addChild(label);
    return label;
}

std::array<engine::Label*, 13> addPropertyValueLabels(engine::Node& panel, float leftX, float lastLeftX) {
    std::array<engine::Label*, 13> labels{};
    const std::size_t leftRows = std::size(LeftColumn);
    for (std::size_t row = 0; row < leftRows; ++row) {
        const float x = row + 1 == leftRows ? lastLeftX : leftX;
        // Value 8 is second in the left column, so it goes to index 7 at y = -7 - 29.5 * 1 =
        // -36.5. The two column tables together name each number from 1 to 13 once, so no entry
        // stays null.
        labels[LeftColumn[row] - 1] = addPropertyLabel(panel, {x, TopY - RowStep * row}, 16);
    }
    for (std::size_t row = 0; row < std::size(RightColumn); ++row) {
        labels[RightColumn[row] - 1] = addPropertyLabel(panel, {RightX, TopY - RowStep * row}, 16);
    }
    return labels;
}

void showPropertyValues(const std::array<engine::Label*, 13>& labels, const std::array<std::uint32_t, 13>& values) {
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setText(unsignedText(values[i]));
}

std::string rankName(std::uint16_t rankLevel) {
    const entities::RankLevelTpl* tpl = entities::gTemplate ? entities::gTemplate->findRankLevelTpl(rankLevel) : nullptr;
    return tpl ? tpl->name : "";
}

}  // namespace ui::bag
