/*
 * Extends the timed progress animation so that an arrow follows the edge of the fill. The action
 * retains the arrow while it exists and releases it on destruction.
 */
#include "scene/loading/ProgressWithArrow.h"

#include "engine/ProgressTimer.h"

namespace scene::loading {

ProgressWithArrow* ProgressWithArrow::create(engine::Node* arrow, float duration, float percentage) {
    auto* action = new ProgressWithArrow();
    action->initWithArrow(arrow, duration, percentage);
    action->autorelease();
    return action;
}

ProgressWithArrow::~ProgressWithArrow() {
    if (arrow) arrow->release();
}

bool ProgressWithArrow::initWithArrow(engine::Node* arrowNode, float duration, float percentage) {
    arrow = arrowNode;
    if (arrow) arrow->retain();
    return initWithDuration(duration, percentage);
}

void ProgressWithArrow::update(float t) {
    // The base class must run first, as the arrow is placed from the percentage it sets. With the
    // timer centred on 0, a width of 400 and 25 percent, the arrow goes to -200 + 100 = -100.
    ProgressTo::update(t);
    engine::ProgressTimer* progress = timer();
    if (!progress || !arrow) return;
    const float percentage = progress->getPercentage();
    const float width = progress->getContentSize().width;
    const float left = progress->getPosition().x - progress->getAnchorPoint().x * width;
    arrow->setPositionX(left + width * percentage / 100);
    if (percentage > kArrowShownAbove) arrow->setVisible(true);
}

// Unlike create, this does not autorelease, so the caller owns the copy.
ProgressWithArrow* ProgressWithArrow::copy() const {
    auto* action = new ProgressWithArrow();
    action->initWithArrow(arrow, getDuration(), to_);
    return action;
}

}  // namespace scene::loading
