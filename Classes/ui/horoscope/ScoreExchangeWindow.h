#pragma once

#include <cstdint>
#include <vector>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace engine {
class Label;
}

namespace entities {
struct HoroscopeTpl;
}

namespace ui {
class PageView;
class Pagebar;
}  // namespace ui

namespace ui::horoscope {

// The stars bought with horoscope points, six to a page; closing it returns to the divination.
class ScoreExchangeWindow : public BigWindow {
public:
    static constexpr size_t kPerPage = 6;

    static ScoreExchangeWindow* create();
    static void open();
    // Exchangeable stars in exchange order.
    static std::vector<const entities::HoroscopeTpl*> exchangeList();

    bool init() override;
    void onEnter() override;
    void closeWindow(bool playSound) override;

    engine::Label* getPointsLabel() const { return pointsLabel; }
    PageView* getPageView() const { return pageView; }
    Pagebar* getPagebar() const { return pagebar; }

private:
    void onHoroscopeUpdate();
    void onPageChange(int page);
    void buy(const entities::HoroscopeTpl* tpl);

    engine::Label* pointsLabel = nullptr;
    PageView* pageView = nullptr;
    Pagebar* pagebar = nullptr;
    // The points when the last purchase was sent; only a reply below them was that purchase.
    std::int64_t pointsAtPurchase = -1;
    shared::AutoObserver observer;
};

}  // namespace ui::horoscope
