#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "entities/Enums.h"

namespace engine {
class CharMapLabel;
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::tech {

// One technology of the grid: its icon, level, name and current effect; a touch opens its upgrade
// box. The node's tag is the technology, the level label's tag the level shown.
class TechItem : public engine::Node {
public:
    static TechItem* create(entities::TechnologyType type, std::uint16_t level);

    virtual bool initWithTypeAndLevel(entities::TechnologyType type, std::uint16_t level);
    void setLevel(std::uint16_t level);
    void onIconClick(engine::Object* sender);

    Button* getButton() const { return button; }
    engine::Sprite* getIcon() const { return icon; }
    engine::CharMapLabel* getLevelLabel() const { return levelLabel; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getEffectLabel() const { return effectLabel; }

private:
    Button* button = nullptr;
    engine::Sprite* icon = nullptr;
    engine::CharMapLabel* levelLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* effectLabel = nullptr;
};

}  // namespace ui::tech
