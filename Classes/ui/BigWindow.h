#pragma once

#include <vector>

#include "ui/BaseWindow.h"

namespace ui {

class Tabs;

// A window with a title image and an optional row of tabs; nodes bound to a tab show only
// while it is selected.
class BigWindow : public BaseWindow {
public:
    ~BigWindow() override;

    shared::Event<void(int)> tabEvent;

    // Null or empty tab titles: no tab row; a null background: the frame "ui/common/window.png".
    // False, with a log line, when the title or background image does not load.
    virtual bool initWithTitle(const char* titleFile, const char* tabTitles, int selectedTab, const char* backgroundFile);
    virtual bool initWithTitle(engine::Sprite* title, const char* tabTitles, int selectedTab, engine::Sprite* background);
    // A veto point; the base raises tabEvent and agrees.
    virtual bool onBeforeSelectTab(int index);

    // The handler the tab row asks before it switches.
    bool selectTab(int index);
    // Keeps the title sprite's texture when the image does not load.
    void setTitle(const char* file);
    void setTabVisible(unsigned index, bool visible);
    void associateToTab(engine::Node* node, unsigned index);

    Tabs* getTabs() const { return tabs; }
    engine::Sprite* getTitleSprite() const { return titleSprite; }
    int getSelectedTab() const;

private:
    void alignTabs();

    Tabs* tabs = nullptr;
    engine::Sprite* titleSprite = nullptr;
    std::vector<engine::Node*> tabNodes;
};

}  // namespace ui
