/*
 * Builds a row of nine items that two arrow buttons move sideways. init gets each item from the
 * caller's factory and puts it in the scroll view's container. Touch scrolling is off, so within
 * this class the content offset changes only through scrollForLevel and the arrows. Both work in
 * whole steps between 0 and kLastOffset, and the arrow handlers test the offset before moving,
 * which keeps it in that range.
 */
#include "ui/army/ArmyStrip.h"

#include <algorithm>

#include "engine/NineSlice.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/SpriteLoad.h"

namespace ui::army {

namespace {

constexpr float kStripY = -241;
constexpr float kFrameY = -242;
const engine::Size kFrameSize(720, 111);
const engine::Size kViewSize(690, 111);
constexpr float kViewInset = 15;
constexpr float kItemGap = 5;
constexpr float kArrowX = 400;
constexpr float kArrowRegion = 2.2f;

}  // namespace

ArmyStrip* ArmyStrip::create(const ItemFactory& factory) { return engine::createAutoreleased<ArmyStrip>(factory); }

bool ArmyStrip::init(const ItemFactory& factory) {
    if (!engine::Node::init()) return false;
    engine::Sprite* bottom = fixedSprite("ui/army/army_bg_bottom.png");
    bottom->setPositionY(kStripY);
    addChild(bottom);
    engine::NineSlice* frame = engine::NineSlice::createWithFrameName("ui/common/window_bottom.png",
                                                                       engine::Rect(20, 20, 20, 20));
    // If the frame picture gives no object, a plain nine-slice takes its place, so the calls below
    // have something to work on.
    if (!frame) frame = engine::NineSlice::create();
    frame->setPreferredSize(kFrameSize);
    frame->setPositionY(kFrameY);
    addChild(frame);
    scrollView = engine::ScrollView::create(kViewSize);
    scrollView->setTouchEnabled(false);
    scrollView->setDelegate(this);
    // Gives x = -360 + 15 = -345; with a view 690 wide, that leaves 15 of the frame free on the
    // right as well.
    scrollView->setPosition(-kFrameSize.width / 2 + kViewInset, kFrameY - kFrameSize.height / 2 + kViewInset);
    addChild(scrollView);
    for (int type = 0; type < kTypeCount; ++type) {
        engine::Node* item = factory(static_cast<entities::ArmyType>(type));
        // One missing item fails the whole strip, before the arrows are made.
        if (!item) return false;
        const engine::Size& size = item->getContentSize();
        // Type 2 is placed at half its width + 5 + 230, so centre-anchored items have their left
        // edges one kStep apart whatever their width.
        item->setPosition(size.width / 2 + kItemGap + kStep * type, kViewSize.height / 2);
        scrollView->getContainer()->addChild(item);
        items.push_back(item);
    }
    // 5 + 115 * 9 = 1040, which is 350 more than the view; kLastOffset of -345 is three steps and
    // stops 5 short of the end.
    scrollView->getContainer()->setContentSize(engine::Size(kItemGap + kStep * kTypeCount, kViewSize.height));
    leftArrow = makeArrow(90, -kArrowX, &ArmyStrip::onLeftClick);
    rightArrow = makeArrow(-90, kArrowX, &ArmyStrip::onRightClick);
    return true;
}

// Level 65 gives -115, one step in. Level 70 and above end at -345, since -575 and -805 are raised
// to kLastOffset.
float ArmyStrip::initialOffset(unsigned level) {
    float offset = 0;
    if (level >= 100) offset = -805;
    else if (level >= 85) offset = -575;
    else if (level >= 70) offset = -345;
    else if (level >= 60) offset = -115;
    // Deeper offsets would show the last types beside an empty band.
    return std::max(offset, kLastOffset);
}

void ArmyStrip::scrollForLevel(unsigned level) {
    scrollView->setContentOffset(engine::Point(initialOffset(level), scrollView->getContentOffset().y));
}

Button* ArmyStrip::makeArrow(float rotation, float x, void (ArmyStrip::*click)(engine::Object*)) {
    Button* arrow = Button::create(fixedSprite("ui/common/arrowhead.png"), nullptr, shared::bind(click, this));
    arrow->setRotation(rotation);
    arrow->setPosition(x, kStripY);
    arrow->setClickRegionFactor(kArrowRegion, DIRECTION_CENTER);
    addChild(arrow);
    return arrow;
}

void ArmyStrip::onLeftClick(engine::Object*) {
    playClickSound();
    if (scrollView->getContentOffset().x < 0) moveBy(kStep);
}

void ArmyStrip::onRightClick(engine::Object*) {
    playClickSound();
    // From -230 a step reaches -345; there the next click only plays its sound.
    if (scrollView->getContentOffset().x > kLastOffset) moveBy(-kStep);
}

void ArmyStrip::setArrowsEnabled(bool enabled) {
    leftArrow->setEnabled(enabled);
    rightArrow->setEnabled(enabled);
}

engine::Node* ArmyStrip::getContainer() const { return scrollView->getContainer(); }

void ArmyStrip::moveBy(float dx) {
    const engine::Point offset = scrollView->getContentOffset();
    scrollView->setContentOffset(engine::Point(offset.x + dx, offset.y));
}

}  // namespace ui::army
