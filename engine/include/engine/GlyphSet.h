#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Types.h"

namespace engine {

// The stand-in's own tiny dot font, so that labels show readable text in drawn pictures.
class GlyphSet {
public:
    // A glyph's dots are laid on a grid of kColumns x kRows in its advance cell.
    static constexpr int kColumns = 4;
    static constexpr int kRows = 7;

    // The 3 x 5 dot pattern of a printable ASCII character, none for anything else.
    static std::optional<uint16_t> dots(char32_t codePoint);
    // The rectangles to fill for one character drawn in its cell (local coordinates).
    static std::vector<Rect> cells(char32_t codePoint, const Rect& cell);
};

}  // namespace engine
