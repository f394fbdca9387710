/*
 * Declares a reusable table row that shows a captive and a master side by side and offers to
 * rescue the captive. After create has built the row once, updateCell alone is enough to point it
 * at another request. The row keeps uids, not a pointer to the request, so it does not depend on
 * the request object staying alive.
 */
#pragma once

#include <cstdint>

#include "engine/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::slave {

// One rescue request: the captured player on the left, the master who holds them on the right.
class HelpItemCell : public engine::TableCell {
public:
    static HelpItemCell* create(unsigned int index);

    using engine::TableCell::init;
    // Run once per cell, since it adds the child nodes; false means only that the base
    // initialisation failed.
    bool initWithCell(unsigned int index);
    void updateCell(unsigned int index);
    void onEnter() override;
    void onMenuClick(engine::Object* sender);

    std::uint32_t getCaptiveUid() const { return captiveUid; }
    std::uint32_t getMasterUid() const { return masterUid; }
    Button* getRescueButton() const { return rescueButton; }
    Button* getCaptiveAvatar() const { return captiveAvatar; }
    Button* getMasterAvatar() const { return masterAvatar; }
    engine::Label* getCaptiveName() const { return captiveName; }
    engine::Label* getMasterName() const { return masterName; }
    engine::Label* getMasterGuild() const { return masterGuild; }

private:
    Button* avatarAt(float x, float y);
    engine::Label* captioned(const char* caption, float x, float y);

    // Zero until updateCell has found a request for the row.
    std::uint32_t captiveUid = 0;
    std::uint32_t masterUid = 0;
    Button* captiveAvatar = nullptr;
    Button* masterAvatar = nullptr;
    Button* rescueButton = nullptr;
    engine::Label* captiveName = nullptr;
    engine::Label* captiveLevel = nullptr;
    engine::Label* masterName = nullptr;
    engine::Label* masterLevel = nullptr;
    engine::Label* masterGuild = nullptr;
    engine::Sprite* background = nullptr;
};

}  // namespace ui::slave
