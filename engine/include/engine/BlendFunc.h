#pragma once

namespace engine {

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, OneMinusDstAlpha };

// How a drawn pixel combines with what is already in a render texture:
// out = src × Fs + dst × Fd, per channel including alpha.
struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;

    // Textured sprites draw premultiplied-style; solid rectangles blend by their alpha.
    static constexpr BlendFunc textured() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc solid() { return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}; }
};

}  // namespace engine
