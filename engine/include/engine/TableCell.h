#pragma once

#include "engine/Node.h"

namespace engine {

// A row (or column) of a table view; also usable as a plain node.
class TableCell : public Node {
public:
    static constexpr unsigned kNoIndex = static_cast<unsigned>(-1);

    static TableCell* create();
    bool init() override;

    unsigned getIndex() const { return index_; }
    void setIndex(unsigned index) { index_ = index; }
    // Forgets the index when the cell goes back to the free list.
    virtual void reset() { index_ = kNoIndex; }

private:
    unsigned index_ = kNoIndex;
};

}  // namespace engine
