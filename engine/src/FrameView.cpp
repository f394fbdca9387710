/*
 * Keeps the window's frame size and an optional design size, and derives one scale for both axes
 * from them whenever either changes. create applies the shared initial size, so that has to be set
 * beforehand to affect a new view. Scissor calls pass straight to Scissor with their coordinates
 * unscaled.
 */
#include "engine/FrameView.h"

#include <algorithm>

#include "engine/Scissor.h"

namespace engine {

namespace {
Size initialFrameSize(960, 640);
}  // namespace

FrameView* FrameView::create() {
    auto* view = new FrameView();
    view->setFrameSize(initialFrameSize.width, initialFrameSize.height);
    return autoreleased(view);
}

void FrameView::setInitialFrameSize(const Size& size) { initialFrameSize = size; }

Size FrameView::getInitialFrameSize() { return initialFrameSize; }

void FrameView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateScales();
}

void FrameView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    designSize_ = Size(width, height);
    updateScales();
}

Size FrameView::getWindowSize() const { return hasDesignResolution() ? designSize_ : frameSize_; }

void FrameView::updateScales() {
    scaleX_ = scaleY_ = 1;
    if (!hasDesignResolution()) return;
    // The larger ratio makes the design area cover the whole frame. A 960x640 frame with a 480x360
    // design gives 2 and about 1.78, so the scale is 2.
    scaleX_ = scaleY_ = std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

void FrameView::setScissorInPoints(float x, float y, float width, float height) {
    Scissor::setRect(Rect(x, y, width, height));
}

void FrameView::setScissorEnabled(bool enabled) { Scissor::setEnabled(enabled); }

bool FrameView::isScissorEnabled() const { return Scissor::isEnabled(); }

const Rect& FrameView::getScissorRect() const { return Scissor::getRect(); }

}  // namespace engine
