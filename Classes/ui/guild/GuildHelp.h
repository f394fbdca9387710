#pragma once

#include <array>

#include "ui/BaseWindow.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {
class Button;
}

namespace ui::guild {

// What each duty may do in the guild: pick a duty, see its privileges.
class GuildHelp : public BaseWindow {
public:
    static constexpr unsigned kDuties = 4;
    static constexpr unsigned kPrivileges = 7;

    static GuildHelp* open();
    static GuildHelp* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows the privileges of that duty (0 chairman to 3 member).
    void selectDuty(unsigned duty);
    // How many privileges, from the top of the list, a duty has.
    static unsigned privilegeCount(unsigned duty);

    Button* getDutyItem(unsigned duty) const { return duties[duty]; }
    engine::Label* getPrivilege(unsigned order) const { return privileges[order]; }
    engine::Sprite* getHighlight() const { return highlight; }

private:
    void onDutyClick(engine::Object* sender);

    std::array<Button*, kDuties> duties{};
    std::array<engine::Label*, kPrivileges> privileges{};
    engine::Sprite* highlight = nullptr;
};

}  // namespace ui::guild
