#pragma once

#include <vector>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace engine {
class Array;
class Label;
class Object;
}  // namespace engine

namespace entities {
struct MazeGoodsInfo;
}

namespace ui {
class Button;
class PageView;
class Pagebar;
}  // namespace ui

namespace ui::maze {

// The maze coin shop: the goods of the character's profession, nine a page, each locked until
// the best step of its maze reaches the row's step. Rebuilt each time it enters the scene.
class ShopWindow : public BigWindow {
public:
    static constexpr std::uint32_t kCoinTplId = 100;

    // The back button, shown with the flag, returns to the maze window.
    static ShopWindow* open(bool backButton);
    static ShopWindow* create(bool backButton);

    using BigWindow::init;
    void onEnter() override;
    virtual bool init(bool backButton);

    void refreshMoneyCount();
    void clickBuyItem(unsigned short index);
    void clickBackUP(engine::Object* sender);
    void onPageChangeCallback(int page);

    const std::vector<const entities::MazeGoodsInfo*>& getGoods() const { return goods; }
    engine::Array* getPages() const { return pages; }
    PageView* getPageView() const { return pageView; }
    Pagebar* getPagebar() const { return pagebar; }
    engine::Label* getCoinLabel() const { return coinLabel; }
    Button* getBackButton() const { return backButton; }

    ~ShopWindow() override;

private:
    void layoutUI(bool backButton);
    void buildPages();
    void clearPages();

    std::vector<const entities::MazeGoodsInfo*> goods;
    engine::Array* pages = nullptr;
    PageView* pageView = nullptr;
    Pagebar* pagebar = nullptr;
    engine::Label* coinLabel = nullptr;
    Button* backButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::maze
