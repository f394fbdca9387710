/*
 * Keeps an image's pixels in memory and can give them up and make them again later. Pixels are
 * either copied from an image that others still use or moved out of one that is no longer needed.
 * The size stays known while the pixels are gone, and remaking runs the stored function and
 * accepts only a result of that same size.
 */
#include "engine/Texture.h"

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace engine {

Texture* Texture::createWithImage(Image* image, const std::string& key) {
    auto* texture = new Texture();
    if (!texture->initWithImage(image)) {
        delete texture;
        return nullptr;
    }
    texture->setKey(key);
    texture->autorelease();
    return texture;
}

bool Texture::initWithImage(Image* image) {
    if (image == nullptr) return false;
    width_ = image->getWidth();
    height_ = image->getHeight();
    pixels_.assign(image->getData(), image->getData() + image->getDataLength());
    derivedFrom_ = image->getDerivedFrom();
    markUsed();
    return true;
}

bool Texture::initWithImageTaken(Image* image) {
    if (image == nullptr) return false;
    width_ = image->getWidth();
    height_ = image->getHeight();
    derivedFrom_ = image->getDerivedFrom();
    // Taken last, after everything else has been read from the image.
    pixels_ = image->takeData();
    markUsed();
    return true;
}

void Texture::dropPixels() {
    if (!canDropPixels()) return;
    std::vector<unsigned char>().swap(pixels_);  // gives the memory back, unlike clearing
    dropped_ = true;
}

void Texture::remakePixels() const {
    dropped_ = false;
    // Asks for room before decoding, at four bytes a pixel: 100 by 50 needs 20000 bytes.
    if (TextureCache* cache = TextureCache::instanceIfExists())
        cache->makeRoomFor(static_cast<size_t>(width_) * height_ * 4, this);
    auto* image = new Image();
    if (remake_(*image) && image->getWidth() == width_ && image->getHeight() == height_) {
        pixels_ = image->takeData();
    } else {
        // The source went or changed size since: transparent keeps every reader inside the texture.
        log("texture pixels could not be made again: %s", key_.c_str());
        pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    }
    image->release();
}

}  // namespace engine
