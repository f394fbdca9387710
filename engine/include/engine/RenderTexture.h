#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Rasteriser.h"

namespace engine {

class Image;
class Sprite;
class Texture;

// An offscreen RGBA buffer of w × h pixels; between begin() and end(), visiting a node draws its
// subtree into the buffer, world (0, 0) being the buffer's lower-left pixel.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    using Node::init;
    bool init(int width, int height);

    void begin();
    // Clears first; channels 0 to 1, stored as round(value × 255).
    void begin(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    void end();

    // The buffer's texture shown as a sprite (a child of this node).
    Sprite* getSprite() const { return sprite_; }
    Texture* getTexture() const { return texture_; }
    // A copy of the buffer, rows from the top (autoreleased).
    Image* readImage() const;

    // The render texture being drawn into, or null.
    static RenderTexture* current();

    // The buffer, for drawing into.
    PixelTarget pixelTarget() const;
    // The world point that lands on the buffer's lower-left pixel ((0, 0) unless moved, so that
    // a subtree anywhere on the screen can be drawn around its box).
    void setWorldOrigin(const Point& origin) { worldOrigin_ = origin; }
    const Point& getWorldOrigin() const { return worldOrigin_; }

    // Records the key of a texture drawn into this buffer since begin().
    void noteDrawnTexture(const std::string& key);

private:
    Texture* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    std::vector<std::string> drawnKeys_;
    bool drawing_ = false;
    Point worldOrigin_;
};

}  // namespace engine
