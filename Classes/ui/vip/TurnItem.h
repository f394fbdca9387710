#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

namespace entities {
struct VipLotteryTpl;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::vip {

// One prize cell of the lottery: on the ring or in the row of prizes drawn.
class TurnItem : public engine::Node {
public:
    enum Kind { KIND_RING = 1, KIND_DRAWN = 2 };

    static TurnItem* create(int index, Kind kind);

    virtual bool initWithIndex(int index, Kind kind);
    void setItem(const entities::VipLotteryTpl* lottery);
    void setEmptry();
    // A flash of the highlight; false hides it shortly.
    void select(bool flash);
    // The highlight of the prize the spin stopped on.
    void getSelect();
    void unSelect();
    void onSlotClick(engine::Object* sender);

    int getIndex() const { return index; }
    std::uint32_t getLotteryId() const { return lotteryId; }
    bag::ItemSlot* getSlot() const { return slot; }
    engine::Sprite* getOverlay() const { return overlay; }

private:
    void addOverlay();

    int index = 0;
    const entities::VipLotteryTpl* lottery = nullptr;
    std::uint32_t lotteryId = 0;
    bag::ItemSlot* slot = nullptr;
    engine::Sprite* overlay = nullptr;
};

}  // namespace ui::vip
