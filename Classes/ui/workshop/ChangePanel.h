#pragma once

#include <array>
#include <cstdint>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Sprite;
class Touch;
}  // namespace engine

namespace entities {
class ItemInfo;
}

namespace ui {
class Button;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::workshop {

class ChangeItem;

// Tab 4: turns a gemstone stack into another kind of the same level for diamonds. From a press
// until the answer (966) the button stays disabled.
class ChangePanel : public engine::Layer {
public:
    static constexpr unsigned CellCount = 7;

    static ChangePanel* create();
    bool init() override;
    void onEnter() override;

    void setItem(std::uint64_t itemId);
    bag::ItemSlot* getItemByTouch(engine::Touch* touch) const;
    void setSelectIndex(signed char index);
    void resetNewItems(const entities::ItemInfo* item);
    void onMenuHandler(engine::Object* sender);
    // Any answer to a change ends the wait.
    void onReply();
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    std::uint64_t getCost() const { return cost; }
    std::uint32_t getTarget() const { return target; }
    std::uint64_t getGemId() const { return gemId; }
    bool isPending() const { return pending; }
    ChangeItem* getCell(unsigned i) const { return i < cells.size() ? cells[i] : nullptr; }
    Button* getChangeButton() const { return changeButton; }
    engine::Label* getCostLabel() const { return costLabel; }
    engine::Sprite* getFrame() const { return frame; }

private:
    void updateButton();
    bool canChange() const;

    shared::AutoObserver autoObserver;
    std::uint64_t cost = 0;
    std::uint32_t target = 0;
    std::uint64_t gemId = 0;
    bool pending = false;
    engine::Sprite* frame = nullptr;
    bag::ItemSlot* gemSlot = nullptr;
    std::array<ChangeItem*, CellCount> cells{};
    Button* changeButton = nullptr;
    engine::Label* costLabel = nullptr;
};

}  // namespace ui::workshop
