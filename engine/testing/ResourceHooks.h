#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/MissLog.h"
#include "engine/Types.h"
#include "engine/VirtualResources.h"

namespace engine {
class Animate;
}

namespace engine::testing {

// Virtual resources: names the caches resolve without files.
void registerImage(const std::string& name, int width, int height,
                   std::vector<unsigned char> pixels = {});
void registerSheet(const std::string& name, std::vector<VirtualResources::Frame> frames);
void registerAnimation(const std::string& name, std::vector<std::string> frameNames,
                       std::vector<float> delayUnits, float delayPerUnit, int loops = 1,
                       bool restore = false);
// Every unknown image and frame name resolves to a placeholder of this size.
void setLenientResources(const Size& placeholderSize);
void setStrictResources();
// Forgets every registration, cached texture, frame, sheet and animation, and the misses.
void resetResources();

const std::vector<MissLog::Miss>& missLog();

// Cache contents.
std::vector<std::string> loadedSheets();
std::vector<std::string> frameNames();
std::vector<std::pair<std::string, float>> animationNames();
// The cache name of the animation an Animate plays ("" for an animation the cache does not hold).
std::string animationNameOf(const Animate* animate);
struct TextureInfo {
    std::string key;
    unsigned referenceCount;
    std::vector<std::string> derivedFrom;
};
std::vector<TextureInfo> textures();
int removeUnusedTexturesCount();

}  // namespace engine::testing
