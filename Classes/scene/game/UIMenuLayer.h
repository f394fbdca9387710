#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Layer.h"
#include "scene/game/CreatureWatch.h"
#include "shared/AutoObserver.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace scene::game {

class Game;
class Player;
class SpellGrid;

// The spell bar under the field for the own hero: a button per spell-bar slot, the hero's mana
// and the auto-fight toggle. It follows the field's hero and holds it only while it lives.
class UIMenuLayer : public engine::Layer {
public:
    static constexpr int TouchPriority = -128;
    static constexpr float AutoMargin = 15;

    static UIMenuLayer* create(Game& field);
    using engine::Layer::init;
    bool init(Game& field);
    // The spell button of a bar slot, or null (beyond the bar or an empty slot).
    SpellGrid* findSpellByIndex(std::size_t index) const;
    // Half its background's height: where the scene puts it.
    float getBackgroundHeight() const;

    void bindToHero();
    void onHeroSpellbarUpdate();
    void onMpChange();
    void onCastSpell(std::uint16_t spellId);
    void onInvokeSpell(std::uint16_t spellId);
    void onFinishSpell(std::uint16_t spellId);
    void onHeroOffline();
    void onAutoFightChange();
    void onAutoButtonClick();
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    Game* getField() const { return field_; }
    // The hero while it lives and the bar follows it, else null.
    Player* getHero() const;
    engine::ProgressTimer* getMpBar() const { return mpBar_; }
    engine::Node* getMpNumber() const { return mpNumber_; }
    engine::Sprite* getAutoButton() const { return autoButton_; }
    engine::Sprite* getSixthFrame() const { return sixthFrame_; }
    const std::vector<SpellGrid*>& getButtons() const { return buttons_; }

private:
    void updateMpChange(bool immediate);
    void addButton(std::size_t slot);
    bool isGuildBattle() const;
    bool hitsAutoButton(const engine::Touch* touch) const;

    Game* field_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::ProgressTimer* mpBar_ = nullptr;
    engine::Node* mpNumber_ = nullptr;
    CreatureWatch hero_;
    std::vector<SpellGrid*> buttons_;  // by slot; null for an empty slot
    engine::Sprite* autoButton_ = nullptr;
    engine::Sprite* sixthFrame_ = nullptr;
    shared::AutoObserver observer_;
};

}  // namespace scene::game
