#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {
class CharMapLabel;
class Label;
class Sprite;
}  // namespace engine

namespace scene::main {

// The plate under a city building: its name and, for the core buildings, "Lvl" and the level.
class CityBuildingTitle : public engine::Node {
public:
    static constexpr std::int16_t kNoLevel = -1;

    static CityBuildingTitle* create(const std::string& title, std::int16_t level);
    bool initWithTitleAndLevel(const std::string& title, std::int16_t level);

    std::int16_t getLevel() const { return level; }
    // -1 shows the name alone, centred.
    void setLevel(std::int16_t value);

    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getLvlLabel() const { return lvlLabel; }
    engine::CharMapLabel* getLevelNumber() const { return levelNumber; }

private:
    std::int16_t level = kNoLevel;
    engine::Sprite* background = nullptr;
    engine::CharMapLabel* levelNumber = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* lvlLabel = nullptr;
};

}  // namespace scene::main
