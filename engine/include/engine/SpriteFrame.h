#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Types.h"

namespace engine {

class Texture;

// A rectangle of a texture, possibly stored turned 90° clockwise, with the trimming it had:
// offset of the trimmed centre from the untrimmed centre, and the untrimmed size.
class SpriteFrame : public Object {
public:
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect, bool rotated,
                                          const Point& offset, const Size& originalSize);
    ~SpriteFrame() override;

    bool init(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
              const Size& originalSize);

    Texture* getTexture() const { return texture_; }
    // In the texture, origin top-left; the size is the unrotated one.
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Point& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

    SpriteFrame* copy() const override;

private:
    Texture* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Point offset_;
    Size originalSize_;
};

}  // namespace engine
