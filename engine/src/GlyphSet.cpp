#include "engine/GlyphSet.h"

namespace engine {

namespace {
// Printable ASCII from ' ' to '~': five rows of three dots, top row in the high bits.
constexpr uint16_t kGlyphs[95] = {
    0x0000, 0x2482, 0x5a00, 0x5f7d, 0x3c9e, 0x52a5, 0x2aab, 0x2400,
    0x1491, 0x4494, 0x0aa8, 0x05d0, 0x0014, 0x01c0, 0x0002, 0x12a4,
    0x7b6f, 0x2c97, 0x73e7, 0x72cf, 0x5bc9, 0x79cf, 0x79ef, 0x7292,
    0x7bef, 0x7bcf, 0x0410, 0x0414, 0x1511, 0x0e38, 0x4454, 0x7282,
    0x7be7, 0x2bed, 0x6bae, 0x3923, 0x6b6e, 0x79a7, 0x79a4, 0x396b,
    0x5bed, 0x7497, 0x126a, 0x5bad, 0x4927, 0x5fed, 0x6b6d, 0x2b6a,
    0x6ba4, 0x2b73, 0x6bad, 0x388e, 0x7492, 0x5b6f, 0x5b6a, 0x5bfd,
    0x5aad, 0x5a92, 0x72a7, 0x3493, 0x4889, 0x6496, 0x2a00, 0x0007,
    0x4400, 0x076b, 0x4d6e, 0x0723, 0x176b, 0x05e3, 0x15d2, 0x3ace,
    0x4d6d, 0x2092, 0x106a, 0x4bb5, 0x6497, 0x0fed, 0x0d6d, 0x056a,
    0x0d74, 0x0759, 0x0724, 0x079e, 0x2e91, 0x0b6b, 0x0b6a, 0x0b7f,
    0x0a95, 0x0ace, 0x0ef7, 0x3593, 0x2492, 0x64d6, 0x0780,
};
}  // namespace

std::optional<uint16_t> GlyphSet::dots(char32_t codePoint) {
    if (codePoint < 32 || codePoint > 126) return std::nullopt;
    return kGlyphs[codePoint - 32];
}

std::vector<Rect> GlyphSet::cells(char32_t codePoint, const Rect& cell) {
    std::vector<Rect> out;
    const std::optional<uint16_t> pattern = dots(codePoint);
    if (!pattern) {
        // Anything beyond ASCII: a filled cell with a small margin, so neighbours stay apart.
        const float margin = cell.size.width / 8;
        out.emplace_back(cell.origin.x + margin, cell.origin.y + margin, cell.size.width - 2 * margin,
                         cell.size.height - 2 * margin);
        return out;
    }
    // Three dots and a gap across, five rows between a row of margin above and below.
    const float dotW = cell.size.width / kColumns;
    const float dotH = cell.size.height / kRows;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!(*pattern & (1u << ((4 - row) * 3 + (2 - col))))) continue;
            const float top = cell.maxY() - dotH * static_cast<float>(row + 1);
            out.emplace_back(cell.origin.x + dotW * static_cast<float>(col), top - dotH, dotW, dotH);
        }
    }
    return out;
}

}  // namespace engine
