/*
 * Finds bag art through a chain of fallbacks and closes the bubble around a node.
 */
#include "ui/bag/BagArt.h"

#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "ui/TipInfo.h"

namespace ui::bag {

// The frame cache wins over an image file of the same name.
engine::Sprite* bagSprite(const std::string& name) {
    engine::FrameCache* frames = engine::FrameCache::getInstance();
    if (engine::SpriteFrame* frame = frames->find(name)) return engine::Sprite::createWithFrame(frame);
    if (engine::Sprite* sprite = engine::Sprite::create(name)) return sprite;
    if (engine::Sprite* placeholder = engine::Sprite::createWithFrameName(name)) return placeholder;
    return engine::Sprite::create();
}

// The search starts at the node itself and ends with the nearest bubble; its removal can destroy
// the nodes below, so the walk must stop there.
void closeBubbleOf(engine::Node* node) {
    for (engine::Node* at = node; at; at = at->getParent()) {
        if (dynamic_cast<TipInfo*>(at)) {
            at->removeFromParent();
            return;
        }
    }
}

std::string unsignedText(unsigned long long value) { return std::to_string(value); }

}  // namespace ui::bag
