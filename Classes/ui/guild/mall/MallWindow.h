#pragma once

#include <cstdint>
#include <memory>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class CharMapLabel;
class Label;
}  // namespace engine

namespace ui {
class PageView;
class Pagebar;
}  // namespace ui

namespace ui::guild {

// The guild mall: the goods the mall's level offers for contribution, nine tiles to a page, and
// those of the next level shown locked.
class MallWindow : public BaseWindow {
public:
    static constexpr unsigned kPerPage = 9;

    static MallWindow* open();
    static MallWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void closeWindow(bool playSound) override;
    // (Re)builds the pages from the guild's offer list.
    virtual void initWithItems();
    void onBuyResult(std::uint8_t result);
    void onBackClick(engine::Object* sender);

    PageView* getPageView() const { return pageView; }
    Pagebar* getPagebar() const { return pagebar; }
    engine::CharMapLabel* getLevelDigits() const { return levelDigits; }
    engine::Label* getContributionLabel() const { return contributionLabel; }

private:
    void addTitle();
    void addBottomLine();
    void onPageChange(int page);

    PageView* pageView = nullptr;
    Pagebar* pagebar = nullptr;
    engine::CharMapLabel* levelDigits = nullptr;
    engine::Label* contributionLabel = nullptr;
    std::unique_ptr<shared::AutoObserver> enterObserver;
    // The view's handlers die with the view it replaces.
    std::unique_ptr<shared::AutoObserver> viewObserver;
};

}  // namespace ui::guild
