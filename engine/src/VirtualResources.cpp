/*
 * Keeps named images, sheets and animations in memory, together with an optional placeholder size,
 * in one process-wide State. The register calls store by name, the lookups hand out pointers into
 * the maps, and clear puts everything back to empty.
 */
#include "engine/VirtualResources.h"

#include <map>

namespace engine {

namespace {

struct State {
    std::map<std::string, VirtualResources::Image> images;
    std::map<std::string, std::vector<VirtualResources::Frame>> sheets;
    std::map<std::string, VirtualResources::Animation> animations;
    std::optional<Size> lenient;
};

// Built on the first call, so it is ready even for a registration made during static
// initialisation.
State& state() {
    static State s;
    return s;
}

// The pointer aims into the map: adding other names leaves it valid, registering the same name
// again changes what it points to, and clear ends its life. An unknown name gives null.
template <typename Map>
const typename Map::mapped_type* lookup(const Map& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void VirtualResources::registerImage(const std::string& name, Image image) {
    state().images[name] = std::move(image);
}

void VirtualResources::registerSheet(const std::string& name, std::vector<Frame> frames) {
    state().sheets[name] = std::move(frames);
}

void VirtualResources::registerAnimation(const std::string& name, Animation animation) {
    state().animations[name] = std::move(animation);
}

const VirtualResources::Image* VirtualResources::image(const std::string& name) {
    return lookup(state().images, name);
}

const std::vector<VirtualResources::Frame>* VirtualResources::sheet(const std::string& name) {
    return lookup(state().sheets, name);
}

const VirtualResources::Animation* VirtualResources::animation(const std::string& name) {
    return lookup(state().animations, name);
}

void VirtualResources::setLenient(std::optional<Size> placeholderSize) { state().lenient = placeholderSize; }

std::optional<Size> VirtualResources::lenientSize() { return state().lenient; }

// Sets just the dimensions, with fractions cut off: a lenient size of 32.9 x 16 gives 32 x 16.
std::optional<VirtualResources::Image> VirtualResources::placeholderImage() {
    if (!state().lenient) return std::nullopt;
    Image image;
    image.width = static_cast<int>(state().lenient->width);
    image.height = static_cast<int>(state().lenient->height);
    return image;
}

// Drops the lenient size too, so lookups are strict again.
void VirtualResources::clear() { state() = State(); }

}  // namespace engine
