/*
 * Decodes PNG pictures from files and memory, saves them again, and checks how decoded pixels
 * become cached textures. Input is the sample sheet, damaged versions of it, and tiny PNGs
 * assembled byte by byte, which are written to a temporary folder when a file is needed. Failures
 * are followed through the layers: the image reports false, the texture cache and the sprite give
 * null, and the log and miss log name the path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <zlib.h>

#include "VisualsFixture.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

using namespace engine;

namespace {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes a PNG chunk: length, four-letter kind, data and checksum. The length counts the data
// alone, while the checksum covers kind and data, so "IEND" has length 0 but still a real
// checksum.
void appendChunk(std::vector<unsigned char>& out, const char* kind, const std::vector<unsigned char>& data) {
    // PNG stores numbers with the highest byte first: 4 becomes 0, 0, 0, 4.
    auto be32 = [&out](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
    };
    be32(static_cast<uint32_t>(data.size()));
    std::vector<unsigned char> body(kind, kind + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    be32(static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// A well-formed header that claims a picture of the given size, with no pixel data.
std::vector<unsigned char> headerOnlyPng(uint32_t width, uint32_t height) {
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(static_cast<unsigned char>(v >> shift));
    // These five bytes complete the 13-byte header: 8 bits per channel, colour type 6 for RGBA,
    // then the standard compression and filter methods and no interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    appendChunk(png, "IHDR", ihdr);
    appendChunk(png, "IEND", {});
    return png;
}

class ImageTest : public VisualsFixture {
protected:
    void SetUp() override {
        VisualsFixture::SetUp();
        // The process id keeps test processes running side by side from sharing a folder.
        folder = std::filesystem::temp_directory_path() / ("image_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        VisualsFixture::TearDown();
    }
    // Returns the full path. The temporary stream is closed at the end of its statement, so the
    // file can be read at once.
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }
    // Matches a whole log line, not a part of one.
    bool logged(const std::string& line) {
        auto lines = logcapture::lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::filesystem::path folder;
    const std::vector<unsigned char> png = readBytes(GAME_DATA_DIR "/app/image/sample_sheet.png");
};

TEST_F(ImageTest, DecodesPngIntoRgbaRowsFromTheTop) {
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithImageFile("image/sample_sheet.png"));
    EXPECT_EQ(image->getWidth(), 48);
    EXPECT_EQ(image->getHeight(), 16);
    EXPECT_TRUE(image->hasAlpha());
    // Rows follow each other without gaps, at four bytes per texel. Texel (33, 1) is number 1 * 48
    // + 33 = 81, so it starts at byte 324.
    const unsigned char* p = image->getData();
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{255, 0, 0, 255}));
    // Texel (33, 1) of the turned frame: (20, 30, 200).
    const unsigned char* q = p + (1 * 48 + 33) * 4;
    EXPECT_EQ((std::vector<int>{q[0], q[1], q[2], q[3]}), (std::vector<int>{20, 30, 200, 255}));
}

TEST_F(ImageTest, ContentDecidesWhateverTheNameEndsWith) {
    // Real PNG bytes under another format's ending: decoding succeeds only if the content is
    // looked at.
    std::string disguised = write("background.pvr.ccz", png);
    Image* image = Image::create();
    EXPECT_TRUE(image->initWithImageFile(disguised));
    EXPECT_EQ(image->getWidth(), 48);

    Image* fromBytes = Image::create();
    EXPECT_TRUE(fromBytes->initWithImageData(png.data(), png.size()));
    EXPECT_EQ(fromBytes->getHeight(), 16);
}

TEST_F(ImageTest, UndecodableContentFailsWithALogLineAndNoTexture) {
    std::vector<unsigned char> truncated(png.begin(), png.begin() + png.size() / 2);
    // The last two have valid checksums, so they fail for other reasons: one has no pixel data,
    // and the other claims 100000 by 100000, which would need 40,000,000,000 bytes.
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"text.png", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated.png", truncated},
        {"empty.png", {}},
        {"no_pixels.png", headerOnlyPng(4, 4)},
        {"huge.png", headerOnlyPng(100000, 100000)},
    };
    for (const auto& c : cases) {
        std::string path = write(c.name, c.bytes);
        Image* image = Image::create();
        EXPECT_FALSE(image->initWithImageFile(path)) << c.name;
        EXPECT_TRUE(logged("image decode failed: " + path)) << c.name;
        // Asks again through the cache, which must give null and record the miss under the same
        // path.
        EXPECT_EQ(TextureCache::getInstance()->textureFor(path), nullptr) << c.name;
        EXPECT_TRUE(MissLog::contains("image", path)) << c.name;
        EXPECT_EQ(Sprite::create(path), nullptr) << c.name;
    }
    Image* image = Image::create();
    EXPECT_FALSE(image->initWithImageData(truncated.data(), truncated.size()));
}

TEST_F(ImageTest, TheDecodedSizeIsToldFromTheHeaderBeforeThePixelsAreDecoded) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        size_t told;
        bool decodes;
    };
    // The size told is width times height times four: 3072 for the sheet and 64 for the picture
    // without pixels, which is told although decoding then fails. The header 9000 wide and the
    // plain text are told as 0.
    const Case cases[] = {
        {"sample_sheet.png", png, 48 * 16 * 4, true},
        {"no_pixels.png", headerOnlyPng(4, 4), 4 * 4 * 4, false},
        {"too_wide.png", headerOnlyPng(9000, 1), 0, false},
        {"text.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'}, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<size_t> told;
        Image* image = Image::create();
        EXPECT_EQ(image->initWithImageFile(write(c.name, c.bytes), [&](size_t bytes) {
            told.push_back(bytes);
            EXPECT_EQ(image->getDataLength(), 0u) << c.name << ": told before decoding";
        }), c.decodes) << c.name;
        // One entry is expected in every case, so the callback runs exactly once, even when the
        // header is refused.
        EXPECT_EQ(told, std::vector<size_t>{c.told}) << c.name;
    }
}

TEST_F(ImageTest, TexturesAreCachedByFullPathAndCopyTheirPixels) {
    TextureCache* cache = TextureCache::getInstance();
    Texture* a = cache->textureFor("image/sample_sheet.png");
    ASSERT_NE(a, nullptr);
    // The short name and the full path lead to the same object, so the picture is held once.
    EXPECT_EQ(cache->textureFor(GAME_DATA_DIR "/app/image/sample_sheet.png"), a);
    EXPECT_EQ(a->getContentSize(), Size(48, 16));
    EXPECT_EQ(a->getFiltering(), TextureFilter::Linear);
    EXPECT_EQ(a->getWrap(), TextureWrap::Clamp);

    Image* image = Image::create();
    image->initWithSize(1, 1);
    Texture* added = cache->addTexture(image, "decoded-bytes");
    // Changes the image after the texture was made. The texture's alpha stays 0, so it has its own
    // copy of the pixels.
    image->getData()[3] = 255;
    EXPECT_EQ(added->getPixels()[3], 0);
    EXPECT_EQ(cache->find("decoded-bytes"), added);
    cache->remove("decoded-bytes");
    EXPECT_EQ(cache->find("decoded-bytes"), nullptr);
}

}  // namespace

namespace {

TEST_F(ImageTest, SavedPngReadsBackTheSamePixels) {
    Image* image = Image::create();
    // The alpha values 255, 128, 0 and 40 are chosen to catch lost colour. The third texel is
    // fully transparent but blue, and multiplying by alpha on the way would turn it black.
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40};
    ASSERT_TRUE(image->initWithPixels(2, 2, rgba));
    const std::string path = (folder / "saved.png").string();
    ASSERT_TRUE(image->saveToFile(path));
    Image* back = Image::create();
    ASSERT_TRUE(back->initWithImageFile(path));
    ASSERT_EQ(back->getWidth(), 2);
    // 16 is 2 by 2 texels at four bytes each.
    EXPECT_TRUE(std::equal(rgba, rgba + 16, back->getData()));
}

TEST_F(ImageTest, SaveFailsWithALogLineForAnEmptyImageOrAnUnwritablePath) {
    Image* empty = Image::create();
    // This image was never given a size or pixels, so there is nothing to save.
    EXPECT_FALSE(empty->saveToFile((folder / "empty.png").string()));
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithSize(1, 1));
    // Clears what the first failure logged, so the single line counted below belongs to the
    // unwritable path.
    logcapture::clear();
    EXPECT_FALSE(image->saveToFile((folder / "no_such_folder" / "x.png").string()));
    EXPECT_EQ(logcapture::lines().size(), 1u);
    // Saving does not create the absent folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "no_such_folder" / "x.png"));
}

}  // namespace
