#pragma once

#include <cstdint>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui::spell {

// One skill: a cell of the skill tree (icon, level, plus mark) or of the spell bar (icon only).
class SpellGred : public engine::Layer {
public:
    static SpellGred* create();
    bool init() override;

    // Fills the skill fields from the tables; unknown ids leave them unset.
    void initSpellGred(std::uint16_t id);
    virtual void initBar();
    virtual void initPane();

    // The colour icon (a learned skill), or the grey one.
    void setIconWithLearn(std::uint16_t id);
    void setIconWIthUpdate();
    void setVisibleWithPlus(bool visible);
    void setVisibleWithLevel(bool visible);
    void setLevelValue();
    // The icon's box in the parent's space; empty without an icon.
    engine::Rect getBoundingBox() const;
    // Flies to a bar slot's place, then puts the skill there and hides.
    void flyToBar(std::uint8_t slot, const engine::Point& place);

    std::uint16_t shownId = 0;
    std::uint16_t firstId = 0;
    std::uint16_t nextId = 0;
    std::uint16_t currentLevel = 0;
    std::uint16_t totalLevel = 0;
    std::uint16_t gridId = 0;
    std::uint8_t barSlot = 0;
    std::uint32_t iconNumber = 0;
    std::vector<std::uint16_t> needSpells;
    std::uint16_t needLevel = 0;
    std::uint8_t canAdd = 0;
    std::uint8_t learned = 0;
    std::uint8_t passive = 0;
    engine::Point startPosition;

    engine::Sprite* getIcon() const { return icon; }
    engine::Sprite* getPlus() const { return plus; }
    engine::Sprite* getLevelBackground() const { return levelBackground; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Sprite* getRankFrame() const { return rankFrame; }

private:
    bool hasRankFrame() const;
    void replaceIcon(bool grey);
    void onFlyEnd();

    engine::Sprite* icon = nullptr;
    engine::Sprite* slotBackground = nullptr;
    engine::Sprite* levelBackground = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Sprite* plus = nullptr;
    engine::Sprite* rankFrame = nullptr;
};

}  // namespace ui::spell
