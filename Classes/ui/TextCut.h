#pragma once

#include <cstddef>
#include <string>

namespace ui {

// Cuts texts for fixed byte budgets without splitting a UTF-8 character.
class TextCut {
public:
    // The longest head of whole characters that fits in maxBytes. A sequence cut short by the
    // end of the text is never read past: it ends the head.
    static std::string head(const std::string& text, size_t maxBytes);
};

}  // namespace ui
