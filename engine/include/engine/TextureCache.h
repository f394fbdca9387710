#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/Texture.h"

namespace engine {

class Image;

// Textures by full path (or by the key they were added under); the cache holds one reference.
// The pixels of textures decoded from files (and of those added with a way to make them again) are
// held within a budget: past it, the least recently used ones are dropped (the texture stays, with
// its size) and made again when next read.
class TextureCache {
public:
    // A phone gives a game's native heap little room; a picture larger than this is held alone.
    static constexpr size_t kDefaultPixelBudget = 24u << 20;

    static TextureCache* getInstance();
    // The cache if one exists; none is made.
    static TextureCache* instanceIfExists();
    // Drops every texture (engine shutdown and test isolation).
    static void destroyInstance();

    // Loads on first use; missing or undecodable: null and a recorded miss.
    Texture* textureFor(const std::string& path);
    Texture* addTexture(Image* image, const std::string& key);
    // The same for pixels the caller can make again: they count against the budget like a file's.
    Texture* addTexture(Image* image, const std::string& key, Texture::Remake remake);
    Texture* find(const std::string& key) const;

    void remove(Texture* texture);
    void remove(const std::string& key);
    void removeAll();
    // Drops every texture only the cache still holds.
    void removeUnusedTextures();

    void setPixelBudget(size_t bytes);
    size_t pixelBudget() const { return pixelBudget_; }
    // Bytes of pixels the cached textures hold now.
    size_t heldPixelBytes() const;
    // Drops pixels (never `keep`'s) until the budget holds `incoming` bytes more: before a texture
    // decodes its dropped pixels again.
    void makeRoomFor(size_t incoming, const Texture* keep) { keepWithinBudget(keep, incoming); }

    void setCompressedTexturesPremultiplied(bool on) { compressedPremultiplied_ = on; }
    bool isCompressedTexturesPremultiplied() const { return compressedPremultiplied_; }

    // For tests: the cached textures by key, and how often unused textures were dropped.
    std::vector<std::pair<std::string, Texture*>> contents() const;
    int removeUnusedTexturesCount() const { return removeUnusedCount_; }

    ~TextureCache();

private:
    TextureCache() = default;
    void store(Texture* texture, const std::string& key);
    // Drops the pixels of the least recently used textures that can make them again, never
    // `keep`'s, until the budget holds them with `incoming` bytes more.
    void keepWithinBudget(const Texture* keep, size_t incoming = 0);

    std::map<std::string, Texture*> textures_;
    size_t pixelBudget_ = kDefaultPixelBudget;
    bool compressedPremultiplied_ = false;
    int removeUnusedCount_ = 0;
};

}  // namespace engine
