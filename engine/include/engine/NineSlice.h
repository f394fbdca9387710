#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Types.h"

namespace engine {

class Sprite;
class SpriteFrame;
class Texture;

// A rectangle of a texture stretched to a preferred size while its cap areas keep their size.
// Cap insets are the centre rectangle, in the source's points from its top-left corner;
// the zero rectangle means the centre third.
class NineSlice : public RgbaNode {
public:
    static NineSlice* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static NineSlice* createWithFrameName(const std::string& name, const Rect& capInsets);
    static NineSlice* createWithFrameName(const std::string& name);
    static NineSlice* createWithFrame(SpriteFrame* frame, const Rect& capInsets);
    static NineSlice* createWithSprite(Sprite* sprite, const Rect& capInsets);
    static NineSlice* create();
    ~NineSlice() override;

    bool initWithTexture(Texture* texture, const Rect& rect, const Rect& capInsets, const std::string& sourceName);

    void setCapInsets(const Rect& capInsets);
    // As given; the zero rectangle stays zero here.
    const Rect& getCapInsets() const { return capInsets_; }
    // The centre rectangle in use: the given one inside the source, or the centre third.
    Rect centreRect() const;

    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // Keeps the preferred size equal to the content size.
    void setContentSize(const Size& size) override;

    // The source: its texture, the rectangle in it, and the file or frame name it came from.
    Texture* getTexture() const { return texture_; }
    const Rect& getSourceRect() const { return sourceRect_; }
    const std::string& getSourceName() const { return sourceName_; }

    // Nine parts: corners at their source size, edges stretched along one axis, the centre along both.
    void draw() override;

private:
    Rect clampedIntoSource(const Rect& capInsets) const;

    Texture* texture_ = nullptr;
    Rect sourceRect_;
    std::string sourceName_;
    Size originalSize_;
    Size preferredSize_;
    Rect capInsets_;
};

}  // namespace engine
