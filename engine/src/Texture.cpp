#include "engine/Texture.h"

#include "engine/Image.h"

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
    return true;
}

}  // namespace engine
