/*
 * Declares a node that shows a row of styled labels and takes its size from them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Node.h"

namespace engine {
class Label;
}

namespace ui::arena {

class RichLabelData;

// One line of differently styled text runs, laid out left to right 3 px apart.
class FxRichSingleLabelTTf : public engine::Node {
public:
    static constexpr float kRunGap = 3;

    static FxRichSingleLabelTTf* create();
    static FxRichSingleLabelTTf* createWithRichLabelData(const std::vector<RichLabelData*>& runs);

    bool init() override;
    bool initWithRichSingleLabelTTf(const std::vector<RichLabelData*>& runs);
    // Appends one run and lays out the whole line again.
    void addLabel(RichLabelData* run);
    // Recomputes everything from the current labels, so calling it again changes nothing by
    // itself.
    void layoutLabel();
    void clearAllLabel();

    const std::vector<engine::Label*>& getLabels() const { return labels; }
    std::uint16_t getTotalWidth() const { return totalWidth; }
    std::uint16_t getTotalHeight() const { return totalHeight; }

private:
    void appendLabel(RichLabelData* run);

    // In reading order; the labels are also children of this node.
    std::vector<engine::Label*> labels;
    std::uint16_t totalWidth = 0;
    std::uint16_t totalHeight = 0;
};

}  // namespace ui::arena
