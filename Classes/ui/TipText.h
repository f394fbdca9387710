#pragma once

#include <string>
#include <vector>

namespace ui {

// The toast. Only the text form is here so far: it logs the notice and keeps a record of what
// was shown, which the services' tests read.
class TipText {
public:
    struct Shown {
        std::string text;
        int fontSize;
        float holdSeconds;
        float fadeSeconds;
    };

    static void show(const std::string& text, int fontSize, float holdSeconds, float fadeSeconds);

    // Every toast shown since the last clear, oldest first.
    static const std::vector<Shown>& shownRecord();
    static void clearShownRecord();
};

}  // namespace ui
