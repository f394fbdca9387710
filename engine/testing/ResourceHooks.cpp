/*
 * Registers virtual resources for tests and reports what the caches hold. Registrations go to
 * VirtualResources, while the listings read the frame, animation and texture caches, so a
 * registered name need not appear in a listing.
 */
#include "testing/ResourceHooks.h"

#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/FrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine::testing {

// Takes the pixels by value and moves them on, so a caller can hand over a large buffer without a
// copy.
void registerImage(const std::string& name, int width, int height, std::vector<unsigned char> pixels) {
    VirtualResources::registerImage(name, VirtualResources::Image{width, height, std::move(pixels)});
}

void registerSheet(const std::string& name, std::vector<VirtualResources::Frame> frames) {
    VirtualResources::registerSheet(name, std::move(frames));
}

void registerAnimation(const std::string& name, std::vector<std::string> frameNames,
                       std::vector<float> delayUnits, float delayPerUnit, int loops, bool restore) {
    VirtualResources::registerAnimation(
        name, VirtualResources::Animation{std::move(frameNames), std::move(delayUnits), delayPerUnit, loops, restore});
}

void setLenientResources(const Size& placeholderSize) { VirtualResources::setLenient(placeholderSize); }

// An empty size turns placeholders off; registrations stay.
void setStrictResources() { VirtualResources::setLenient(std::nullopt); }

// The caches must go as well as the registrations, or entries already resolved would still answer
// for forgotten names. Clearing the registrations also returns to strict mode.
void resetResources() {
    AnimationCache::destroyInstance();
    FrameCache::destroyInstance();
    TextureCache::destroyInstance();
    VirtualResources::clear();
    MissLog::clear();
}

const std::vector<MissLog::Miss>& missLog() { return MissLog::misses(); }

std::vector<std::string> loadedSheets() { return FrameCache::getInstance()->loadedSheets(); }

std::vector<std::string> frameNames() { return FrameCache::getInstance()->frameNames(); }

std::vector<std::pair<std::string, float>> animationNames() { return AnimationCache::getInstance()->contents(); }

std::string animationNameOf(const Animate* animate) {
    // A null Animate gives the same empty name as an animation the cache does not hold.
    return animate ? AnimationCache::getInstance()->nameOf(animate->getAnimation()) : "";
}

std::vector<TextureInfo> textures() {
    std::vector<TextureInfo> out;
    for (const auto& [key, texture] : TextureCache::getInstance()->contents()) {
        // Copies the key and sources and reads the count at this moment; later retains and
        // releases do not change the result.
        out.push_back({key, texture->referenceCount(), texture->getDerivedFrom()});
    }
    return out;
}

int removeUnusedTexturesCount() { return TextureCache::getInstance()->removeUnusedTexturesCount(); }

}  // namespace engine::testing
