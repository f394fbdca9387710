#pragma once

#include <string>

namespace ui {

// The toast. Only the text form is here so far: it records the notice in the log.
class TipText {
public:
    static void show(const std::string& text, int fontSize, float holdSeconds, float fadeSeconds);
};

}  // namespace ui
