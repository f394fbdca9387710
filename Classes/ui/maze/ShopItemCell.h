#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "shared/Event.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace entities {
class ItemTpl;
}

namespace ui {
class Scale9Button;
namespace bag {
class ItemSlot;
}
}  // namespace ui

namespace ui::maze {

// One goods cell of the maze shop: the item and its coin price, or the best step it still needs.
class ShopItemCell : public engine::Node {
public:
    static ShopItemCell* create();

    bool init() override;
    void setIcon(const entities::ItemTpl& item);
    void setName(const std::string& name);
    void setPrice(std::uint32_t price);
    // Locked while the best step of that maze kind is below the step the row needs.
    void setCanBuyData(std::uint32_t mazeKind, std::uint16_t needStep, std::uint16_t bestStep);
    void clickBuy(engine::Object* sender);
    void onSlotClick(engine::Object* sender);

    bool isLocked() const { return locked; }
    Scale9Button* getBuyButton() const { return buyButton; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    engine::Label* getConditionLabel() const { return conditionLabel; }
    bag::ItemSlot* getSlot() const { return slot; }
    std::uint32_t getItemTplId() const { return itemTplId; }
    void setItemTplId(std::uint32_t tplid) { itemTplId = tplid; }

    // Carries the cell's tag, the goods index.
    shared::Event<void(unsigned short)> buyEvent;

private:
    engine::Sprite* availablePlate = nullptr;
    engine::Sprite* lockedPlate = nullptr;
    Scale9Button* buyButton = nullptr;
    bag::ItemSlot* slot = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::Label* conditionLabel = nullptr;
    const entities::ItemTpl* item = nullptr;
    std::uint32_t itemTplId = 0;
    bool locked = false;
};

}  // namespace ui::maze
