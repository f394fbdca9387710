#pragma once

#include <string>

#include "engine/Sprite.h"

namespace engine {
class Label;
}

namespace ui::spell {

// One block of skill values in the skill tip: name and level, cool-down and anger rows, description.
class SpellTipItem : public engine::Sprite {
public:
    static SpellTipItem* create(bool extraSpace);
    using engine::Sprite::init;
    bool init(bool extraSpace);

    void addSpace(bool extraSpace);
    // A cool-down below 0 hides the cool-down and anger rows; a level of 0 shows no level, a
    // negative one keeps the level text.
    void setName(const std::string& name, int level, int cooldown, int anger, const std::string& description);

    // Top-left anchored, left aligned, in the tip's bold font.
    static engine::Label* getLabel(const std::string& text, float size, const engine::Rgb& colour,
                                   const engine::Size& box = engine::Size());

    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getCooldownValue() const { return cooldownValue; }
    engine::Label* getAngerValue() const { return angerValue; }
    engine::Label* getDescription() const { return descriptionText; }
    engine::Node* getRows() const { return rows; }

private:
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* cooldownTitle = nullptr;
    engine::Label* cooldownValue = nullptr;
    engine::Label* angerTitle = nullptr;
    engine::Label* angerValue = nullptr;
    engine::Label* descriptionTitle = nullptr;
    engine::Label* descriptionText = nullptr;
    engine::Node* rows = nullptr;
    bool extraSpace = false;
};

}  // namespace ui::spell
