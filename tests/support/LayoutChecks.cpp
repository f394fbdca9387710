/*
 * Walks a node tree and lists layout faults as readable lines: boxes outside the screen or their
 * window, row contents that spill into a neighbouring row, and overlapping labels. Walk passes
 * three things down the tree: the clip of the scroll views above, whether the window frame still
 * applies, and the current table row. Faults of single nodes are noted during the walk, while
 * labels are gathered and compared in pairs once it is over.
 */
#include "support/LayoutChecks.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/CharMapLabel.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TableCell.h"
#include "engine/TableView.h"
#include "engine/Texture.h"
#include "engine/Files.h"
#include "support/TableSet.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "ui/BaseWindow.h"
#include "ui/Button.h"

namespace support {

namespace {

// Rounding in the transforms; a box this close to an edge still counts as inside.
constexpr float kSlack = 1.0f;

engine::Rect screen() {
    const engine::Size size = engine::Director::getInstance()->getWindowSize();
    return engine::Rect(0, 0, size.width, size.height);
}

// An overlap of at most kSlack along either axis counts as none. A box that ends at 100 and one
// that starts at 99.5 share half a unit and do not meet; starting at 98 they do. Boxes that lie
// apart give a negative extent and fall out by the same test.
std::optional<engine::Rect> intersection(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.minX(), b.minX());
    const float y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX());
    const float y1 = std::min(a.maxY(), b.maxY());
    if (x1 - x0 <= kSlack || y1 - y0 <= kSlack) return std::nullopt;
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

// Each edge may stick out by kSlack: in a frame from 0 to 100, a box from -1 to 101 still counts
// as inside.
bool inside(const engine::Rect& box, const engine::Rect& frame) {
    return box.minX() >= frame.minX() - kSlack && box.maxX() <= frame.maxX() + kSlack &&
           box.minY() >= frame.minY() - kSlack && box.maxY() <= frame.maxY() + kSlack;
}

// Only what paints counts, and a scroll view by its view: a bare layer or menu spans the screen
// whatever it holds.
bool paints(const engine::Node* node) {
    return dynamic_cast<const engine::Sprite*>(node) || dynamic_cast<const engine::Label*>(node) ||
           dynamic_cast<const engine::CharMapLabel*>(node) || dynamic_cast<const engine::NineSlice*>(node) ||
           dynamic_cast<const engine::ProgressTimer*>(node) || dynamic_cast<const engine::ColorLayer*>(node) ||
           dynamic_cast<const engine::ScrollView*>(node);
}

// A dimming backdrop covers the whole screen on purpose.
bool backdrop(const engine::Rect& box) { return inside(screen(), box); }

// Names the node by class, adds a label's text or a sprite's texture key, and ends with position
// and size in whole units, as in " at (10, 20) 40 x 30".
std::string describe(const engine::Node* node, const engine::Rect& box) {
    std::string name = engine::testing::className(node);
    if (auto* label = dynamic_cast<const engine::Label*>(node)) name += " \"" + label->getText() + "\"";
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->getTexture())
        name += " of " + sprite->getTexture()->getKey();
    char where[96];
    std::snprintf(where, sizeof where, " at (%.0f, %.0f) %.0f x %.0f", box.minX(), box.minY(), box.size.width,
                  box.size.height);
    return name + where;
}

// The band of a table's row along the table's axis: across it the view clips, along it a row's
// contents must not reach into the rows beside it.
struct RowBand {
    engine::Rect box;
    bool vertical = true;

    // Compares along the table's own axis alone. In a vertical table a box wider than its row
    // passes, while one that reaches more than kSlack above or below it does not.
    bool holds(const engine::Rect& shown) const {
        return vertical ? shown.minY() >= box.minY() - kSlack && shown.maxY() <= box.maxY() + kSlack
                        : shown.minX() >= box.minX() - kSlack && shown.maxX() <= box.maxX() + kSlack;
    }
};

// The row band of a table's cell (a cell sits in the container of its table view), or none.
std::optional<RowBand> rowOf(const engine::Node* node) {
    // A node is a row when it is a cell, its grandparent is a table and its parent is that table's
    // container. The last check keeps out cells placed elsewhere below a table.
    if (!dynamic_cast<const engine::TableCell*>(node) || !node->getParent()) return std::nullopt;
    auto* table = dynamic_cast<const engine::TableView*>(node->getParent()->getParent());
    if (!table || table->getContainer() != node->getParent()) return std::nullopt;
    return RowBand{engine::testing::worldBoundingBox(node), table->getDirection() != engine::ScrollDirection::Horizontal};
}

