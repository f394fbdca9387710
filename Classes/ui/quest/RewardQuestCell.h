/*
 * Builds one row of the quest table for a list index and lets the table refill it for another
 * index through setCellData. Clicks arrive with the object that sent them, while the answers of
 * tip boxes arrive as a TipBoxState, so a choice that needs confirming is split over two methods.
 * The getters hand out the row's own widgets.
 */
#pragma once

#include <cstdint>

#include "engine/TableCell.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::quest {

// One bounty offer: name by quality, its goal, the rewards, and accept, quick finish or finished.
class RewardQuestCell : public engine::TableCell {
public:
    static RewardQuestCell* createWithRewardQuestListIndex(std::uint8_t index);
    using engine::TableCell::init;
    // Declaring this overload would hide the init overloads of the base; the using line above
    // keeps them callable.
    bool init(std::uint8_t index) { return initWithRewardQuestListIndex(index); }
    bool initWithRewardQuestListIndex(std::uint8_t index);

    void setCellData(std::uint8_t index);
    void onMenuClick(engine::Object* sender);
    void clickDropQuest(engine::Object* sender);
    void onConfirmDropQuest(TipBoxState state);
    void confirmOpenVip(TipBoxState state);

    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getDescription() const { return descriptionLabel; }
    engine::Label* getExperienceLabel() const { return experienceLabel; }
    engine::Label* getGoldLabel() const { return goldLabel; }
    Scale9Button* getAcceptButton() const { return acceptButton; }
    Scale9Button* getQuickButton() const { return quickButton; }
    Scale9Button* getFinishedButton() const { return finishedButton; }
    Button* getDropButton() const { return dropButton; }

private:
    // An icon at x with its amount label beside it.
    engine::Label* rewardLabel(const char* icon, float x);
    void hideControls();
    void quickFinish();

    // Handlers bound with this observer last no longer than it does, so they end with the cell.
    shared::AutoObserver observer;
    // Eight bits wide, so a row can stand for list positions 0 to 255.
    std::uint8_t index = 0;
    std::uint32_t dropQuestId = 0;
    engine::Label* nameLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    engine::Label* experienceLabel = nullptr;
    engine::Label* goldLabel = nullptr;
    Scale9Button* acceptButton = nullptr;
    Scale9Button* quickButton = nullptr;
    Scale9Button* finishedButton = nullptr;
    Button* dropButton = nullptr;
};

}  // namespace ui::quest
