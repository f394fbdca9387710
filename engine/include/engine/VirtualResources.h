#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

// Images, sheets and animations that tests register by name, so that the caches resolve them
// without files; lenient mode turns every unknown image and frame name into a placeholder.
class VirtualResources {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> pixels;  // RGBA; empty: opaque white
    };
    struct Frame {
        std::string name;
        Size size;
        Size originalSize;
    };
    struct Animation {
        std::vector<std::string> frameNames;
        std::vector<float> delayUnits;  // one per frame; missing entries count 1
        float delayPerUnit = 0;
        int loops = 1;
        bool restore = false;
    };

    static void registerImage(const std::string& name, Image image);
    static void registerSheet(const std::string& name, std::vector<Frame> frames);
    static void registerAnimation(const std::string& name, Animation animation);

    static const Image* image(const std::string& name);
    static const std::vector<Frame>* sheet(const std::string& name);
    static const Animation* animation(const std::string& name);

    static void setLenient(std::optional<Size> placeholderSize);
    static std::optional<Size> lenientSize();
    // In lenient mode: an opaque white image of the placeholder size.
    static std::optional<Image> placeholderImage();

    static void clear();
};

}  // namespace engine
