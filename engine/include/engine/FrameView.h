#pragma once

#include "engine/Object.h"
#include "engine/Types.h"

namespace engine {

enum class ResolutionPolicy { NoBorder };

// The surface the game draws on: its size in pixels, the design size and the scissor state.
class FrameView : public Object {
public:
    // Starts with the surface size given by setInitialFrameSize (960 x 640 by default).
    static FrameView* create();
    static void setInitialFrameSize(const Size& size);
    static Size getInitialFrameSize();

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    // No-border: both scales are the larger of the two frame-to-design ratios.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    bool hasDesignResolution() const { return designSize_.width > 0 && designSize_.height > 0; }
    // The design size when one is set, else the frame size.
    Size getWindowSize() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // The screen's scissor (engine/Scissor.h), shared with drawing that has no view at hand.
    void setScissorInPoints(float x, float y, float width, float height);
    void setScissorEnabled(bool enabled);
    bool isScissorEnabled() const;
    const Rect& getScissorRect() const;

private:
    void updateScales();

    Size frameSize_{960, 640};
    Size designSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
};

}  // namespace engine
