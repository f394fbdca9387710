#pragma once

namespace ui::help {

// The help page; only its opening so far.
// The help pages by topic.
enum HelpType : int { HELP_TYPE_PROPERTY = 5 };

class HelpWindow {
public:
    static void open(HelpType type);
};

}  // namespace ui::help
