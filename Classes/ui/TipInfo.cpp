/*
 * Shows a framed description next to a target node and takes it away at a touch. Building and
 * placing are separate steps: initWithInfo sizes the frame around the content, and onEnter then
 * asks getTipAdjustPositon for a place. That function tries the candidate directions in order,
 * computing a centre for each and testing it against the screen. The scene finds an earlier bubble
 * by kTag, so show can replace it.
 */
#include "ui/TipInfo.h"

#include "SpriteFrameMgr.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "ui/Button.h"

namespace ui {

namespace {

constexpr float kCap = 53;
constexpr float kGap = 12;

}  // namespace

// The old bubble is removed after the new one has been built and a scene found, so a failed call
// leaves the old one in place.
void TipInfo::show(engine::Node* target, engine::Node* content, bool closeButton, bool closeOnInsideTouch) {
    auto* bubble = new TipInfo();
    if (!bubble->initWithInfo(target, content, closeButton, closeOnInsideTouch)) {
        delete bubble;
        return;
    }
    bubble->autorelease();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        engine::log("info bubble: no running scene, not shown");
        return;
    }
    // a new bubble replaces the one shown, if any
    if (engine::Node* shown = running->getChildByTag(kTag)) running->removeChild(shown);
    running->addChild(bubble);
}

bool TipInfo::initWithInfo(engine::Node* targetNode, engine::Node* contentNode, bool closeButton, bool insideCloses) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!engine::Layer::init() || !targetNode || !contentNode) return false;
    closeOnInsideTouch = insideCloses;
    setTag(kTag);
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(-128);
    // The target is not added to the bubble, just remembered through a plain pointer, and must
    // still exist when onEnter measures it.
    target = targetNode;
    content = contentNode;
    engine::SpriteFrame* source = engine::FrameCache::getInstance()->frameByName("ui/common/tipinfo.png");
    if (!source) {
        engine::log("info bubble frame missing");
        return false;
    }
    const engine::Size original = source->getOriginalSize();
    // The stretching middle is what remains inside 53 on every side: an image of 120 by 120 leaves
    // 14 by 14.
    frame = engine::NineSlice::createWithFrame(
        source, engine::Rect(kCap, kCap, original.width - 2 * kCap, original.height - 2 * kCap));
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(frame);
    addChild(content);
    const engine::Size inner = content->getContentSize();
    // Content of 200 by 100 gives a frame of 253 by 153. The content itself keeps the position and
    // anchor its maker gave it.
    frame->setPreferredSize(engine::Size(inner.width + kCap, inner.height + kCap));
    const engine::Size size = frame->getContentSize();
    setContentSize(size);
    if (closeButton) {
        Button* close = Button::create(engine::Sprite::createWithFrameName("ui/common/tip_close_n.png"),
                                       engine::Sprite::createWithFrameName("ui/common/tip_close_p.png"),
                                       shared::bind(&TipInfo::onCloseClick, this));
        close->setPosition(size.width - 15, size.height - 15);
        close->setClickRegionFactor(1.5f, DIRECTION_CENTER);
        frame->addChild(close);
    }
    return true;
}

void TipInfo::onCloseClick(engine::Object*) {
    // The bubble may be freed by this, so nothing after it touches a member.
    removeFromParent();
    engine::Audio::getInstance()->playEffect("sound/btn_close.mp3");
}

// Takes the target's lower left corner in world space and adds half its size, which presumes a
// target that is neither scaled nor turned.
engine::Point TipInfo::getTargetMiddlePositon() const {
    const engine::Size& size = target->getContentSize();
    return target->convertToWorldSpace(engine::Point()) + engine::Point(size.width / 2, size.height / 2);
}

