#pragma once

#include <cstdint>
#include <memory>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
}

namespace ui {
class LayoutBox;
class Scale9Button;
}  // namespace ui

namespace ui::guild {

class LevelItem;

// The five guild buildings with the chosen one's effect now and at the next level, the guild-hall
// level it needs and the funds it costs.
class UpgradeWindow : public BaseWindow {
public:
    static UpgradeWindow* open();
    static UpgradeWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Rebuilds the slots from the guild record, keeping the chosen one.
    void refresh();
    void selectRefresh(LevelItem* item);
    void onMemuClick(engine::Object* sender);

    LayoutBox* getSlots() const { return slots; }
    Scale9Button* getUpgradeButton() const { return upgradeButton; }
    Scale9Button* getCloseBtn() const { return closeBtn; }
    engine::Label* getCurrentLabel() const { return currentLabel; }
    engine::Label* getNextLabel() const { return nextLabel; }
    engine::Label* getConditionLabel() const { return conditionLabel; }
    engine::Label* getCostLabel() const { return costLabel; }
    std::uint8_t getSelected() const { return selected; }
    std::uint8_t getNeededLevel() const { return neededLevel; }
    std::uint32_t getCost() const { return cost; }

private:
    engine::Label* addRow(const char* key, float captionX, float y, engine::Label** caption);
    void showNextRows(bool visible);

    Scale9Button* upgradeButton = nullptr;
    Scale9Button* closeBtn = nullptr;
    LayoutBox* slots = nullptr;
    engine::Label* currentLabel = nullptr;
    engine::Label* nextLabel = nullptr;
    engine::Label* conditionLabel = nullptr;
    engine::Label* costLabel = nullptr;
    engine::Label* nextCaption = nullptr;
    engine::Label* conditionCaption = nullptr;
    engine::Label* costCaption = nullptr;
    std::uint8_t selected = 0;
    std::uint8_t level = 0;
    std::uint8_t neededLevel = 1;
    std::uint32_t cost = 0;
    std::uint32_t kind = 1;
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
