#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

// The fixed text metric every label measures with, so that layout is the same on every machine:
// 0.5 × size per code point below U+0080, 1.0 × size for any other, line height = size.
class TextMetric {
public:
    // Advance of one code point at the given font size.
    static float advance(char32_t codePoint, float fontSize);

    // The lines a text is laid out in: split at '\n', then, when wrapWidth > 0, filled greedily.
    static std::vector<std::string> layoutLines(const std::string& text, float fontSize, float wrapWidth);

    static float lineWidth(const std::string& line, float fontSize);

    // Content size of a label: dimensions (W, H) with W = 0 meaning "no wrapping width" and
    // H = 0 meaning "unlimited height". A size set by setSizeOverride wins over the metric.
    static Size measure(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions);

    // Exact texts may be given a measured size (optionally for one font and size only).
    static void setSizeOverride(const std::string& text, float width, float height,
                                const std::string& fontName = "", float fontSize = 0);
    static void clearSizeOverrides();
};

}  // namespace engine
