#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/VirtualResources.h"

namespace engine {

// A decoded picture: RGBA, 8 bits per channel, rows from the top, not premultiplied.
class Image : public Object {
public:
    static Image* create();

    // PNG content is recognised by its signature, whatever the name ends with.
    bool initWithImageFile(const std::string& path);
    // The same; before a PNG file's pixels are allocated, `beforeDecode` gets their size in bytes
    // from the file's header (a cache makes room for them).
    bool initWithImageFile(const std::string& path, const std::function<void(size_t)>& beforeDecode);
    bool initWithImageData(const unsigned char* bytes, size_t length);
    // A transparent image.
    bool initWithSize(int width, int height);
    // Raw RGBA pixels (width × height × 4 bytes).
    bool initWithPixels(int width, int height, const unsigned char* rgba);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    unsigned char* getData() { return pixels_.data(); }
    const unsigned char* getData() const { return pixels_.data(); }
    size_t getDataLength() const { return pixels_.size(); }
    // Hands the pixels over (a texture made from an image nobody else reads); the image is left empty.
    std::vector<unsigned char> takeData();
    bool hasAlpha() const { return hasAlpha_; }

    // Writes the pixels as an RGBA PNG file at the path (not through the file lookup).
    bool saveToFile(const std::string& path) const;

    // Keys of the textures drawn into the render texture this image was read from (tests).
    const std::vector<std::string>& getDerivedFrom() const { return derivedFrom_; }
    void setDerivedFrom(std::vector<std::string> keys) { derivedFrom_ = std::move(keys); }

private:
    bool initWithVirtual(const VirtualResources::Image& image);
    bool decodePng(const unsigned char* bytes, size_t length);

    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = true;
    std::vector<unsigned char> pixels_;
    std::vector<std::string> derivedFrom_;
};

}  // namespace engine
