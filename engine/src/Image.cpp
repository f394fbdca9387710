/*
 * Holds a picture as tightly packed RGBA bytes with its size, filled from PNG data, raw pixels, a
 * blank size or a registered virtual image. Loading by path tries the virtual images first, then
 * the file, then a placeholder if one is offered. File and memory data both end in decodePng,
 * which refuses a side over kMaxSide. takeData moves the pixels out and leaves the image empty,
 * after which saveToFile refuses it.
 */
#include "engine/Image.h"

#include <png.h>

#include <cstring>
#include <memory>
#include <utility>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/VirtualResources.h"

namespace engine {

namespace {

constexpr size_t kPngSignatureLength = 8;
// Larger pictures are refused rather than allocated: no picture of the game comes near it.
constexpr png_uint_32 kMaxSide = 8192;

// The length is tested first so that the signature check never reads past a short buffer.
bool looksLikePng(const unsigned char* bytes, size_t length) {
    return length >= kPngSignatureLength && png_sig_cmp(bytes, 0, kPngSignatureLength) == 0;
}

// RGBA bytes of the picture the header claims (its first chunk, width and height at 16 and 20).
size_t claimedPixelBytes(const unsigned char* bytes, size_t length) {
    // Eight signature bytes, four of chunk length and four of chunk type precede the width at 16;
    // the height ends at 24.
    constexpr size_t kSizeEnd = 24;
    if (!looksLikePng(bytes, length) || length < kSizeEnd) return 0;
    auto be32 = [bytes](size_t at) {
        return png_uint_32{bytes[at]} << 24 | png_uint_32{bytes[at + 1]} << 16 | png_uint_32{bytes[at + 2]} << 8 |
               png_uint_32{bytes[at + 3]};
    };
    const png_uint_32 width = be32(16);
    const png_uint_32 height = be32(20);
    if (width > kMaxSide || height > kMaxSide) return 0;
    // A claimed 256x128 picture gives 131072. Widening before the multiplication keeps the product
    // from being computed in 32 bits.
    return static_cast<size_t>(width) * height * 4;
}

}  // namespace

Image* Image::create() {
    auto* image = new Image();
    image->autorelease();
    return image;
}

bool Image::initWithImageFile(const std::string& path) { return initWithImageFile(path, {}); }

bool Image::initWithImageFile(const std::string& path, const std::function<void(size_t)>& beforeDecode) {
    if (const VirtualResources::Image* registered = VirtualResources::image(path)) {
        return initWithVirtual(*registered);
    }
    size_t size = 0;
    std::unique_ptr<unsigned char[]> bytes(Files::getInstance()->readAll(path, "rb", &size));
    if (!bytes) {
        // A missing file is the caller's miss to record; only lenient tests get a placeholder.
        auto placeholder = VirtualResources::placeholderImage();
        return placeholder && initWithVirtual(*placeholder);
    }
    // Runs before decoding allocates its pixel buffer, and also when decoding then fails. The
    // argument is 0 if the header is unusable or a side is too large.
    if (beforeDecode) beforeDecode(claimedPixelBytes(bytes.get(), size));
    if (!decodePng(bytes.get(), size)) {
        log("image decode failed: %s", path.c_str());
        return false;
    }
    return true;
}

bool Image::initWithVirtual(const VirtualResources::Image& image) {
    // An entry with pixels must hold width * height * 4 bytes. One without them becomes opaque
    // white.
    if (!image.pixels.empty()) return initWithPixels(image.width, image.height, image.pixels.data());
    if (!initWithSize(image.width, image.height)) return false;
    std::memset(pixels_.data(), 0xFF, pixels_.size());
    return true;
}

bool Image::initWithImageData(const unsigned char* bytes, size_t length) {
    if (bytes == nullptr || !decodePng(bytes, length)) {
        log("image decode failed: %s", "(data)");
        return false;
    }
    return true;
}

bool Image::initWithSize(int width, int height) {
    if (width < 0 || height < 0) return false;
    width_ = width;
    height_ = height;
    hasAlpha_ = true;
    // Zero bytes make each pixel transparent black, and any earlier picture is replaced.
    pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
    return true;
}

bool Image::initWithPixels(int width, int height, const unsigned char* rgba) {
    if (!initWithSize(width, height)) return false;
    // An empty image has nothing to copy, so rgba may be null then.
    if (!pixels_.empty()) std::memcpy(pixels_.data(), rgba, pixels_.size());
    return true;
}

std::vector<unsigned char> Image::takeData() {
    width_ = height_ = 0;
    return std::exchange(pixels_, {});
}

bool Image::decodePng(const unsigned char* bytes, size_t length) {
    if (!looksLikePng(bytes, length)) return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes, length)) return false;
    if (png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        return false;
    }
    // The alpha flag is read before format is overwritten. Setting RGBA first also matters to
    // PNG_IMAGE_SIZE, which computes the buffer from the format: 4 bytes per pixel.
    bool sourceHasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
    // Rows from the top, tightly packed.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    width_ = static_cast<int>(png.width);
    height_ = static_cast<int>(png.height);
    hasAlpha_ = sourceHasAlpha;
    // The members change only after a full decode, so a failed one leaves the previous picture
    // intact.
    pixels_ = std::move(pixels);
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    if (width_ <= 0 || height_ <= 0) {
        log("image save failed: %s (empty image)", path.c_str());
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, pixels_.data(), 0, nullptr)) {
        log("image save failed: %s (%s)", path.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace engine
