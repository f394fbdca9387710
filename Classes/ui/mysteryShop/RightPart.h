/*
 * Declares the node that shows the goods and listens to its own scroll view as delegate to keep
 * the bar in step. The owner calls showItemsWithType to fill or switch it.
 */
#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/ScrollViewDelegate.h"
#include "shared/Retainer.h"

namespace engine {
class ScrollView;
}

namespace ui {
class LayoutBox;
class ScrollBar;
}  // namespace ui

namespace ui::mysteryShop {

class SellItemCell;

// The goods: the rolled offer (type 1) or one catalogue category, two cells a row.
class RightPart : public engine::Node, public engine::ScrollViewDelegate {
public:
    // Other values passed to showItemsWithType are compared with the type of the shop templates.
    static constexpr int kOfferType = 1;

    static RightPart* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void showItemsWithType(int type);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // Shown cells only, in grid order; spare pooled cells are left out.
    std::vector<SellItemCell*> getCells() const;
    ScrollBar* getScrollBar() const { return scrollBar; }
    engine::ScrollView* getScrollView() const { return scrollView; }

private:
    SellItemCell* takeCell(unsigned id);

    LayoutBox* grid = nullptr;
    engine::ScrollView* scrollView = nullptr;
    ScrollBar* scrollBar = nullptr;
    // Holds references to the shown cells and to spares from earlier, longer lists.
    std::vector<shared::Retainer> pool;
    // Remembered so that onEnter can restore the matching touch priority.
    int shownType = kOfferType;
};

}  // namespace ui::mysteryShop
