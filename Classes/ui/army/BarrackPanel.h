/*
 * Declares the panel that keeps the chosen army type and the nodes that display it. init builds
 * the children and makes the first selection; afterwards onArmyItemClick changes the selection and
 * uiUpdate redraws it. selectedType is the shared state: the redraw and the button handlers read
 * it, and armySelected tells listeners that a selection was made.
 */
#pragma once

#include <array>

#include "engine/Node.h"
#include "engine/ScrollViewDelegate.h"
#include "entities/Enums.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace entities {
struct ArmyInfo;
}

namespace ui {
class ArmyAvatar;
class Button;
}  // namespace ui

namespace ui::army {

class ArmyStrip;
namespace barrack {
class ArmyItem;
}

// Tab 0 of the army window: pick an army type, read its numbers, spell and nature, upgrade it.
class BarrackPanel : public engine::Node, public engine::ScrollViewDelegate {
public:
    // Below this character level the transfer and nature upgrade buttons answer with a toast
    // instead of a window.
    static constexpr unsigned kNatureLevel = 40;

    static BarrackPanel* create();
    bool init() override;

    // Searches the strip's container by tag, so it needs a finished init.
    barrack::ArmyItem* getArmyItemByType(entities::ArmyType type) const;
    Button* getUpgradeBtn() const { return upgradeButton; }
    Button* getChangeBtn() const { return transferButton; }
    Button* getNatureUpgradeBtn() const { return natureUpgradeButton; }
    Button* getSpellBtn() const { return spellButton; }
    Button* getNatureBtn() const { return natureButton; }
    ArmyStrip* getStrip() const { return strip; }

    void onArmyItemClick(barrack::ArmyItem* item);
    void uiUpdate();

    // Fires after the redraw and carries no argument; listeners read selectedType.
    shared::Event<void()> armySelected;
    // Assigning it directly neither redraws the panel nor updates the item buttons;
    // onArmyItemClick does both.
    entities::ArmyType selectedType = entities::ARMY_SENTRY;

    engine::Label* levelLabel = nullptr;
    engine::Label* spellName = nullptr;
    engine::Label* natureName = nullptr;
    engine::Label* natureTip = nullptr;
    // Row n belongs to row n of statValues, which is placed by this title's width.
    std::array<engine::Label*, 4> statTitles{};
    std::array<engine::Label*, 4> statValues{};
    engine::Label* costLabel = nullptr;
    engine::Label* soulLabel = nullptr;
    engine::Sprite* natureSlot = nullptr;

private:
    void buildLeft(engine::Sprite* background);
    void buildCentre(engine::Sprite* background);
    void buildRight(engine::Sprite* background);
    void selectInitialType();
    void showStats(const entities::ArmyInfo& army);
    engine::Node* createItem(entities::ArmyType type);

    void onSpellClick(engine::Object* sender);
    void onNatureClick(engine::Object* sender);
    void onTransferClick(engine::Object* sender);
    void onNatureUpgradeClick(engine::Object* sender);
    void onUpgradeClick(engine::Object* sender);

    engine::Sprite* leftArea = nullptr;
    // Null when the soldier cannot be created; selection then works without a picture.
    ArmyAvatar* avatar = nullptr;
    Button* spellButton = nullptr;
    Button* natureButton = nullptr;
    Button* transferButton = nullptr;
    Button* natureUpgradeButton = nullptr;
    Button* upgradeButton = nullptr;
    ArmyStrip* strip = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::army
