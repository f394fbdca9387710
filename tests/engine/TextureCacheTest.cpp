/*
 * Checks how the texture cache keeps decoded pixels within a byte budget, which textures lose
 * theirs first, and what a later read gives back. Small one-colour PNG files are written to a
 * temporary folder and loaded through the cache, and heldBytes() on each texture then shows
 * whether its pixels are still in memory. The cache is a shared instance, so each test sets the
 * budget it needs, and the base fixture resets resources before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "VisualsFixture.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "support/LogLines.h"

using namespace engine;

namespace {

constexpr int kSide = 10;
// One decoded picture takes 10 * 10 pixels of 4 bytes, so 400 bytes; the budgets below are 0 or
// multiples of this.
constexpr size_t kBytes = kSide * kSide * 4;

class TextureCacheTest : public VisualsFixture {
protected:
    void SetUp() override {
        VisualsFixture::SetUp();
        cache = TextureCache::getInstance();
        // The process id keeps two test processes running at the same time from writing to or
        // deleting each other's pictures.
        folder = std::filesystem::temp_directory_path() / ("texture_cache_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        VisualsFixture::TearDown();
    }

    // A square PNG file of one colour; its red channel tells the pictures apart.
    std::string picture(unsigned char red) {
        Image* image = Image::create();
        image->initWithSize(kSide, kSide);
        // Steps one pixel at a time: byte 0 is red and byte 3 is alpha, set to opaque.
        for (size_t i = 0; i < image->getDataLength(); i += 4) {
            image->getData()[i] = red;
            image->getData()[i + 3] = 255;
        }
        const std::string path = (folder / ("p" + std::to_string(red) + ".png")).string();
        EXPECT_TRUE(image->saveToFile(path));
        return path;
    }

    // Draws the texture into a small render texture, as a screenshot does.
    static void draw(Texture* texture) {
        RenderTexture* target = RenderTexture::create(kSide, kSide);
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(Point(0, 0));
        target->begin();
        sprite->visit();
        target->end();
    }

    TextureCache* cache = nullptr;
    std::filesystem::path folder;
};

TEST_F(TextureCacheTest, PixelsPastTheBudgetAreDroppedLeastRecentlyUsedFirstAndDecodedAgainOnRead) {
    struct Case {
        const char* name;
        size_t budget;
        std::vector<int> drawnAfterLoad;  // by load index, drawn after every load from its own on
        std::vector<bool> held;           // per load, after all three loads
    };
    // In "a drawn one stays" the budget is 800 bytes. Loads 0 and 1 fit, then load 0 is drawn and
    // becomes more recent than load 1, so the third load, which would make 1200 bytes, pushes out
    // load 1.
    const Case cases[] = {
        {"all fit", 3 * kBytes, {}, {true, true, true}},
        {"the oldest goes", 2 * kBytes, {}, {false, true, true}},
        {"a drawn one stays", 2 * kBytes, {0}, {true, false, true}},
        {"the newest stays even alone past the budget", 0, {}, {false, false, true}},
    };
    for (const Case& c : cases) {
        cache->removeAll();
        cache->setPixelBudget(c.budget);
        std::vector<Texture*> loaded;
        for (unsigned char red : {10, 20, 30}) {
            loaded.push_back(cache->textureFor(picture(red)));
            ASSERT_NE(loaded.back(), nullptr) << c.name;
            // An index not loaded yet is skipped, so texture 0 is drawn again after each of the
            // three loads.
            for (int index : c.drawnAfterLoad)
                if (index < static_cast<int>(loaded.size())) draw(loaded[index]);
        }
        size_t held = 0;
        for (size_t i = 0; i < loaded.size(); ++i) {
            EXPECT_EQ(loaded[i]->heldBytes() > 0, c.held[i]) << c.name << ", load " << i;
            held += loaded[i]->heldBytes();
        }
        // The cache's own total has to match the sum over the three textures, or the budget would
        // be enforced against a wrong figure.
        EXPECT_EQ(cache->heldPixelBytes(), held) << c.name;
        for (size_t i = 0; i < loaded.size(); ++i) {
            EXPECT_EQ(loaded[i]->getContentSize(), Size(kSide, kSide)) << c.name;
            // Offset 396 is the red byte of the last pixel. It must be 10, 20 or 30 by load order,
            // which proves that each texture was decoded from its own file and down to its end.
            EXPECT_EQ(loaded[i]->getPixels()[kBytes - 4], 10 * (i + 1)) << c.name << ", load " << i;
            EXPECT_EQ(loaded[i]->heldBytes(), kBytes) << c.name << ", read again";
        }
        // With a budget of 0 the limit is 400 bytes, because the picture just read may stay on its
        // own.
        EXPECT_LE(cache->heldPixelBytes(), std::max(c.budget, kBytes)) << c.name << ": reading again made room";
    }
}

TEST_F(TextureCacheTest, ALowerBudgetDropsAtOnceOnlyPixelsThatCanBeMadeAgain) {
    Texture* file = cache->textureFor(picture(40));
    Image* image = Image::create();
    image->initWithSize(kSide, kSide);
    Texture* added = cache->addTexture(image, "made-in-memory");
    int remakes = 0;
    // The callback paints 128 into every byte, so a 128 read later can only come from it and not
    // from the image first added.
    Texture* greyed = cache->addTexture(image, "grey-copy", [&remakes](Image& into) {
        ++remakes;
        std::vector<unsigned char> grey(kBytes, 128);
        return into.initWithPixels(kSide, kSide, grey.data());
    });
    RenderTexture* target = RenderTexture::create(kSide, kSide);

    // Lowering the budget must act here, with no further load or draw to trigger it. The two
    // textures without a file or callback keep their 400 bytes even though that exceeds the
    // budget.
    cache->setPixelBudget(0);
    EXPECT_EQ(file->heldBytes(), 0u);
    EXPECT_EQ(greyed->heldBytes(), 0u);
    EXPECT_EQ(added->heldBytes(), kBytes);
    EXPECT_EQ(target->getTexture()->heldBytes(), kBytes);
    // Only the pixels go; the texture objects stay registered under their keys.
    EXPECT_EQ(cache->find(file->getKey()), file);
    EXPECT_EQ(cache->find("grey-copy"), greyed);
    EXPECT_EQ(greyed->getPixels()[0], 128);
    EXPECT_EQ(remakes, 1);
}

TEST_F(TextureCacheTest, APictureThatCannotBeMadeAgainReadsTransparentWithALogLine) {
    const std::string gone = picture(50);
    const std::string resized = picture(60);
    Texture* first = cache->textureFor(gone);
    Texture* second = cache->textureFor(resized);
    // The pixels have to be dropped before the files change, so that the reads below must go back
    // to disk.
    cache->setPixelBudget(0);
    std::filesystem::remove(gone);
    Image* larger = Image::create();
    // An 11 x 10 picture no longer fits the 10 x 10 texture, so it counts as impossible to make
    // again, just like the deleted file.
    larger->initWithSize(kSide + 1, kSide);
    ASSERT_TRUE(larger->saveToFile(resized));

    for (Texture* texture : {first, second}) {
        const unsigned char* pixels = texture->getPixels();
        EXPECT_EQ(std::vector<unsigned char>(pixels, pixels + kBytes), std::vector<unsigned char>(kBytes, 0));
        EXPECT_TRUE(support::logged("texture pixels could not be made again: " + texture->getKey()));
    }
}

}  // namespace
