#pragma once

#include <cstdint>

#include "ui/market/ResourceBuyWindow.h"

namespace ui::market {

// Diamonds into gold; the price rises with each purchase of the day.
class MetalWindow : public ResourceBuyWindow {
public:
    static const ResourceBuyKind kKind;

    static MetalWindow* open();
    static MetalWindow* create();
    static std::uint32_t getCost();

    bool init() override;
};

}  // namespace ui::market
