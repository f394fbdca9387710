#pragma once

#include <cstdint>
#include <vector>

#include "entities/DropItem.h"
#include "ui/BigWindow.h"

namespace engine {
class Object;
}

namespace ui {
class Button;
}

namespace ui::charge {

// The showcase of the first recharge's reward, with a button to the recharge window.
class FirstChargeWindow : public BigWindow {
public:
    static FirstChargeWindow* open();
    static FirstChargeWindow* create();

    bool init() override;
    // Adds a reward line when its item template exists.
    void createItemInfo(std::uint32_t tplid, std::uint32_t count);
    void onMenuClick(engine::Object* sender);

    const std::vector<entities::DropItem>& getRewards() const { return rewards; }
    Button* getChargeButton() const { return chargeButton; }

private:
    void layoutRewards();

    Button* chargeButton = nullptr;
    std::vector<entities::DropItem> rewards;
    std::vector<engine::Node*> slotBackgrounds;
};

}  // namespace ui::charge