// Returns the centre of the frame, not a corner, so half of both sizes and the gap lie between the
// two middles. For a target 80 high at y 300 and a frame 153 high, up is 300 + 116.5 + 12 = 428.5,
// leaving the frame's lower edge at 352, 12 above the target's top at 340.
engine::Point TipInfo::getTipPositonByDirection(const engine::Point& middle, DirectionType direction) const {
    const engine::Size& t = target->getContentSize();
    const engine::Size& f = frame->getPreferredSize();
    const float up = middle.y + (t.height + f.height) / 2 + kGap;
    const float down = middle.y - (t.height + f.height) / 2 - kGap;
    const float right = middle.x + (t.width + f.width) / 2 + kGap;
    const float left = middle.x - (t.width + f.width) / 2 - kGap;
    switch (direction) {
        case DIRECTION_UP: return engine::Point(middle.x, up);
        case DIRECTION_UP_RIGHT: return engine::Point(right, up);
        case DIRECTION_RIGHT: return engine::Point(right, middle.y);
        case DIRECTION_DOWN_RIGHT: return engine::Point(right, down);
        case DIRECTION_DOWN: return engine::Point(middle.x, down);
        case DIRECTION_DOWN_LEFT: return engine::Point(left, down);
        case DIRECTION_LEFT: return engine::Point(left, middle.y);
        case DIRECTION_UP_LEFT: return engine::Point(left, up);
        // An unknown direction gives the origin, where a frame of any size hangs over the screen
        // edge and so fails fitsOnScreen.
        default: return engine::Point();
    }
}

// Touching the edge still counts as fitting.
bool TipInfo::fitsOnScreen(const engine::Point& centre) const {
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    const engine::Size& f = frame->getPreferredSize();
    return centre.x - f.width / 2 >= 0 && centre.x + f.width / 2 <= screen.width && centre.y - f.height / 2 >= 0 &&
           centre.y + f.height / 2 <= screen.height;
}

// On a screen of 960 by 640 a target at (800, 500) is in the upper right, so the order is left,
// down, then down left. The chosen order goes to the front of directions, which getDirections
// exposes; a repeated call puts its three before the earlier ones.
engine::Point TipInfo::getTipAdjustPositon() {
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    const engine::Point middle = getTargetMiddlePositon();
    const bool upper = middle.y > screen.height / 2;
    const bool rightHalf = middle.x > screen.width / 2;
    // Away from the nearer screen edges first.
    const int side = rightHalf ? DIRECTION_LEFT : DIRECTION_RIGHT;
    const int vertical = upper ? DIRECTION_DOWN : DIRECTION_UP;
    const int corner = upper ? (rightHalf ? DIRECTION_DOWN_LEFT : DIRECTION_DOWN_RIGHT)
                       : (rightHalf ? DIRECTION_UP_LEFT : DIRECTION_UP_RIGHT);
    directions.insert(directions.begin(), {side, vertical, corner});
    for (int direction : directions) {
        const engine::Point centre = getTipPositonByDirection(middle, static_cast<DirectionType>(direction));
        if (fitsOnScreen(centre)) return centre;
    }
    // When no direction fits, the bubble keeps its sideways distance from the target but moves to
    // half the screen height. It may still reach past a side edge.
    const engine::Point fallback = getTipPositonByDirection(middle, static_cast<DirectionType>(side));
    return engine::Point(fallback.x, screen.height / 2);
}

void TipInfo::onEnter() {
    engine::Layer::onEnter();
    // Placed on entering and not in initWithInfo, so that the target's position is the one it has
    // when the bubble appears.
    setPosition(getTipAdjustPositon());
}

bool TipInfo::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    const engine::Rect inside(engine::Point(), frame->getContentSize());
    if (inside.containsPoint(frame->convertTouchToNodeSpace(touch))) {
        // A touch on the frame is claimed whether or not it closes the bubble, so it does not go
        // on to what lies below.
        if (closeOnInsideTouch) removeFromParent();
        return true;
    }
    // Not claimed: the tap that closes the bubble goes on to what lies below.
    removeFromParent();
    return false;
}

}  // namespace ui
