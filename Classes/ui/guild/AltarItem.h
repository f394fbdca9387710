#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

namespace ui::guild {

// One prize icon of the altar's ring with the highlight the running light shows on it.
class AltarItem : public engine::Node {
public:
    static AltarItem* create(const char* icon, std::uint32_t number);
    // Fades the highlight out over 0.5 s (light) or shows it for 0.3 s (no light).
    void select(bool light);
    // Flashes the highlight without stopping what it was doing.
    void getSelect();
    void unSelect();

    std::uint32_t getNumber() const { return number; }
    engine::Sprite* getHighlight() const { return highlight; }

private:
    void fadeHighlight();

    std::uint32_t number = 0;
    engine::Sprite* highlight = nullptr;
};

}  // namespace ui::guild
