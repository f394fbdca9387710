#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/function.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::guild {

// One building's slot in the upgrade window: icon, caption, level and a highlight while chosen.
class LevelItem : public engine::Node {
public:
    using SelectHandler = shared::function<void(LevelItem*)>;

    static constexpr std::uint8_t kSlots = 5;

    static LevelItem* create();
    // Builds the slot of index 0-4 (hall, warehouse, mall, altar, spell hall) with its level now.
    void setItem(std::uint8_t slot);
    // Shows the highlight and runs the select handler, which must be set.
    void select();
    void unSelect();
    void setSelectHandler(const SelectHandler& handler) { onSelect = handler; }

    // The building kind (a GuildUpgrade) of a slot index; 0 outside 0-4.
    static std::uint32_t kindOf(std::uint8_t slot);

    std::uint8_t getIndex() const { return index; }
    std::uint8_t getLevel() const { return level; }
    engine::Sprite* getHighlight() const { return highlight; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    Button* getButton() const { return button; }

private:
    void onClick(engine::Object* sender);

    std::uint8_t index = 0;
    std::uint8_t level = 0;
    engine::Sprite* highlight = nullptr;
    engine::Label* levelLabel = nullptr;
    Button* button = nullptr;
    SelectHandler onSelect;
};

}  // namespace ui::guild
