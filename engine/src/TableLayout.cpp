/*
 * Lays cells of varying extent end to end along one axis and finds those within a span; build must
 * run before the queries.
 */
#include "TableLayout.h"

#include <utility>

namespace engine {

void TableLayout::build(std::vector<float> extents, bool reversed) {
    extents_ = std::move(extents);
    reversed_ = reversed;
    before_.assign(extents_.size(), 0);
    total_ = 0;
    for (size_t i = 0; i < extents_.size(); ++i) {
        before_[i] = total_;
        total_ += extents_[i];
    }
}

// Extents 10, 20 and 30 reversed start at 50, 30 and 0, so index 0 lies last. The index must be
// below the number of extents.
float TableLayout::cellStart(size_t index) const {
    if (reversed_) return total_ - before_[index] - extents_[index];
    return before_[index];
}

std::vector<size_t> TableLayout::cellsMeeting(float low, float high) const {
    std::vector<size_t> indices;
    for (size_t i = 0; i < extents_.size(); ++i) {
        // A cell with an extent that merely touches the span's edge is left out.
        const float start = cellStart(i);
        const float end = start + extents_[i];
        // A cell of no extent counts when its position lies inside the span.
        const bool meets = extents_[i] > 0 ? (start < high && end > low) : (start >= low && start < high);
        if (meets) indices.push_back(i);
    }
    return indices;
}

}  // namespace engine
