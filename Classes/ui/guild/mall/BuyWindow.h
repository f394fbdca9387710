#pragma once

#include <cstdint>
#include <memory>

#include "entities/HoroscopeTpl.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
}

namespace ui {
class Scale9Button;
class ScrollLabel;
}  // namespace ui

namespace ui::bag {
class ItemSlot;
}

namespace ui::guild {

// The quantity of one mall goods row to buy for contribution, 1 to 20.
class BuyWindow : public BaseWindow {
public:
    // Null (nothing shown) for a missing row.
    static BuyWindow* open(const entities::GuildMarketTpl* row);
    virtual bool initWithItem(const entities::GuildMarketTpl* row);
    void onEnter() override;
    void onExit() override;
    void onMenuClick(engine::Object* sender);
    void onBuyResult(std::uint8_t result);
    void onUpdateNumber();
    // Unit price times the wheel's value.
    std::uint64_t total() const;

    const entities::GuildMarketTpl& getGoods() const { return goods; }
    ScrollLabel* getWheel() const { return wheel; }
    engine::Label* getTotalLabel() const { return totalLabel; }
    Scale9Button* getConfirmButton() const { return confirmButton; }
    Scale9Button* getCancelButton() const { return cancelButton; }
    bag::ItemSlot* getSlot() const { return slot; }

private:
    void layoutPanel(engine::Node* panel);
    void layoutButtons();
    unsigned quantity() const;
    void confirm();

    // Its own copy: the mall's rebuild frees the service's row.
    entities::GuildMarketTpl goods;
    bag::ItemSlot* slot = nullptr;
    ScrollLabel* wheel = nullptr;
    engine::Label* totalLabel = nullptr;
    engine::Label* unitLabel = nullptr;
    Scale9Button* confirmButton = nullptr;
    Scale9Button* cancelButton = nullptr;
    bool spent = false;
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
