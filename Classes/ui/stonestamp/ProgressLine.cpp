/*
 * Draws a fraction as a bar growing from the left and moves an arrow along with the end of the
 * fill.
 */
#include "ui/stonestamp/ProgressLine.h"

#include <algorithm>

#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace ui::stonestamp {

namespace {

// At 3 percent or less the arrow is hidden.
constexpr float kArrowShownAbove = 0.03f;

}  // namespace

ProgressLine* ProgressLine::create() { return engine::createAutoreleased<ProgressLine>(); }

bool ProgressLine::init() {
    if (!engine::Node::init()) return false;
    engine::Sprite* fill = engine::Sprite::create("ui/stamp/stamp_progress.png");
    arrow = engine::Sprite::create("ui/stamp/progress_arrow.png");
    if (!fill || !arrow) return false;
    bar = engine::ProgressTimer::create(fill);
    bar->setType(engine::ProgressTimerType::Bar);
    bar->setMidpoint(engine::Point(0, 0.5f));
    bar->setBarChangeRate(engine::Point(1, 0));
    addChild(bar);
    arrow->setAnchorPoint(engine::Point(0, 0.5f));
    addChild(arrow);
    // Must precede setCurrentProgress, which reads the width from here.
    setContentSize(fill->getContentSize());
    setCurrentProgress(0);
    return true;
}

void ProgressLine::setCurrentProgress(float fraction) {
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    bar->setPercentage(100 * f);
    const float width = getContentSize().width;
    // The bar is centred on the node, so its left edge is at -width / 2. For width 200, an arrow
    // 20 wide and f 0.5 this gives -15, and the arrow spans -15 to 5 around the fill's end at 0.
    arrow->setPositionX(f * width - width / 2 - arrow->getContentSize().width / 2 - 5);
    arrow->setVisible(f > kArrowShownAbove);
}

}  // namespace ui::stonestamp
