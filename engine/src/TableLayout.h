#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Cell positions along a table's scrolling axis, in container coordinates.
class TableLayout {
public:
    // extents: each cell's size along the axis; reversed: cell 0 at the high end (top-down tables).
    void build(std::vector<float> extents, bool reversed);
    size_t count() const { return extents_.size(); }
    float total() const { return total_; }
    float cellStart(size_t index) const;
    float cellExtent(size_t index) const { return extents_[index]; }
    // Cells overlapping the span [low, high), in index order.
    std::vector<size_t> cellsMeeting(float low, float high) const;

private:
    std::vector<float> extents_;
    std::vector<float> before_;  // sum of the extents of the cells before each index
    float total_ = 0;
    bool reversed_ = false;
};

}  // namespace engine
