#pragma once

#include <cstdint>
#include <vector>

#include "entities/Enums.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
class Node;
class Object;
}  // namespace engine

namespace entities {
struct CDListInfo;
}

namespace ui {
class Button;
}

namespace ui::market {

// What the gold and soul windows differ in.
struct ResourceBuyKind {
    WindowsType windowsType;
    entities::CDListType cooldown;
    entities::BuildingType building;
    std::uint16_t neededLevel;  // of the building, for a purchase
    std::uint32_t perLevel;     // gained per building level
    std::uint32_t base;         // gained at any level
    const char* title;
    const char* picture;
    const char* buttonNormal;
    const char* buttonPressed;
    const char* textPrefix;  // "<prefix>_desc_text1" .. 4, "<prefix>_max_buy"
    const char* gainText;
    void (*request)();
};

// The diamond purchase of a city resource, a few times a day at a rising price. The gain is
// toasted once the server's cooldown update shows the purchase was counted.
class ResourceBuyWindow : public BaseWindow {
public:
    static constexpr std::uint32_t kBasePrice = 50;
    static constexpr std::uint32_t kPriceStep = 10;
    static constexpr std::uint32_t kMaxPrice = 200;

    // Diamonds for the next purchase of that kind.
    static std::uint32_t costOf(const ResourceBuyKind& kind);
    // The amount one purchase gains; 0 without the building.
    static std::uint32_t gainOf(const ResourceBuyKind& kind);

    bool initWithKind(const ResourceBuyKind& kind);
    void uiUpdate();
    void onBuyClick(engine::Object* sender);

    engine::Label* getPriceLabel() const { return priceLabel; }
    engine::Label* getGainLabel() const { return gainLabel; }
    Button* getBuyButton() const { return buyButton; }
    engine::Node* getSoldOutPanel() const { return soldOutPanel; }

private:
    const entities::CDListInfo* entry() const;
    bool purchaseLeft() const;
    void layoutBar(engine::Node* bar);
    void layoutRow();

    const ResourceBuyKind* kind = nullptr;
    engine::Node* bar = nullptr;
    std::vector<engine::Node*> row;
    engine::Label* priceLabel = nullptr;
    engine::Label* gainLabel = nullptr;
    Button* buyButton = nullptr;
    engine::Node* soldOutPanel = nullptr;
    // Purchases left when the pending purchase was sent; -1 with none pending.
    std::int32_t leftAtRequest = -1;
    std::uint32_t pendingGain = 0;
    shared::AutoObserver observer;
};

}  // namespace ui::market
