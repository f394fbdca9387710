// Arbitrary bytes as a downloaded picture: decoded, turned into a texture and drawn.
#include <cstddef>
#include <cstdint>

#include "engine/Image.h"
#include "engine/Texture.h"
#include "support/FuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto* image = new engine::Image();
    if (image->initWithImageData(data, size)) {
        auto* texture = new engine::Texture();
        texture->initWithImage(image);
        texture->release();
    }
    image->release();
    support::clearRunRecords();
    return 0;
}
