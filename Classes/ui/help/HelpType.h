#pragma once

namespace ui::help {

// The numbers of the help texts.
enum HelpType : int {
    HELP_PROPERTY = 5,
    HELP_REWARD_QUEST = 6,
    HELP_SLAVE = 10,
    HELP_SLAVE_CAPTIVE = 11,
    HELP_SLAVE_EXPERIENCE = 12,
    HELP_SLAVE_INTERACT = 13,
    HELP_SLAVE_RESCUE = 14,
    HELP_SLAVE_CAPTURE = 15,
    HELP_ENERGY = 17,
};

}  // namespace ui::help
