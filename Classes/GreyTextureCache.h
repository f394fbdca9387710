#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/BlendFunc.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace engine {
class Sprite;
}

// Grey copies already drawn: building a window greys the same button art many times, and each
// copy is a render of the sprite into a buffer. A copy is shared only among sprites that draw
// alike (same art texture, rectangle, placement, tint and blend, no parent or children). At most
// kMaxEntries copies and kMaxBytes of their pixels are kept, the least recently used going first;
// a copy goes as soon as its source texture is gone.
class GreyTextureCache {
public:
    static constexpr std::size_t kMaxEntries = 64;
    static constexpr std::size_t kMaxBytes = std::size_t{8} << 20;

    // Everything that decides what the sprite draws into the grey render.
    struct Key {
        std::uint32_t source = 0;
        engine::TextureFilter filter = engine::TextureFilter::Linear;
        engine::TextureWrap wrap = engine::TextureWrap::Clamp;
        engine::Rect rect;
        bool rotated = false;
        engine::Point offset;
        engine::Size content;
        bool flipX = false;
        bool flipY = false;
        engine::Rgba tint;
        engine::BlendFunc blend;
        engine::AffineTransform transform;
        bool operator==(const Key&) const = default;
    };

    // None for a sprite whose render may differ from one of the same key: a subclass, one with a
    // parent or children, a texture that is not loaded art (a render texture's changes), or while
    // the draw log or a scissor is on.
    static std::optional<Key> keyOf(const engine::Sprite* sprite);
    // The kept copy, or null.
    static engine::Texture* find(const Key& key);
    // Keeps the copy (retained), letting the oldest go past the bounds.
    static void add(const Key& key, engine::Texture* grey);
    static void clear();
    static std::size_t size();
};
