#pragma once

// Art that the scene fuzz targets keep loaded (inline: the targets do not link GoogleTest).

#include <set>

#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace support {

// Keeps every cached texture loaded for the rest of the process: each scene switch drops the
// textures no node holds, so every input would decode the scenes' art again. The set is never
// destroyed: the leak check at exit runs after the static destructors.
inline void keepArtLoaded() {
    static auto* kept = new std::set<engine::Texture*>();
    for (const auto& [key, texture] : engine::TextureCache::getInstance()->contents()) {
        if (kept->insert(texture).second) texture->retain();
    }
}

}  // namespace support
