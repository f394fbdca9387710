#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/BuyPanel.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace entities {
class ItemTpl;
struct RankGoodsItems;
}  // namespace entities

namespace ui {
class ScrollLabel;
class Scale9Button;
namespace bag {
class ItemSlot;
}
}  // namespace ui

namespace ui::arena {

// The quantity and confirmation of one rank shop purchase.
class BuyWindow : public BaseWindow {
public:
    static constexpr std::uint32_t kMedalTplId = 101;

    // Null, and nothing opens, without goods.
    static BuyWindow* open(entities::RankGoodsItems* goods);
    static BuyWindow* create(entities::RankGoodsItems* goods);

    virtual bool initWithItem(entities::RankGoodsItems* goods);
    void onMenuClick(engine::Object* sender);
    void onUpdateNumber();
    void MarketBuyResponse(unsigned char result);

    ScrollLabel* getWheel() const { return wheel; }
    engine::Label* getTotalLabel() const { return head.totalLabel; }
    Scale9Button* getConfirmButton() const { return confirmButton; }
    Scale9Button* getCancelButton() const { return cancelButton; }
    // The quantity the purchase takes: the wheel's value, or 1 before it has one.
    unsigned quantity() const;

private:
    void layoutPanel();

    // Copied at set-up: a rebuild of the shop frees the goods entries.
    std::uint32_t tplid = 0;
    std::uint32_t unitPrice = 0;
    const entities::ItemTpl* item = nullptr;
    BuyPanel head;
    ScrollLabel* wheel = nullptr;
    Scale9Button* confirmButton = nullptr;
    Scale9Button* cancelButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::arena
