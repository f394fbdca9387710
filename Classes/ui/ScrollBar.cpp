/*
 * Sizes and places a scroll bar's thumb from the view's size, content size and container position.
 * Creation stores the view, builds the two images, then calls refresh, which works out the bar
 * size and the resting thumb length and hands over to updataPos for the position. updataPos relies
 * on that stored length, so a change of content size needs refresh first, while plain scrolling
 * needs only updataPos. A null track means there is nothing to draw, and both methods then return
 * at once.
 */
#include "ui/ScrollBar.h"

#include <algorithm>

#include "SpriteFrameMgr.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/ScrollView.h"

namespace ui {

ScrollBar* ScrollBar::createAssociative(engine::ScrollView* view) { return createAssociative(view, engine::Size()); }

ScrollBar* ScrollBar::createAssociative(engine::ScrollView* view, const engine::Size& size) {
    auto* bar = new ScrollBar();
    if (!bar->initAssociative(view, size)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool ScrollBar::initAssociative(engine::ScrollView* view, const engine::Size& size) {
    if (view == nullptr) {
        engine::log("scroll bar: no scroll view, not created");
        return false;
    }
    if (!engine::Node::init()) return false;
    // The view is stored before layoutBar because isVertical, and through it every along/across
    // helper, reads the direction from it.
    scrollView = view;
    barSize = size;
    layoutBar();
    refresh();
    return true;
}

bool ScrollBar::isVertical() const { return scrollView->getDirection() == engine::ScrollDirection::Vertical; }

float ScrollBar::along(const engine::Size& size) const { return isVertical() ? size.height : size.width; }

float ScrollBar::across(const engine::Size& size) const { return isVertical() ? size.width : size.height; }

engine::Size ScrollBar::sized(float alongLength, float acrossLength) const {
    return isVertical() ? engine::Size(acrossLength, alongLength) : engine::Size(alongLength, acrossLength);
}

engine::Point ScrollBar::placed(float alongPosition, float acrossPosition) const {
    return isVertical() ? engine::Point(acrossPosition, alongPosition) : engine::Point(alongPosition, acrossPosition);
}

void ScrollBar::layoutBar() {
    // A view that scrolls both ways gets no images. The node is still created, but track stays
    // null, so refresh and updataPos do nothing.
    if (scrollView->getDirection() == engine::ScrollDirection::Both) return;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    const bool vertical = isVertical();
    const char* trackFrame = vertical ? "ui/common/scroll_bar_bg.png" : "ui/common/scroll_bar_h_bg.png";
    const char* thumbFrame = vertical ? "ui/common/scroll_bar.png" : "ui/common/scroll_bar_h.png";
    track = engine::NineSlice::createWithFrameName(trackFrame);
    thumb = engine::NineSlice::createWithFrameName(thumbFrame);
    if (track == nullptr || thumb == nullptr) {
        engine::log("scroll bar: frames missing, no bar drawn");
        // Both pointers are cleared together, so a test of track alone also answers for thumb.
        track = thumb = nullptr;
        return;
    }
    for (engine::NineSlice* part : {track, thumb}) {
        const engine::Size original = part->getOriginalSize();
        part->setCapInsets(vertical ? engine::Rect(5, 25, original.width - 10, original.height - 50)
                                    : engine::Rect(25, 5, original.width - 50, original.height - 10));
    }
    // The default centre third.
    thumb->setCapInsets(engine::Rect());
    addChild(track);
    addChild(thumb);
}

void ScrollBar::refresh() {
    if (track == nullptr) return;
    // One zero side is enough to replace both sides. The result is kept in barSize, so later
    // refreshes reuse it even if the view's size has changed.
    if (barSize.width == 0 || barSize.height == 0) {
        barSize = sized(along(scrollView->getViewSize()), across(track->getPreferredSize()));
    }
    track->setPreferredSize(barSize);
    const float content = along(scrollView->getContentSize());
    // Content no longer than the view has no offset range to show, whatever the bar's length.
    if (content <= along(barSize) || content <= along(scrollView->getViewSize())) {
        setVisible(false);
        thumbLength = 0;
        return;
    }
    setVisible(true);
    // The thumb takes the share of the bar that the bar takes of the content: a 400 bar with 1000
    // of content gives 400 * 400 / 1000 = 160. With 4000 of content the result would be 40, so the
    // minimum of 80 applies.
    thumbLength = std::max(kShortestThumb, along(barSize) * along(barSize) / content);
    thumb->setPreferredSize(sized(thumbLength, across(barSize) - sideInset));
    track->setPosition(barSize.width / 2, barSize.height / 2);
    thumb->setPosition(track->getPosition());
    updataPos();
}

float ScrollBar::squeezed(float pull, float viewLength) const {
    // A pull as long as the view halves the thumb, subject to the minimum. With a thumb of 160 and
    // a view of 400, a pull of 100 gives 160 * (1 - 100 / 800) = 140.
    return std::max(kShortestThumb, thumbLength * (1 - pull / (2 * viewLength)));
}

void ScrollBar::updataPos() {
    if (track == nullptr || !isVisible()) return;
    const float view = along(scrollView->getViewSize());
    const float content = along(scrollView->getContentSize());
    const float trackLength = along(barSize);
    const float middle = across(barSize) / 2;
    const engine::Point offsetPoint = scrollView->getContainer()->getPosition();
    // Measured from the end the content starts at: the top for vertical views, the left otherwise.
    const float offset = isVertical() ? view - content - offsetPoint.y : offsetPoint.x;
    const float startEnd = endMargin;
    float length = thumbLength;
    float position = 0;
    // At rest the offset runs from 0 at the content's start to view - content at its end. A view
    // of 400 with 1000 of content gives 0 to -600, so a value above 0 or below -600 is a pull past
    // that end, and the squeezed thumb stays 5 from the track's end.
    if (offset > 0) {
        length = squeezed(offset, view);
        position = length / 2 + startEnd;
    } else if (offset < view - content) {
        length = squeezed(view - content - offset, view);
        position = trackLength - length / 2 - endMargin;
    } else {
        const float low = thumbLength / 2 + endMargin;
        // r goes from 0 to -1, hence the subtraction below. With a track of 400, a thumb of 160
        // and offset -300 of -600, low is 85, the far limit is 315 and r is -0.5, so the thumb's
        // centre lands at 85 + 0.5 * 230 = 200.
        const float r = offset / (content - view);
        position = low - r * (trackLength - thumbLength / 2 - endMargin - low);
    }
    // Resizes only on a change of length, which also restores the resting length once a pull is
    // over.
    if (along(thumb->getPreferredSize()) != length) thumb->setPreferredSize(sized(length, across(barSize) - sideInset));
    // Vertical bars count from the bottom, where a thumb at the content's start sits at the top.
    thumb->setPosition(placed(isVertical() ? trackLength - position : position, middle));
}

}  // namespace ui
