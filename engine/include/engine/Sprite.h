#pragma once

#include <string>

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/Types.h"

namespace engine {

class SpriteFrame;
class Texture;

// A textured rectangle (a texture rectangle or a sprite frame), or, without a texture, a solid
// rectangle of its colour and opacity.
class Sprite : public RgbaNode {
public:
    static Sprite* create();
    // Null when the file does not load.
    static Sprite* create(const std::string& file);
    static Sprite* createWithFrameName(const std::string& name);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    ~Sprite() override;

    bool init() override;
    bool init(SpriteFrame* frame);
    bool init(Texture* texture, const Rect& rect);

    // Keeps the texture rectangle; null makes the sprite untextured.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    // Content size = the untrimmed size (the rectangle's size in the first form).
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    const Point& getOffsetPosition() const { return offset_; }

    virtual void setFrame(SpriteFrame* frame);
    // The frame last given, or a new (autoreleased) frame of the current texture and rectangle.
    SpriteFrame* getFrame();
    bool isShowingFrame(SpriteFrame* frame) const;

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(BlendFactor src, BlendFactor dst) { setBlendFunc(BlendFunc{src, dst}); }
    void setBlendFunc(const BlendFunc& blend);
    BlendFunc getBlendFunc() const;

    void draw() override;

private:
    void rememberFrame(SpriteFrame* frame);

    Texture* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    SpriteFrame* frame_ = nullptr;
    bool flipX_ = false;
    bool flipY_ = false;
    bool blendSet_ = false;
    BlendFunc blend_;
};

}  // namespace engine
