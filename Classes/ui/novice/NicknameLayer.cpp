#include "ui/novice/NicknameLayer.h"

#include "engine/Log.h"

namespace ui::novice {

NicknameLayer* NicknameLayer::create() { return engine::createAutoreleased<NicknameLayer>(); }

void NicknameLayer::show(bool rename) { engine::log("nickname layer: show %d", rename ? 1 : 0); }

}  // namespace ui::novice
