/*
 * Declares a window that acts as its own scroll delegate, so that each movement of the list can be
 * passed on to the scroll bar.
 */
#pragma once

#include "engine/ScrollViewDelegate.h"
#include "ui/BaseWindow.h"

namespace engine {
class ScrollView;
}

namespace shared {
class Observer;
}

namespace ui {
class ScrollBar;
}

namespace scene::welcome {

// The hub's notices, newest first, in a scrolled list.
class NoticeWindow : public ui::BaseWindow, public engine::ScrollViewDelegate {
public:
    static void open();
    static NoticeWindow* create();
    NoticeWindow();
    ~NoticeWindow() override;

    bool init() override;
    void uiUpdate();
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void onCloseClick(engine::Object* sender);
    void onRefreshClick(engine::Object* sender);

    engine::ScrollView* getScrollView() const { return scroll; }

private:
    engine::ScrollView* scroll = nullptr;
    ui::ScrollBar* scrollBar = nullptr;
    // Created in the constructor and released in the destructor; the window's callbacks are bound
    // to it.
    shared::Observer* observer = nullptr;
};

}  // namespace scene::welcome
