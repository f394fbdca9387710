#pragma once

#include <string>

#include "GalleryScreen.h"

// Draws the shop screens (the market and its buy dialog, the gold and soul purchases, recharge and
// first recharge, the VIP status, privileges, lottery and weekly gift, the mystery shop) over a
// session whose services hold a sample wallet, goods, VIP state and offer.
class ShopGallery {
public:
    explicit ShopGallery(std::string outputFolder);

    // Every picture; false when one could not be drawn or written.
    bool writeAll();

private:
    bool market();
    bool resources();
    bool charge();
    bool vip();
    bool mystery();

    bool saveScreen(const std::string& name) { return screen.save(name); }

    GalleryScreen screen;
    engine::Scene* scene = nullptr;
};
