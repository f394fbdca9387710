/*
 * Declares a card node that knows its kind and price and reports clicks through a handler its
 * owner assigns.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "shared/function.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::vip {

// One VIP card on offer: icon, price and an invisible button over it.
class VipItem : public engine::Node {
public:
    using ClickHandler = shared::function<void(std::uint8_t)>;

    static VipItem* create(const std::string& icon, std::uint32_t price, float factor, std::uint8_t kind);

    virtual bool initWithItem(const std::string& icon, std::uint32_t price, std::uint8_t kind);
    void setSelected(bool selected);
    void onMenuClick(engine::Object* sender);

    std::uint8_t getKind() const { return kind; }
    std::uint32_t getPrice() const { return price; }
    bool isSelected() const { return selected; }
    Button* getButton() const { return button; }

    // Called with the card's kind on each click; may stay empty.
    ClickHandler clickHandler;

private:
    // In VipBuys this is the month count, by which it compares cards with the chosen one.
    std::uint8_t kind = 0;
    std::uint32_t price = 0;
    bool selected = false;
    engine::Sprite* background = nullptr;
    Button* button = nullptr;
};

}  // namespace ui::vip
