#pragma once

#include "dal/Market.h"
#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace ui {
class PageView;
class Pagebar;
}  // namespace ui

namespace ui::market {

// One market tab: its goods in pages of nine with a page bar.
class PagePanelA : public engine::Node {
public:
    static constexpr int kPerPage = 9;

    static PagePanelA* create();

    bool init() override;
    // Rebuilds the pages; an empty list leaves the panel empty.
    void refresh(const dal::Market::Goods& goods);
    void onPageChange(int page);

    PageView* getPageView() const { return pageView; }
    Pagebar* getPagebar() const { return pagebar; }

private:
    PageView* pageView = nullptr;
    Pagebar* pagebar = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::market
