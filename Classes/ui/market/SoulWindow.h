#pragma once

#include <cstdint>

#include "ui/market/ResourceBuyWindow.h"

namespace ui::market {

// Diamonds into soul; the price rises with each purchase of the day.
class SoulWindow : public ResourceBuyWindow {
public:
    static const ResourceBuyKind kKind;

    static SoulWindow* open();
    static SoulWindow* create();
    static std::uint32_t getCost();

    bool init() override;
};

}  // namespace ui::market
