#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class Image;
class Texture;

// Textures by full path (or by the key they were added under); the cache holds one reference.
class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops every texture (engine shutdown and test isolation).
    static void destroyInstance();

    // Loads on first use; missing or undecodable: null and a recorded miss.
    Texture* textureFor(const std::string& path);
    Texture* addTexture(Image* image, const std::string& key);
    Texture* find(const std::string& key) const;

    void remove(Texture* texture);
    void remove(const std::string& key);
    void removeAll();
    // Drops every texture only the cache still holds.
    void removeUnusedTextures();

    void setCompressedTexturesPremultiplied(bool on) { compressedPremultiplied_ = on; }
    bool isCompressedTexturesPremultiplied() const { return compressedPremultiplied_; }

    // For tests: the cached textures by key, and how often unused textures were dropped.
    std::vector<std::pair<std::string, Texture*>> contents() const;
    int removeUnusedTexturesCount() const { return removeUnusedCount_; }

    ~TextureCache();

private:
    TextureCache() = default;

    std::map<std::string, Texture*> textures_;
    bool compressedPremultiplied_ = false;
    int removeUnusedCount_ = 0;
};

}  // namespace engine
