/*
 * Puts a dimmed, touch-swallowing layer over the running scene and takes it off again on request
 * or after a time. The constructor records the layer in gTipBlock, which show reads to refuse a
 * second one and close reads to find the one to remove. Leaving the scene or being destroyed
 * clears that pointer, so a new blocker can follow in the same frame.
 */
#include "ui/TipBlock.h"

#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace ui {

TipBlock* TipBlock::gTipBlock = nullptr;

TipBlock::TipBlock() { gTipBlock = this; }

TipBlock::~TipBlock() {
    // The comparison keeps a dying older blocker from wiping the record of a newer one.
    if (gTipBlock == this) gTipBlock = nullptr;
}

void TipBlock::show(float autoCloseSeconds, float maskOpacity) {
    if (gTipBlock) {
        engine::log("already exist one TipBlock instance!");
        return;
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        engine::log("busy blocker: no running scene, not shown");
        return;
    }
    auto* block = new TipBlock();
    // A failed init needs no extra clean-up of gTipBlock: the constructor has set it and the
    // delete clears it.
    if (!block->init(autoCloseSeconds, maskOpacity)) {
        delete block;
        return;
    }
    block->autorelease();
    running->addChild(block);
}

void TipBlock::close() {
    if (gTipBlock) gTipBlock->removeFromParent();
}

bool TipBlock::init(float autoCloseSeconds, float maskOpacity) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(-128);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    const engine::Point centre(screen.width / 2, screen.height / 2);
    engine::Sprite* mask = engine::Sprite::create();
    mask->setTextureRect(engine::Rect(engine::Point(), screen));
    mask->setColor(engine::colours::black);
    // Opacity counts from 0 to 255; the fraction is dropped and just the low eight bits stay, so
    // 128.7 gives 128 and 300 gives 44.
    mask->setOpacity(static_cast<uint8_t>(static_cast<int>(maskOpacity) & 0xFF));
    mask->setPosition(centre);
    addChild(mask);
    if (engine::Sprite* icon = engine::Sprite::createWithFrameName("ui/common/block.png")) {
        icon->setPosition(centre);
        icon->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.4f, -180)));
        addChild(icon);
    } else {
        engine::log("busy blocker icon missing");
    }
    if (autoCloseSeconds > 0) scheduleOnce(&TipBlock::autoClose, autoCloseSeconds);
    return true;
}

void TipBlock::autoClose(float) { removeFromParent(); }

// A closed blocker may live on until the frame ends; from here on it is not the one shown.
void TipBlock::onExit() {
    if (gTipBlock == this) gTipBlock = nullptr;
    engine::Layer::onExit();
}

// Returning true claims the touch.
bool TipBlock::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

}  // namespace ui
