#pragma once

#include <array>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui::market {

class PagePanelA;

// The diamond market: six tabs of goods pages, the upper ones shown by VIP level, and the wallet.
class MarketWindow : public BigWindow {
public:
    static constexpr int kTabCount = 6;

    static MarketWindow* open();
    static MarketWindow* create();

    bool init() override;
    // Rebuilds each tab the market has a page for.
    void refresh();
    void refreshWallet();
    void onChargeClick(engine::Object* sender);

    PagePanelA* getPanel(int tab) const { return panels[std::size_t(tab)]; }
    engine::Label* getDiamondLabel() const { return diamondLabel; }
    engine::Label* getBoundDiamondLabel() const { return boundDiamondLabel; }

private:
    void layoutWallet();
    engine::Label* walletCount(const char* icon, float x);

    std::array<PagePanelA*, kTabCount> panels{};
    engine::Label* diamondLabel = nullptr;
    engine::Label* boundDiamondLabel = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::market
