#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "shared/function.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace entities {
class SpellTpl;
}

namespace ui {
class Scale9Button;
}

namespace ui::spell {

class SpellTipItem;

// The bubble content over a touched skill: its values, then what the next level needs, the note
// that it is the last level, or the next level's values with the upgrade button.
class SpellTip : public engine::Layer {
public:
    static constexpr std::uint32_t kTutorialStep = 21;

    static SpellTip* create();
    bool init() override;
    void onEnter() override;

    void initSpellTip(const shared::function<void()>& action);
    void setSkillId(std::uint16_t id, bool canAdd, bool learned);
    void btnLevelClickFun(engine::Object* sender);
    void checkNovice(float dt);

    Scale9Button* getUpgradeButton() const { return upgradeButton; }
    engine::Node* getContent() const { return content; }
    engine::Node* getLower() const { return lower; }
    engine::Label* getTag() const { return tagLabel; }
    SpellTipItem* getCurrentItem() const { return currentItem; }
    SpellTipItem* getNextItem() const { return nextItem; }
    std::uint8_t getNoviceMark() const { return noviceMark; }

private:
    float setCondition(bool met, const entities::SpellTpl& spell, float y, float gap);
    void fillItem(SpellTipItem* item, const entities::SpellTpl& spell, int level);

    shared::function<void()> upgradeAction;
    SpellTipItem* currentItem = nullptr;
    SpellTipItem* nextItem = nullptr;
    engine::Label* tagLabel = nullptr;
    engine::Label* noteLabel = nullptr;
    engine::Label* nextHeading = nullptr;
    engine::Node* content = nullptr;
    engine::Node* lower = nullptr;
    engine::Sprite* separator = nullptr;
    Scale9Button* upgradeButton = nullptr;
    std::uint8_t noviceMark = 0;
    std::uint8_t hasNext = 0;
    std::uint16_t width = 300;
};

}  // namespace ui::spell
