#pragma once

namespace ui::help {

// The numbers of the help texts.
enum HelpType : int {
    HELP_PROPERTY = 5,
    HELP_ENERGY = 17,
};

}  // namespace ui::help
