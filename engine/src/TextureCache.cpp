#include "engine/TextureCache.h"

#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/MissLog.h"
#include "engine/Texture.h"
#include "engine/VirtualResources.h"

namespace engine {

namespace {

TextureCache*& instance() {
    static TextureCache* cache = nullptr;
    return cache;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (instance() == nullptr) instance() = new TextureCache();
    return instance();
}

void TextureCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

TextureCache::~TextureCache() { removeAll(); }

Texture* TextureCache::textureFor(const std::string& path) {
    // Registered names are their own keys; files are cached by full path.
    const std::string key = VirtualResources::image(path) ? path : Files::getInstance()->fullPath(path);
    if (Texture* cached = find(key)) return cached;
    auto* image = new Image();
    Texture* texture = nullptr;
    if (image->initWithImageFile(key)) texture = addTexture(image, key);
    image->release();
    if (texture == nullptr) MissLog::record("image", path);
    return texture;
}

Texture* TextureCache::addTexture(Image* image, const std::string& key) {
    if (Texture* cached = find(key)) return cached;
    auto* texture = new Texture();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    texture->setKey(key);
    textures_[key] = texture;  // the cache keeps the creation reference
    return texture;
}

Texture* TextureCache::find(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::remove(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            it->second->release();
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::remove(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) return;
    it->second->release();
    textures_.erase(it);
}

void TextureCache::removeAll() {
    auto textures = std::move(textures_);
    textures_.clear();
    for (auto& [key, texture] : textures) texture->release();
}

void TextureCache::removeUnusedTextures() {
    ++removeUnusedCount_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->referenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<std::pair<std::string, Texture*>> TextureCache::contents() const {
    return {textures_.begin(), textures_.end()};
}

}  // namespace engine
