/*
 * Keeps one texture per key and limits the memory their pixels take up. A lookup returns the
 * cached texture or loads, stores and returns a new one; the cache owns the creation reference, so
 * a caller that wants to keep a texture must retain it. When the budget is exceeded, the pixels of
 * the least recently used textures are dropped while the textures stay cached.
 */
#include "engine/TextureCache.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/MissLog.h"
#include "engine/Texture.h"
#include "engine/VirtualResources.h"

namespace engine {

namespace {

// Returns a reference to the pointer, so that getInstance can set it and destroyInstance can clear
// it.
TextureCache*& instance() {
    static TextureCache* cache = nullptr;
    return cache;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (instance() == nullptr) instance() = new TextureCache();
    return instance();
}

// Creates nothing, so a texture remaking its pixels does not bring a cache to life.
TextureCache* TextureCache::instanceIfExists() { return instance(); }

void TextureCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

TextureCache::~TextureCache() { removeAll(); }

Texture* TextureCache::textureFor(const std::string& path) {
    // Registered names are their own keys; files are cached by full path.
    const bool registered = VirtualResources::image(path) != nullptr;
    const std::string key = registered ? path : Files::getInstance()->fullPath(path);
    if (Texture* cached = find(key)) return cached;
    auto* image = new Image();
    Texture* texture = nullptr;
    // Room is made before the pixels are decoded, so the old ones and the new never add up.
    if (image->initWithImageFile(key, [this](size_t bytes) { keepWithinBudget(nullptr, bytes); })) {
        // The image is this call's own: its pixels move into the texture rather than being copied.
        texture = new Texture();
        texture->initWithImageTaken(image);
        if (!registered) texture->setRemake([key](Image& into) { return into.initWithImageFile(key); });
        store(texture, key);
    }
    image->release();
    if (texture == nullptr) MissLog::record("image", path);
    return texture;
}

// A cached texture wins and the image passed in is then ignored. Returns null if the image cannot
// be used.
Texture* TextureCache::addTexture(Image* image, const std::string& key) {
    if (Texture* cached = find(key)) return cached;
    auto* texture = new Texture();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    store(texture, key);
    return texture;
}

Texture* TextureCache::addTexture(Image* image, const std::string& key, Texture::Remake remake) {
    // Checked here as well, because otherwise a texture already cached would have its remake
    // function replaced.
    if (Texture* cached = find(key)) return cached;
    Texture* texture = addTexture(image, key);
    if (texture) texture->setRemake(std::move(remake));
    return texture;
}

void TextureCache::store(Texture* texture, const std::string& key) {
    texture->setKey(key);
    // The key must not be in the map yet, since an overwritten entry would not be released;
    // callers check with find first.
    textures_[key] = texture;  // the cache keeps the creation reference
    // The new texture is exempt, as its caller is about to use it.
    keepWithinBudget(texture);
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
    // The map is emptied before the releases, so code they set off finds an empty cache instead of
    // half-released entries.
    auto textures = std::move(textures_);
    textures_.clear();
    for (auto& [key, texture] : textures) texture->release();
}

void TextureCache::removeUnusedTextures() {
    ++removeUnusedCount_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means the cache's own reference is the only one left.
        if (it->second->referenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::setPixelBudget(size_t bytes) {
    pixelBudget_ = bytes;
    keepWithinBudget(nullptr);
}

size_t TextureCache::heldPixelBytes() const {
    size_t held = 0;
    for (const auto& entry : textures_) held += entry.second->heldBytes();
    return held;
}

void TextureCache::keepWithinBudget(const Texture* keep, size_t incoming) {
    // Leaves space for bytes about to arrive: with a budget of 100 and 30 incoming, the cached
    // textures may hold 70. An incoming size at or above the budget gives 0 instead of wrapping
    // round.
    const size_t budget = incoming < pixelBudget_ ? pixelBudget_ - incoming : 0;
    size_t held = heldPixelBytes();
    if (held <= budget) return;
    std::vector<Texture*> droppable;
    for (const auto& entry : textures_)
        if (entry.second != keep && entry.second->canDropPixels()) droppable.push_back(entry.second);
    // Least recently used first. If too few textures can be dropped, the total stays above the
    // budget.
    std::sort(droppable.begin(), droppable.end(),
              [](const Texture* a, const Texture* b) { return a->lastUse() < b->lastUse(); });
    for (Texture* texture : droppable) {
        if (held <= budget) return;
        // Subtracted before the drop, while the texture still reports the bytes it holds.
        held -= texture->heldBytes();
        texture->dropPixels();
    }
}

// A snapshot that adds no references, so a pointer in it is good only while its texture lives.
std::vector<std::pair<std::string, Texture*>> TextureCache::contents() const {
    return {textures_.begin(), textures_.end()};
}

}  // namespace engine
