#pragma once

// Art that the scene fuzz targets keep loaded (inline: the targets do not link GoogleTest).

#include <set>

#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace support {

// Keeps every cached texture loaded for the rest of the process: each scene switch drops the
// textures no node holds, so every input would decode the scenes' art again.
inline void keepArtLoaded() {
    static std::set<engine::Texture*> kept;
    for (const auto& [key, texture] : engine::TextureCache::getInstance()->contents()) {
        if (kept.insert(texture).second) texture->retain();
    }
}

}  // namespace support
