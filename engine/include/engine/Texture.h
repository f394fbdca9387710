#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Types.h"

namespace engine {

class Image;

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

// Pixels held for drawing: a copy of a decoded image (or a render texture's buffer).
class Texture : public Object {
public:
    static Texture* createWithImage(Image* image, const std::string& key = "");

    bool initWithImage(Image* image);
    // Takes the image's pixels over instead of copying them; the image is left empty.
    bool initWithImageTaken(Image* image);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

    const std::string& getKey() const { return key_; }
    void setKey(const std::string& key) { key_ = key; }

    void setFiltering(TextureFilter filter) { filter_ = filter; }
    TextureFilter getFiltering() const { return filter_; }
    void setWrap(TextureWrap wrap) { wrap_ = wrap; }
    TextureWrap getWrap() const { return wrap_; }

    // RGBA, rows from the top; pixels dropped while unused are made again here.
    const unsigned char* getPixels() const {
        if (dropped_) remakePixels();
        return pixels_.data();
    }
    // Only render textures draw into their own texture.
    unsigned char* writablePixels() {
        if (dropped_) remakePixels();
        return pixels_.data();
    }

    // Makes the same pixels again into the image (decoding the file again, greying the source
    // again). With one, the texture may drop its pixels while unused (the texture cache's budget)
    // and the next read remakes them.
    using Remake = std::function<bool(Image& into)>;
    void setRemake(Remake remake) { remake_ = std::move(remake); }
    bool canDropPixels() const { return remake_ && !dropped_; }
    void dropPixels();
    // Bytes of pixels held now (none while dropped).
    size_t heldBytes() const { return pixels_.capacity(); }
    // Drawing marks its textures: the budget drops the least recently used pixels first.
    void markUsed() const { lastUse_ = ++useClock_; }
    uint64_t lastUse() const { return lastUse_; }

    // Keys of the textures that went into the image this texture was made from (grey copies).
    const std::vector<std::string>& getDerivedFrom() const { return derivedFrom_; }

private:
    void remakePixels() const;

    int width_ = 0;
    int height_ = 0;
    std::string key_;
    TextureFilter filter_ = TextureFilter::Linear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    // Made again on a read after being dropped, so a const read may fill them.
    mutable std::vector<unsigned char> pixels_;
    mutable bool dropped_ = false;
    Remake remake_;
    mutable uint64_t lastUse_ = 0;
    std::vector<std::string> derivedFrom_;

    static inline uint64_t useClock_ = 0;
};

}  // namespace engine
