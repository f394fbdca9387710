#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "entities/Enums.h"

namespace engine {
class Animation;
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::horoscope {

// One star cell of the divination area and the star bag: a 53 x 53 button playing the star's
// animation, its name and level, and the lock and closed-place marks.
class StarFortuneItem : public engine::Node {
public:
    static constexpr float kSide = 53;

    static StarFortuneItem* create();
    bool init() override;

    void setButtonEnable(bool enabled);
    void setQualityType(entities::HoroscopeQualityType quality);
    void setLevel(std::uint16_t level);
    // An open place shows its star; the node itself shows only while closed, until the owner
    // places a star and makes it visible.
    void setOpen(bool open);
    void setLock(bool locked);
    void setNamePos(const engine::Point& position);
    void setName(const std::string& text);
    // False, with a log line, when the name is not a plain name or its animation is missing.
    bool initWithEffect(const std::string& iconName);
    // The star's animation at 0.1 s a frame; null, with a log line, as initWithEffect fails.
    static engine::Animation* starAnimation(const std::string& iconName);

    Button* getButton() const { return button; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Sprite* getLockMark() const { return lockMark; }
    engine::Sprite* getClosedMark() const { return closedMark; }
    bool isLocked() const { return locked != 0; }
    bool isOpen() const { return open != 0; }
    std::uint16_t getLevel() const { return level; }
    entities::HoroscopeQualityType getQualityType() const { return quality; }
    const std::string& getName() const { return name; }

    std::uint32_t index = 0;  // the area index or the bag place
    std::uint16_t tplid = 0;
    std::uint32_t experience = 0;

private:
    Button* button = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Sprite* lockMark = nullptr;
    engine::Sprite* closedMark = nullptr;
    std::uint8_t locked = 0;
    std::uint8_t open = 1;
    std::uint16_t level = 0;
    std::string name;
    entities::HoroscopeQualityType quality{};
};

}  // namespace ui::horoscope
