#pragma once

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

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

    const std::string& getKey() const { return key_; }
    void setKey(const std::string& key) { key_ = key; }

    void setFiltering(TextureFilter filter) { filter_ = filter; }
    TextureFilter getFiltering() const { return filter_; }
    void setWrap(TextureWrap wrap) { wrap_ = wrap; }
    TextureWrap getWrap() const { return wrap_; }

    // RGBA, rows from the top.
    const unsigned char* getPixels() const { return pixels_.data(); }
    // Only render textures draw into their own texture.
    unsigned char* writablePixels() { return pixels_.data(); }

    // Keys of the textures that went into the image this texture was made from (grey copies).
    const std::vector<std::string>& getDerivedFrom() const { return derivedFrom_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::string key_;
    TextureFilter filter_ = TextureFilter::Linear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    std::vector<unsigned char> pixels_;
    std::vector<std::string> derivedFrom_;
};

}  // namespace engine