struct ShownLabel {
    const engine::Label* label;
    engine::Rect box;
};

// Serves one check: visit() the top nodes first, then call faults() once. It keeps a reference to
// the list of free nodes, so that list has to outlive the walk.
class Walk {
public:
    Walk(const engine::Rect& frame, const std::vector<const engine::Node*>& free) : frame_(frame), free_(free) {}

    void visit(const engine::Node* node, const engine::Rect& clip, bool bound, std::optional<RowBand> row = std::nullopt) {
        // A hidden node takes its whole subtree out of the check, whatever the children's own
        // flags say.
        if (!node->isVisible()) return;
        // Once a free node clears the flag it stays cleared for everything below, so a close
        // button's label may cross the frame as well.
        bound = bound && std::find(free_.begin(), free_.end(), node) == free_.end();
        // A cell replaces the row handed down from above, so in nested tables the innermost row
        // counts.
        if (std::optional<RowBand> own = rowOf(node)) row = own;
        const engine::Rect box = engine::testing::worldBoundingBox(node);
        const std::optional<engine::Rect> shown = intersection(box, clip);
        // A node without size is not checked itself, but its children are still visited below,
        // since plain grouping nodes often have none.
        const bool sized = node->getContentSize().width > 0 && node->getContentSize().height > 0;
        if (sized && shown && paints(node) && !backdrop(box)) {
            // The clipped box is checked, not the full one: a list entry that is half scrolled out
            // of view is judged by the half that shows.
            check(node, *shown, bound);
            if (row && !row->holds(*shown)) faults_.push_back(describe(node, *shown) + " leaves its table row");
        }
        // A scroll view narrows the clip to its own visible part, so nested views clip together.
        // Other nodes hand the clip on unchanged, and a child that sticks out of a plain parent is
        // still seen in full.
        const engine::Rect inner = dynamic_cast<const engine::ScrollView*>(node) ? shown.value_or(engine::Rect()) : clip;
        for (const engine::Node* child : node->getChildren()) visit(child, inner, bound, row);
    }

    // Compares each pair of labels once, by their clipped boxes, so text scrolled out of view
    // overlaps nothing. The overlaps are added to the stored list, and a second call would add
    // them again.
    std::vector<std::string> faults() {
        for (size_t i = 0; i < labels_.size(); ++i) {
            for (size_t j = i + 1; j < labels_.size(); ++j) {
                if (intersection(labels_[i].box, labels_[j].box))
                    faults_.push_back(describe(labels_[i].label, labels_[i].box) + " overlaps " +
                                      describe(labels_[j].label, labels_[j].box));
            }
        }
        return faults_;
    }

private:
    void check(const engine::Node* node, const engine::Rect& box, bool bound) {
        // A box that leaves the screen is reported for that alone, so one misplaced node does not
        // give both a screen and a window fault.
        if (!inside(box, screen())) faults_.push_back(describe(node, box) + " leaves the screen");
        else if (bound && !inside(box, frame_)) faults_.push_back(describe(node, box) + " leaves its window");
        auto* label = dynamic_cast<const engine::Label*>(node);
        // An empty label draws nothing, so it may lie over another.
        if (label && !label->getText().empty()) labels_.push_back({label, box});
    }

    engine::Rect frame_;
    const std::vector<const engine::Node*>& free_;
    std::vector<ShownLabel> labels_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> layoutFaults(engine::Node* root, const engine::Rect& frame,
                                      const std::vector<const engine::Node*>& free) {
    Walk walk(frame, free);
    // A starting clip from -1000000 to 1000000 on both axes, so that nodes off the screen are not
    // cut away before they can be reported.
    const engine::Rect everywhere(-1e6f, -1e6f, 2e6f, 2e6f);
    // The walk starts at the children; the root's own box and visibility are not examined.
    for (const engine::Node* child : root->getChildren()) walk.visit(child, everywhere, true);
    return walk.faults();
}

std::vector<std::string> windowLayoutFaults(ui::BaseWindow* shown) {
    // Without this the next line would read the background of a null window; the returned line
    // makes the test fail with a clear message.
    if (!shown) return {"the window did not open"};
    return layoutFaults(shown, engine::testing::worldBoundingBox(shown->getBackground()), {shown->getCloseButton()});
}

void useSampleArt() {
    engine::testing::resetResources();
    engine::testing::setStrictResources();
    // The image folder is listed before the sample folder itself, so a file name present in both
    // is found among the images.
    engine::Files::getInstance()->setSearchPaths({sampleDir() + "image", sampleDir()});
}

}  // namespace support
