#pragma once

#include "engine/Node.h"

namespace ui {

// A row of page dots centred on the node; the current page's dot is lit.
class Pagebar : public engine::Node {
public:
    static Pagebar* createWithPageCount(int count, float spacing);

    using engine::Node::init;
    virtual bool initWithPageCount(int count, float spacing);
    // Ignored for a page without a dot or the current one.
    void setCurrentPage(int page);
    int getCurrentPage() const { return currentPage; }

private:
    int currentPage = -2;
};

}  // namespace ui
