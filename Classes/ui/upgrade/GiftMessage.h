#pragma once

#include <cstdint>

#include "scene/MessageInterface.h"

namespace ui::upgrade {

// The level gift popup; its end lets the monitor go on with the guides of that level.
class GiftMessage : public scene::MessageInterface {
public:
    static GiftMessage* create(std::uint16_t level);
    bool init(std::uint16_t level);
    void onExecute() override;
    void finish() override;
    std::uint16_t getLevel() const { return level; }

private:
    std::uint16_t level{};
};

}  // namespace ui::upgrade
