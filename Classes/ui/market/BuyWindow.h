#pragma once

#include <cstdint>

#include "dal/Market.h"
#include "entities/MarketGoodsInfo.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
class Node;
class Object;
class Sprite;
}  // namespace engine

namespace entities {
class ItemTpl;
}

namespace ui {
class ScrollLabel;
class Scale9Button;
namespace bag {
class ItemSlot;
}
}  // namespace ui

namespace ui::market {

// The count and confirmation of one market purchase; the server's result decides.
class BuyWindow : public BaseWindow {
public:
    // Templates whose wheel offers the preset counts instead of 1 to the limit.
    static constexpr std::uint32_t kPresetTplA = 103;
    static constexpr std::uint32_t kPresetTplB = 104;

    // Null, and nothing opens, without goods or an item.
    static BuyWindow* open(const entities::MarketGoodsInfo* goods, unsigned short count = 1);
    static BuyWindow* create(const entities::MarketGoodsInfo* goods, unsigned short count);

    virtual bool initWithGoodsInfo(const entities::MarketGoodsInfo* goods, unsigned short count);
    // The buy dialogs' frame: the tip window with its close button, the title 215 above the
    // centre and the panel 85 above it, which is returned; null when the background is missing.
    static engine::Node* addBuyFrame(BaseWindow* window, const char* titleFrame);
    // The panel's item slot at (120, 110), clicked through the handler.
    static bag::ItemSlot* addItemSlot(engine::Node* panel, const entities::ItemTpl& tpl,
                                      const shared::function<void(engine::Object*)>& handler);
    void onMenuClick(engine::Object* sender);
    void onUpdateNumber();
    void onBuyResult(dal::Market::RC_buy result);

    ScrollLabel* getWheel() const { return wheel; }
    engine::Label* getTotalLabel() const { return totalLabel; }
    engine::Label* getWalletLabel() const { return walletLabel; }
    Scale9Button* getConfirmButton() const { return confirmButton; }
    Scale9Button* getCancelButton() const { return cancelButton; }
    const entities::MarketGoodsInfo& getGoods() const { return goods; }
    // The wheel's value, or 1 before it has one.
    unsigned quantity() const;

private:
    void layoutPanel(engine::Node* panel);
    void layoutWheel(unsigned short count);
    void layoutButtons();
    std::uint64_t total() const;

    // A copy: the market's next goods list frees the records it was opened on.
    entities::MarketGoodsInfo goods;
    bag::ItemSlot* slot = nullptr;
    engine::Label* totalLabel = nullptr;
    engine::Sprite* totalIcon = nullptr;
    engine::Label* walletLabel = nullptr;
    ScrollLabel* wheel = nullptr;
    Scale9Button* confirmButton = nullptr;
    Scale9Button* cancelButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::market
