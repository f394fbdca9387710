#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

namespace entities {
class ItemEquipInfo;
class ItemInfo;
struct MarketGoodsInfo;
}  // namespace entities

namespace ui::bag {
class ItemSlot;
}

namespace ui::workshop {

class InlayStoneCell;

// Tab 2: the gem holes of one equipment. Opening, inlaying and removal go one at a time: from a
// request until its answer (953, 955, 957) nothing else is sent.
class InlayPanel : public engine::Layer {
public:
    static constexpr std::uint32_t HoleOpenerTplid = 2041101;
    static constexpr unsigned HoleCount = 4;

    static InlayPanel* create();
    ~InlayPanel() override;
    bool init() override;

    void setItem(std::uint64_t itemId);
    void inlayStone(std::uint64_t gemId, signed char hole);
    // Takes the gemstone of the hole back into the bag; refused into a full bag.
    void removeStone(std::uint8_t hole, std::uint32_t gemTplid);
    int checkCanInlay(const entities::ItemEquipInfo& equip, const entities::ItemInfo& gem);
    void inlaySuccess(std::uint16_t opcode);
    // Any answer to an inlay, opening or removal ends the wait.
    void onReply();
    bag::ItemSlot* getItemByTouch(engine::Touch* touch) const;
    void onClickHitHole(InlayStoneCell* cell);
    void callback(TipBoxState state);
    // What the buy dialog sells openers as: the market's own goods when it has them.
    const entities::MarketGoodsInfo* openerOffer() const;

    std::uint64_t getEquipId() const { return equipId; }
    bool isPending() const { return pending; }
    InlayStoneCell* getCell(unsigned hole) const { return hole < cells.size() ? cells[hole] : nullptr; }
    bag::ItemSlot* getEquipSlot() const { return equipSlot; }
    engine::Sprite* getEffect() const { return effect; }

private:
    void send();

    shared::AutoObserver autoObserver;
    std::unique_ptr<entities::MarketGoodsInfo> fixedOffer;
    std::uint8_t holeToOpen = 0;
    std::uint64_t equipId = 0;
    bool pending = false;
    engine::Sprite* effect = nullptr;
    std::array<InlayStoneCell*, HoleCount> cells{};
    bag::ItemSlot* equipSlot = nullptr;
};

}  // namespace ui::workshop
