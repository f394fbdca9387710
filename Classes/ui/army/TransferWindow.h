/*
 * Declares the window that offers the natures an army type does not have and requests the chosen
 * one. open is the entry point, and initWithType must run before the other methods, because the
 * widget pointers are null until then. Choice clicks and army events both end in uiUpdate, which
 * refreshes the widgets and target.
 */
#pragma once

#include <vector>

#include "entities/Enums.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class CheckBox;
class LayoutBox;
}  // namespace ui

namespace ui::army {

// Swaps an army type's nature for another one, paid with diamonds or soul.
class TransferWindow : public BaseWindow {
public:
    static constexpr std::uint32_t kDiamondPrice = 200;
    static constexpr std::uint32_t kSoulPrice = 2000000;

    static void open(entities::ArmyType type);
    virtual bool initWithType(entities::ArmyType type);

    void uiUpdate();
    void onChoiceClick(engine::Object* sender);
    void onCheckClick(CheckBox* box);
    void onTransferClick(engine::Object* sender);

    entities::ArmyNatureType getTarget() const { return target; }
    const std::vector<Button*>& getChoices() const { return choices; }
    CheckBox* getDiamondBox() const { return diamondBox; }
    CheckBox* getSoulBox() const { return soulBox; }
    Button* getTransferButton() const { return transferButton; }
    engine::Label* getTargetDescription() const { return targetDescription; }

private:
    void buildCurrent();
    void buildChoices();
    CheckBox* buildPrice(float x, const char* icon, const char* price);

    entities::ArmyType armyType = entities::ARMY_SENTRY;
    // Derived by uiUpdate from the selected button; the default stands only until that has
    // happened once.
    entities::ArmyNatureType target = entities::ARMY_NATURE_ATTACK_PHYSIC;
    engine::Sprite* currentFrame = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    LayoutBox* choiceBox = nullptr;
    // Filled once by buildChoices; the selection is kept in the buttons' enabled state and the
    // offered natures in their tags.
    std::vector<Button*> choices;
    engine::Label* targetDescription = nullptr;
    CheckBox* diamondBox = nullptr;
    CheckBox* soulBox = nullptr;
    Button* transferButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::army
