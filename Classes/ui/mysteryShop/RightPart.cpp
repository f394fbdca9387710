/*
 * Fills a scrolling two-column grid with the rolled offer or with the catalogue items of one type.
 * showItemsWithType empties the grid, takes a cell per item from the pool or creates one, lays the
 * grid out and then resets the scroll view and bar to fit. The pool keeps references to shown and
 * spare cells, so emptying the grid does not destroy them. Touch is enabled only between onEnter
 * and onExit.
 */
#include "ui/mysteryShop/RightPart.h"

#include <algorithm>

#include "dal/MysteryShop.h"
#include "engine/ScrollView.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/LayoutBox.h"
#include "ui/ScrollBar.h"
#include "ui/mysteryShop/SellItemCell.h"

namespace ui::mysteryShop {

namespace {

const engine::Size kViewSize(460, 330);

}  // namespace

RightPart* RightPart::create() { return engine::createAutoreleased<RightPart>(); }

bool RightPart::init() {
    if (!engine::Node::init()) return false;
    grid = LayoutBox::create();
    scrollView = engine::ScrollView::create(kViewSize, grid);
    scrollView->setDirection(engine::ScrollDirection::Vertical);
    scrollView->setTouchEnabled(false);
    scrollView->setDelegate(this);
    addChild(scrollView);
    scrollBar = ScrollBar::createAssociative(scrollView);
    // The bar can be null, so later uses in this class test it too.
    if (scrollBar) {
        scrollBar->setPosition(455, 0);
        addChild(scrollBar);
    }
    setContentSize(engine::Size(480, 450));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    return true;
}

void RightPart::onEnter() {
    engine::Node::onEnter();
    // Picks the priority by the same rule as showItemsWithType, from the type shown last.
    scrollView->setTouchPriority(shownType == kOfferType ? 0 : -128);
    scrollView->setTouchEnabled(true);
}

void RightPart::onExit() {
    scrollView->setTouchEnabled(false);
    engine::Node::onExit();
}

// A cell that refuses the id is let go and the next one is tried. With the pool empty a new cell
// is made, and the result is null if that fails too, so callers must test it.
SellItemCell* RightPart::takeCell(unsigned id) {
    while (!pool.empty()) {
        auto* cell = static_cast<SellItemCell*>(pool.back().get());
        // Kept alive until the grid takes it.
        cell->retain();
        cell->autorelease();
        pool.pop_back();
        if (cell->setCellData(id)) return cell;
    }
    return SellItemCell::createWithItemID(id);
}

void RightPart::showItemsWithType(int type) {
    shownType = type;
    grid->removeAllChildren();
    if (type == kOfferType) {
        // Offered items without a shop template get no cell.
        for (const dal::MysteryShop::Item& offered : dal::gMysteryShop->items) {
            if (!offered.tpl) continue;
            if (SellItemCell* cell = takeCell(offered.tpl->tplid)) {
                cell->setItemCanSell(offered.bought == 1);
                grid->addChild(cell);
            }
        }
    } else {
        for (const auto& [id, tpl] : entities::gTemplate->mysteryShop()) {
            if (tpl->type != type) continue;
            if (SellItemCell* cell = takeCell(id)) {
                cell->setItemCanSell(true);
                grid->addChild(cell);
            }
        }
    }
    const int count = int(grid->getChildren().size());
    // Rounds the row count up: 5 cells need 3 rows. An empty grid still asks for one row.
    grid->layoutWithGrid(std::max(1, (count + 1) / 2), 2, 8, 8);
    const engine::Size size = grid->getContentSize();
    // Moves each cell by half the grid's size, so one at (0, 0) ends up in the grid's middle.
    for (engine::Node* cell : grid->getChildren())
        cell->setPosition(cell->getPositionX() + size.width / 2, cell->getPositionY() + size.height / 2);
    const bool offer = type == kOfferType;
    if (scrollBar) scrollBar->setVisible(!offer);
    scrollView->setPosition(offer ? 10 : 0, 0);
    scrollView->setTouchPriority(offer ? 0 : -128);
    scrollView->setContentSize(size);
    // Starts the list at its top: with the view 330 high, a grid of 700 gets offset -370.
    scrollView->setContentOffset(engine::Point(0, kViewSize.height - size.height));
    // Comes after the new size and offset, which the bar has to reflect.
    if (scrollBar) scrollBar->refresh();
    // Cells join the pool only once the grid is complete; added earlier, takeCell could hand out
    // one that is already shown.
    for (engine::Node* cell : grid->getChildren()) pool.emplace_back(cell);
}

std::vector<SellItemCell*> RightPart::getCells() const {
    std::vector<SellItemCell*> cells;
    for (engine::Node* node : grid->getChildren()) cells.push_back(static_cast<SellItemCell*>(node));
    return cells;
}

void RightPart::scrollViewDidScroll(engine::ScrollView*) {
    // The bar is hidden for the offer and needs no update then.
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

void RightPart::scrollViewDidZoom(engine::ScrollView*) {}

}  // namespace ui::mysteryShop
