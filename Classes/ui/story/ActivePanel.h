#pragma once

#include <vector>

#include "dal/Story.h"
#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace engine {
class Touch;
}

namespace ui {
class LayoutBox;
class PageView;
class Pagebar;
}  // namespace ui

namespace ui::story {

// The activities tab: pages of activity group tiles, rebuilt whenever the story service hands
// over the list.
class ActivePanel : public engine::Node {
public:
    // The 3 × 2 grid a page lays out.
    static constexpr int kGroupsPerPage = 6;

    static ActivePanel* create();

    bool init() override;
    void uiUpdate(const dal::Story::ActiveList& groups);
    void onPageViewClick(PageView* view, engine::Touch* touch);
    void onPageChanged(int page);

    PageView* getPageView() const { return pageView; }
    Pagebar* getPagebar() const { return pagebar; }
    const std::vector<LayoutBox*>& getPages() const { return pages; }

private:
    void clear();

    PageView* pageView = nullptr;
    Pagebar* pagebar = nullptr;
    std::vector<LayoutBox*> pages;
    shared::AutoObserver observer;
};

}  // namespace ui::story
