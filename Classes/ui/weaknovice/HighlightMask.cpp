/*
 * Darkens the screen around one clear rectangle and filters touches by it. onSetSpriteAndPosition
 * renders the darkness into a texture once and cuts the rectangle out; from onEnter to onExit the
 * mask takes part in touch dispatch. The same rectangle serves both the drawing and the hit test,
 * so what looks clear is what lets a touch through.
 */
#include "ui/weaknovice/HighlightMask.h"

#include "SpriteFrameMgr.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "ui/SpriteLoad.h"

namespace ui::weaknovice {

namespace {
constexpr float kDarkAlpha = 0.3f;
}

HighlightMask* HighlightMask::create() { return engine::createAutoreleased<HighlightMask>(); }

HighlightMask::~HighlightMask() {
    // The rectangle is never added as a child, so this reference, taken when it was built, is what
    // keeps it alive.
    if (clearRect) clearRect->release();
}

bool HighlightMask::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_WEAKNOVICE);
    return engine::Sprite::init();
}

void HighlightMask::onSetSpriteAndPosition(float width, float height, const engine::Point& at, bool corners) {
    if (width != 0 && height != 0) {
        rectWidth = width;
        rectHeight = height;
        clearRect = engine::ColorLayer::create(engine::Rgba(255, 255, 255, 255), width, height);
        clearRect->retain();
        // Multiplies what is already in the texture by one less the source alpha. The rectangle is
        // opaque, so the darkness of 0.3 becomes 0.3 * (1 - 1) = 0 there.
        clearRect->setBlendFunc(engine::BlendFactor::Zero, engine::BlendFactor::OneMinusSrcAlpha);
        clearRect->setPosition(at);
        if (corners) {
            // The picture is used unflipped at the upper right and mirrored for the rest. For a
            // hole of 80 by 32 at 100, 50 the marks sit at 180, 82, then 100, 82, then 100, 50,
            // then 180, 50.
            addCorner(engine::Point(at.x + width, at.y + height), false, false);
            addCorner(engine::Point(at.x, at.y + height), true, false);
            addCorner(at, true, true);
            addCorner(engine::Point(at.x + width, at.y), false, true);
        }
    }
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    darkLayer = engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    darkLayer->getSprite()->setBlendFunc(engine::BlendFactor::SrcAlpha, engine::BlendFactor::OneMinusSrcAlpha);
    darkLayer->setPosition(engine::Point(window.width / 2, window.height / 2));
    addChild(darkLayer);
    darkLayer->begin(0, 0, 0, kDarkAlpha);
    // Must be drawn between begin and end to land in the texture, after begin has filled it with
    // the dark colour.
    if (clearRect) clearRect->visit();
    darkLayer->end();
}

void HighlightMask::addCorner(const engine::Point& at, bool flipX, bool flipY) {
    engine::Sprite* corner = fixedSprite("ui/weaknovice/corner.png");
    corner->setFlipX(flipX);
    corner->setFlipY(flipY);
    corner->setPosition(at);
    addChild(corner, 1);
}

void HighlightMask::onEnter() {
    engine::Sprite::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, touchPriority, true);
}

void HighlightMask::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(this);
    engine::Sprite::onExit();
}

bool HighlightMask::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    const engine::Point at = convertToNodeSpace(touch->getLocation());
    const bool inside =
        clearRect && engine::Rect(clearRect->getPosition().x, clearRect->getPosition().y, rectWidth, rectHeight)
                         .containsPoint(at);
    // Observers hear of the touch before the control below gets it. The result is a local, so it
    // holds whatever they do.
    touchEvent.trigger(inside);
    // Returning true claims the touch and swallows it; false lets it go on to the control under
    // the hole.
    return !inside;
}

}  // namespace ui::weaknovice
