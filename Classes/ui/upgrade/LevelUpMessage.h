#pragma once

#include <cstdint>

#include "scene/MessageInterface.h"

namespace ui::upgrade {

// The queued level-up notice of one level.
class LevelUpMessage : public scene::MessageInterface {
public:
    static LevelUpMessage* create(std::uint16_t level);
    void onExecute() override;
    // Finishes the notice; the tutorial's hold is released unless the level's gift follows.
    void end();
    std::uint16_t getLevel() const { return level; }

private:
    std::uint16_t level = 0;
};

}  // namespace ui::upgrade
