#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Sprite;
class Touch;
}  // namespace engine

namespace entities {
class ItemEquipInfo;
}

namespace ui {
class Button;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::workshop {

class StrengResultEff;

// Tab 0: one equipment and an optional strengthening stone; the next level's attributes, cost
// and success rate. From a press until the answer (951) the button stays disabled.
class StrengthPanel : public engine::Layer {
public:
    static StrengthPanel* create();
    bool init() override;
    void onEnter() override;

    // The success rate shown for a level with a stone bonus, in percent, at most 100.
    static unsigned rateOf(std::uint8_t level, std::int32_t bonus);
    // An attribute's value at a strength level.
    static int attributeAt(std::int32_t base, unsigned level);

    void setItem(std::uint64_t itemId);
    void setStone(std::uint64_t itemId);
    void takeoffItem(std::uint64_t itemId);
    bag::ItemSlot* getItemByTouch(engine::Touch* touch) const;
    void refresh(bool success);
    // Ends the wait for a strengthen answer without redrawing (the answer came after a tab change).
    void onReply();
    void onStrengthClick(engine::Object* sender);
    void confirmBind(TipBoxState state);

    std::uint64_t getEquipId() const { return equipId; }
    std::uint64_t getStoneId() const { return stoneId; }
    std::uint32_t getCost() const { return cost; }
    bool isPending() const { return pending; }
    Button* getStrengthButton() const { return strengthButton; }
    engine::Label* getRateLabel() const { return rateValue; }
    engine::Label* getCostLabel() const { return costValue; }
    engine::Label* getNameLabel() const { return equipName; }
    engine::Label* getRowLabel(bool next, unsigned row) const;
    engine::Sprite* getMaxSprite() const { return maxSprite; }
    StrengResultEff* getResultEffect() const { return resultEffect; }
    bag::ItemSlot* getEquipSlot() const { return equipSlot; }
    bag::ItemSlot* getStoneSlot() const { return stoneSlot; }

private:
    void cleanEquip();
    void setCost(const entities::ItemEquipInfo& equip);
    void setRate();
    void fillRows(const entities::ItemEquipInfo& equip);
    void updateButton();
    void send();
    void strengthenResult(bool success);

    shared::AutoObserver autoObserver;
    std::uint64_t equipId = 0;
    std::uint64_t stoneId = 0;
    std::uint32_t cost = 0;
    bool atMax = false;
    // From a press until its answer: one strengthening at a time.
    bool pending = false;
    StrengResultEff* resultEffect = nullptr;
    engine::Label* equipName = nullptr;
    engine::Label* stoneName = nullptr;
    engine::Label* nowRows[2] = {};
    engine::Label* nextRows[2] = {};
    engine::Label* costValue = nullptr;
    engine::Label* rateValue = nullptr;
    engine::Label* costTitle = nullptr;
    engine::Label* rateTitle = nullptr;
    engine::Sprite* maxSprite = nullptr;
    bag::ItemSlot* equipSlot = nullptr;
    bag::ItemSlot* stoneSlot = nullptr;
    Button* strengthButton = nullptr;
};

}  // namespace ui::workshop
