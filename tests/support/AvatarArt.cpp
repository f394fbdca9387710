/*
 * Registers small two-frame animations for tests and tells whether a sprite plays one of them.
 * registerFigure and loops share one naming scheme for frames, so loops finds by name what
 * registerFigure put in the frame cache.
 */
#include "support/AvatarArt.h"

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "testing/ActionQueries.h"
#include "testing/ResourceHooks.h"

namespace support {

namespace {

// Index 1 of "walk" gives "walk/1.png".
std::string frameName(const std::string& animation, int index) {
    return animation + "/" + std::to_string(index) + ".png";
}

}  // namespace

void registerFigure(const std::string& animation, float width, float height) {
    const engine::Size size(width, height);
    engine::testing::registerSheet(animation + ".plist",
                                   {{frameName(animation, 0), size, size}, {frameName(animation, 1), size, size}});
    engine::FrameCache::getInstance()->addSheet(animation + ".plist");
    engine::testing::registerAnimation(animation, {frameName(animation, 0), frameName(animation, 1)}, {1, 1}, 1.0f);
}

bool loops(const engine::Sprite* sprite, const std::string& animation) {
    const auto actions = engine::testing::actionsOf(sprite);
    // A second action beside the endless one makes this false too.
    if (actions.size() != 1 || actions[0].kind != "RepeatForever") return false;
    engine::FrameCache* frames = engine::FrameCache::getInstance();
    for (int i = 0; i < 2; ++i) {
        engine::SpriteFrame* frame = frames->frameByName(frameName(animation, i));
        // Either frame will do, as the one showing depends on the time run; a frame missing from
        // the cache is skipped.
        if (frame && sprite->isShowingFrame(frame)) return true;
    }
    return false;
}

float delayOf(const std::string& animation) {
    const engine::Animation* cached = engine::AnimationCache::getInstance()->animationByName(animation);
    // -1 stands for an animation that is not cached.
    return cached ? cached->getDelayPerUnit() : -1;
}

}  // namespace support
