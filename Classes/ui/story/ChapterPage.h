#pragma once

#include "engine/Node.h"
#include "entities/Enums.h"

namespace engine {
class Touch;
}

namespace ui {
class PageView;
class Pagebar;
}  // namespace ui

namespace ui::story {

// One mode's chapters, a page each, up to the first chapter that holds a locked stage.
class ChapterPage : public engine::Node {
public:
    static ChapterPage* createWithMode(entities::StoryModeType mode);

    using engine::Node::init;
    virtual bool initWithMode(entities::StoryModeType mode);
    // Turns to the first chapter and returns its first marker, or null.
    engine::Node* getFirstNode();
    void onPageViewClick(PageView* view, engine::Touch* touch);

    PageView* getPageView() const { return pageView; }
    Pagebar* getPagebar() const { return pagebar; }

private:
    PageView* pageView = nullptr;
    Pagebar* pagebar = nullptr;
};

}  // namespace ui::story
