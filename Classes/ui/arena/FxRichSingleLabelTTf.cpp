/*
 * Lines up several labels, each with its own font, size and colour, as one line of text. Every run
 * becomes a child label that is also kept in a list, and layoutLabel walks that list to place the
 * labels and size the node.
 */
#include "ui/arena/FxRichSingleLabelTTf.h"

#include <algorithm>

#include "engine/Label.h"
#include "ui/arena/RichLabelData.h"

namespace ui::arena {

FxRichSingleLabelTTf* FxRichSingleLabelTTf::create() { return engine::createAutoreleased<FxRichSingleLabelTTf>(); }

FxRichSingleLabelTTf* FxRichSingleLabelTTf::createWithRichLabelData(const std::vector<RichLabelData*>& runs) {
    auto* label = new FxRichSingleLabelTTf();
    if (!label->initWithRichSingleLabelTTf(runs)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool FxRichSingleLabelTTf::init() { return engine::Node::init(); }

bool FxRichSingleLabelTTf::initWithRichSingleLabelTTf(const std::vector<RichLabelData*>& runs) {
    if (!init()) return false;
    // All runs are appended first and then laid out once, instead of once per run.
    for (RichLabelData* run : runs) appendLabel(run);
    layoutLabel();
    return true;
}

// A null run is skipped. The run itself is not stored, only the label made from it.
void FxRichSingleLabelTTf::appendLabel(RichLabelData* run) {
    if (!run) return;
    engine::Label* label = engine::Label::create(run->text, run->fontName, run->fontSize);
    label->setColor(run->colour);
    addChild(label);
    labels.push_back(label);
}

void FxRichSingleLabelTTf::addLabel(RichLabelData* run) {
    appendLabel(run);
    layoutLabel();
}

void FxRichSingleLabelTTf::layoutLabel() {
    float cursor = 0;
    float height = 0;
    for (const engine::Label* label : labels) height = std::max(height, label->getContentSize().height);
    // Positions are label centres. Runs 40 and 20 wide get x 20 and 40 + 3 + 10 = 53, and the
    // cursor ends at 66, which includes the gap after the last run. Shorter runs are centred on
    // the tallest.
    for (engine::Label* label : labels) {
        const float width = label->getContentSize().width;
        label->setPosition(cursor + width / 2, height / 2);
        cursor += width + kRunGap;
    }
    // Fractions are dropped: 66.5 becomes 66.
    totalWidth = static_cast<std::uint16_t>(cursor);
    totalHeight = static_cast<std::uint16_t>(height);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(engine::Size(totalWidth, totalHeight));
}

void FxRichSingleLabelTTf::clearAllLabel() {
    removeAllChildren();
    // The list must be emptied along with the children, or a later layout would use labels that
    // were removed.
    labels.clear();
    totalWidth = 0;
    totalHeight = 0;
    setContentSize(engine::Size(0, 0));
}

}  // namespace ui::arena
