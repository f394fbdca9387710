/*
 * Provides a pixel buffer that nodes can draw into, shown through a child sprite that uses the
 * same texture. begin puts the object on a shared stack and end takes it off; the top of the stack
 * is what current returns and where painting goes. The object also collects the keys of textures
 * drawn since begin, which readImage passes on to the image.
 */
#include "engine/RenderTexture.h"

#include <cmath>

#include "engine/DrawLog.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

namespace {

std::vector<RenderTexture*>& drawingStack() {
    static std::vector<RenderTexture*> stack;
    return stack;
}

unsigned char channel(float value) {
    // NaN becomes 0 through fmax, and 0.5 becomes 128 by rounding 127.5 up.
    return static_cast<unsigned char>(std::lround(std::fmin(1.0f, std::fmax(0.0f, value)) * 255.0f));
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

RenderTexture::~RenderTexture() {
    // Leaves the stack, so that current cannot return a destroyed object.
    if (drawing_) end();
    if (texture_) texture_->release();
}

bool RenderTexture::init(int width, int height) {
    // May fail before the texture is made, which is why the destructor checks texture_.
    if (width <= 0 || height <= 0 || !Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    auto* image = new Image();
    image->initWithSize(width, height);
    texture_ = new Texture();
    texture_->initWithImageTaken(image);
    image->release();
    sprite_ = Sprite::createWithTexture(texture_);
    sprite_->setPosition(Point(width / 2.0f, height / 2.0f));
    addChild(sprite_);
    return true;
}

void RenderTexture::begin() {
    // Forgets the earlier keys but leaves the pixels, which stay until clear or new drawing
    // replaces them.
    drawnKeys_.clear();
    // Keeps one entry per object; a second begin does not move it to the top.
    if (!drawing_) drawingStack().push_back(this);
    drawing_ = true;
}

void RenderTexture::begin(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    const Rgba colour{channel(r), channel(g), channel(b), channel(a)};
    // Fills the whole buffer and ignores the scissor.
    Rasteriser::clear(pixelTarget(), colour);
    if (!DrawLog::isCapturing()) return;
    DrawLogEntry entry;
    entry.kind = DrawLogEntry::Kind::Clear;
    entry.nodeKind = "RenderTexture";
    entry.rect = Rect(0, 0, static_cast<float>(texture_->getWidth()), static_cast<float>(texture_->getHeight()));
    entry.colour = colour;
    entry.target = uniqueId();
    DrawLog::record(std::move(entry));
}

void RenderTexture::end() {
    auto& stack = drawingStack();
    // Removes the object wherever it lies, so nested targets may end in any order.
    std::erase(stack, this);
    drawing_ = false;
}

RenderTexture* RenderTexture::current() {
    auto& stack = drawingStack();
    return stack.empty() ? nullptr : stack.back();
}

PixelTarget RenderTexture::pixelTarget() const {
    // Unclipped here; Painter adds the scissor.
    return PixelTarget{texture_->writablePixels(), texture_->getWidth(), texture_->getHeight(), false, Rect()};
}

Image* RenderTexture::readImage() const {
    Image* image = Image::create();
    image->initWithPixels(texture_->getWidth(), texture_->getHeight(), texture_->getPixels());
    image->setDerivedFrom(drawnKeys_);
    return image;
}

void RenderTexture::noteDrawnTexture(const std::string& key) {
    // Keeps each key once, in order of first drawing; textures without a key are not noted.
    if (key.empty()) return;
    for (const auto& known : drawnKeys_) {
        if (known == key) return;
    }
    drawnKeys_.push_back(key);
}

}  // namespace engine
