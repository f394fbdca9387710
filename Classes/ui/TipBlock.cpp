#include "ui/TipBlock.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace ui {

TipBlock* TipBlock::gTipBlock = nullptr;

TipBlock::TipBlock() { gTipBlock = this; }

TipBlock::~TipBlock() {
    if (gTipBlock == this) gTipBlock = nullptr;
}

void TipBlock::show(float, float) {
    if (gTipBlock) {
        engine::log("already exist one TipBlock instance!");
        return;
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    TipBlock* block = engine::createAutoreleased<TipBlock>();
    if (running && block) running->addChild(block);
}

void TipBlock::close() {
    if (gTipBlock) gTipBlock->removeFromParent();
}

}  // namespace ui
