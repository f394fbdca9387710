/*
 * Declares a window on top of BaseWindow that shows a stored energy amount as liquid in a bottle,
 * with pick buttons and a cooldown display. The amount and the remaining seconds are its two plain
 * numbers; the rest of its state is raw pointers to the nodes that show them, plus an observer.
 * The getters hand those pointers out unchecked, and they start as null, so a caller may get null
 * from a window that is not built yet.
 */
#pragma once

#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
class Node;
class Object;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
class MaskRectNode;
}  // namespace ui

namespace ui::energy {

// The energy friends sent, stored in a bottle; picked into the character's energy by VIP state.
class EnergyWindow : public BaseWindow {
public:
    static constexpr unsigned kFullBottle = 280;
    static constexpr unsigned kEnergyCap = 200;

    static EnergyWindow* open();
    static EnergyWindow* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onMenuClick(engine::Object* sender);
    void updateEnergy();
    void checkCd();
    void updateTime(float dt);
    bool checkCanGain() const;

    Button* getPick40() const { return pick40; }
    Button* getPick80() const { return pick80; }
    Button* getPickAll() const { return pickAll; }
    Button* getHelpButton() const { return helpButton; }
    engine::Sprite* getSurface() const { return surface; }
    engine::Sprite* getLiquid() const { return liquid; }
    engine::Label* getStoredLabel() const { return storedLabel; }
    engine::Label* getTipLabel() const { return tipLabel; }
    engine::Label* getCdTimeLabel() const { return cdTimeLabel; }
    engine::Node* getCdNode() const { return cdNode; }
    float getLiquidHeight() const { return liquidHeight; }

private:
    void layoutStored();
    void layoutCooldown();
    void layoutBottle();
    void layoutButtons();
    Button* pickButton(const char* normal, const char* pressed, float y);
    void showSurface(float fraction);
    void showButtons();
    void pick();

    // Sixteen bits without a sign: storing a difference below zero wraps to a large amount, so
    // compare before subtracting.
    std::uint16_t stored = 0;
    int cdSeconds = 0;
    MaskRectNode* mask = nullptr;
    engine::Sprite* liquid = nullptr;
    engine::Sprite* surface = nullptr;
    float liquidHeight = 0;
    Button* pick40 = nullptr;
    Button* pick80 = nullptr;
    Button* pickAll = nullptr;
    Button* helpButton = nullptr;
    engine::Label* storedLabel = nullptr;
    engine::Label* fullLabel = nullptr;
    engine::Label* tipLabel = nullptr;
    engine::Node* cdNode = nullptr;
    engine::Label* cdTimeLabel = nullptr;
    // Held by value and declared last, so it is destroyed first, while the other fields still
    // exist.
    shared::AutoObserver observer;
};

}  // namespace ui::energy
