#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/BaseWindow.h"

namespace engine {
class Array;
class Label;
class Object;
class Touch;
}  // namespace engine

namespace ui {
class PageView;
class Pagebar;
}  // namespace ui

namespace ui::arena {

// The arena's rank shop: pages of nine goods for medals, rebuilt after each purchase.
class MarketWindow : public BaseWindow {
public:
    static constexpr int kPerPage = 9;
    static constexpr std::uint32_t kMedalTplId = 101;

    // Null when the resource gate opened the download window instead.
    static MarketWindow* open();
    static MarketWindow* create();
    ~MarketWindow() override;

    bool init() override;
    void onExit() override;
    virtual void initWithItems();
    void MarketBuyResponse(unsigned char result);
    void onPageChangeCallback(int page);
    void onPageViewClick(PageView* view, engine::Touch* touch);
    void onPageViewDoubleClick(PageView* view, engine::Touch* touch);
    void onBackClick(engine::Object* sender);

    PageView* getPageView() const { return pageView; }
    Pagebar* getPagebar() const { return pagebar; }
    engine::Label* getMedalLabel() const { return medalLabel; }
    engine::Array* getPages() const { return pages; }

    // Called with 0 when the shop leaves the screen; may be empty.
    shared::function<void(unsigned char)> closeCallback;

private:
    void layoutFrame();
    void refreshMedals();

    engine::Array* pages = nullptr;
    PageView* pageView = nullptr;
    Pagebar* pagebar = nullptr;
    engine::Label* medalLabel = nullptr;
    std::uint16_t currentPage = 0;
    shared::AutoObserver observer;
};

}  // namespace ui::arena
