#pragma once

#include "ui/BigWindow.h"
#include "ui/magicalegg/GoodsType.h"

namespace shared {
class Observer;
}

namespace ui {
class PageView;
class Pagebar;
}  // namespace ui

namespace ui::magicalegg {

// Pages of the egg's prize pool or of the player's won prizes; closing it returns to the egg.
class GoodsWindow : public BigWindow {
public:
    static constexpr int kPerPage = 9;

    static GoodsWindow* open(GoodsType type);
    static GoodsWindow* create(GoodsType type);
    ~GoodsWindow() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void closeWindow(bool playSound) override;

    // Rebuilds the pages from the service's current list.
    void initItem();
    void onPageChange(int page);

    GoodsType getType() const { return type; }
    PageView* getPageView() const { return pageView; }
    Pagebar* getPagebar() const { return pagebar; }

private:
    explicit GoodsWindow(GoodsType type) : type(type) {}
    void stopListening();

    GoodsType type;
    PageView* pageView = nullptr;
    Pagebar* pagebar = nullptr;
    // Alive while the window is on the scene: the info event rebuilds the pages only then.
    shared::Observer* listening = nullptr;
};

}  // namespace ui::magicalegg
