#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "entities/SpellbarItmeInfo.h"
#include "shared/AutoObserver.h"

namespace engine {
class CharMapLabel;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace engine

namespace scene::game {

// One spell-bar slot of the own hero: its icon in colour or grey by the mana, the casting cover
// and the cool-down sweep with its count. A tap on a ready spell asks the server to cast it.
class SpellGrid : public engine::Node {
public:
    static SpellGrid* createWithSpellId(std::uint8_t slot, const entities::SpellbarItmeInfo& entry);
    using engine::Node::init;
    bool initWithSpellId(std::uint8_t slot, const entities::SpellbarItmeInfo& entry);

    void updateWithCurrentMp(std::uint16_t mp);
    // The cost and cool-down of a later spell-bar update; the icon stays.
    void setEntry(const entities::SpellbarItmeInfo& entry);
    void setCasting(bool casting);
    void uiUpdateCDStatus();
    void onCdFinish();
    void onClick();
    // Runs onClick for a touch on the icon of a shown button; never claims the touch.
    void tryCheckClick(const engine::Touch* touch);

    std::uint8_t getSlot() const { return slot_; }
    const entities::SpellTpl* getSpell() const { return spell_; }
    std::uint16_t getMpCost() const { return mpCost_; }
    std::uint16_t getCoolDownMs() const { return coolDownMs_; }
    bool hasEnoughMp() const { return enoughMp_; }
    bool isCasting() const { return casting_; }
    bool isCoolingDown() const;
    engine::Sprite* getIcon() const { return icon_; }
    engine::Sprite* getGreyIcon() const { return greyIcon_; }
    engine::Sprite* getCastingCover() const { return cover_; }
    engine::ProgressTimer* getCdSweep() const { return sweep_; }
    engine::Node* getCdNumber() const { return cdNumber_; }

private:
    static engine::Sprite* iconOf(const entities::SpellTpl& spell);
    // Whether this button and every parent is shown.
    bool isShown() const;

    std::uint8_t slot_ = 0;
    const entities::SpellTpl* spell_ = nullptr;
    std::uint16_t mpCost_ = 0;
    std::uint16_t coolDownMs_ = 0;
    float coolDownSeconds_ = 0;
    bool enoughMp_ = false;
    bool casting_ = false;
    engine::Sprite* icon_ = nullptr;
    engine::Sprite* greyIcon_ = nullptr;
    engine::ProgressTimer* sweep_ = nullptr;
    engine::Node* cdNumber_ = nullptr;
    engine::Sprite* cover_ = nullptr;
    shared::AutoObserver observer_;
};

}  // namespace scene::game
