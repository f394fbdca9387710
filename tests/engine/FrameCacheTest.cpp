/*
 * Loads sprite sheets into the shared frame cache and checks which frames, sheets and textures it
 * then holds. A sheet goes in through addSheet, its frames come out through frameByName or a
 * sprite made by frame name, and failures are looked up in the miss log. Real sheets, sheets and
 * images registered in memory, and broken sheets written to a temporary folder serve as input. The
 * loaded mark of a sheet matters as much as its frames, since a marked sheet is not read again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "VisualsFixture.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "image/sample_sheet.plist";

bool missed(const std::string& kind, const std::string& name) { return MissLog::contains(kind, name); }

class FrameCacheTest : public VisualsFixture {
protected:
    void SetUp() override {
        VisualsFixture::SetUp();
        cache = FrameCache::getInstance();
    }

    FrameCache* cache = nullptr;
};

struct FrameCase {
    const char* name;
    Rect rect;
    bool rotated;
    Point offset;
    Size original;
};

TEST_F(FrameCacheTest, SampleSheetFramesKeepRectanglesOffsetsAndUntrimmedSizes) {
    cache->addSheet(kSheet);
    EXPECT_TRUE(cache->isSheetLoaded(kSheet));
    // The turned frame is the telling case: its rectangle is 8 by 12, but its untrimmed size is 12
    // by 20 and its offset is not zero. Mixing up the two sizes would go unnoticed with the first
    // two frames.
    const FrameCase cases[] = {
        {"sample_red.png", {0, 0, 16, 16}, false, {0, 0}, {16, 16}},
        {"sample_green.png", {16, 0, 16, 16}, false, {0, 0}, {16, 16}},
        {"sample_turned.png", {32, 0, 8, 12}, true, {1, -2}, {12, 20}},
    };
    for (const auto& c : cases) {
        SpriteFrame* frame = cache->frameByName(c.name);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->getRect(), c.rect) << c.name;
        EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
        EXPECT_EQ(frame->getOffset(), c.offset) << c.name;
        EXPECT_EQ(frame->getOriginalSize(), c.original) << c.name;
        EXPECT_EQ(frame->getTexture()->getKey(), GAME_DATA_DIR "/app/image/sample_sheet.png");
    }
    Sprite* sprite = Sprite::createWithFrameName("sample_turned.png");
    // A sprite takes the untrimmed size, not the 8 by 12 rectangle.
    EXPECT_EQ(sprite->getContentSize(), Size(12, 20));
}

TEST_F(FrameCacheTest, AddingALoadedSheetAgainChangesNothing) {
    cache->addSheet(kSheet);
    SpriteFrame* before = cache->frameByName("sample_red.png");
    // Serves as a marker under a name the sheet also uses. If the second addSheet read the sheet
    // again, it would put the original frame back.
    auto* replacement = SpriteFrame::createWithTexture(before->getTexture(), Rect(1, 1, 2, 2));
    cache->addFrame(replacement, "sample_red.png");
    cache->addSheet(kSheet);
    EXPECT_EQ(cache->frameByName("sample_red.png"), replacement);
}

TEST_F(FrameCacheTest, RemovalPerSheetAndPurgeUnloadSheets) {
    // The second size is the untrimmed one, as the check on "v1.png" shows.
    engine::testing::registerSheet("virtual.plist", {{"v1.png", {4, 4}, {6, 6}}});
    cache->addSheet(kSheet);
    cache->addSheet("virtual.plist");
    EXPECT_EQ(cache->frameByName("v1.png")->getOriginalSize(), Size(6, 6));

    // Drops this sheet's frames and its loaded mark, and leaves frames of other sheets in place.
    cache->removeFramesFromSheet(kSheet);
    EXPECT_FALSE(cache->isSheetLoaded(kSheet));
    EXPECT_EQ(cache->frameByName("sample_red.png"), nullptr);
    EXPECT_NE(cache->frameByName("v1.png"), nullptr);

    cache->removeFrames();
    EXPECT_TRUE(engine::testing::loadedSheets().empty());
    EXPECT_TRUE(engine::testing::frameNames().empty());
    // Works only because the purge also cleared the loaded mark. With the mark left, this call
    // would do nothing and the frame would stay missing.
    cache->addSheet(kSheet);
    EXPECT_NE(cache->frameByName("sample_red.png"), nullptr);
}

TEST_F(FrameCacheTest, MissingFramesAndSheetsAnswerNullAndAreRecorded) {
    EXPECT_EQ(cache->frameByName("nothing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFrameName("nothing.png"), nullptr);
    EXPECT_TRUE(missed("frame", "nothing.png"));

    cache->addSheet("image/no_sheet.plist");
    EXPECT_FALSE(cache->isSheetLoaded("image/no_sheet.plist"));
    EXPECT_TRUE(missed("sheet", "image/no_sheet.plist"));

    // Logged once per name, recorded every time.
    cache->frameByName("nothing.png");
    auto lines = logcapture::lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "frame not found: nothing.png"), 1);
    // The three records are the first frameByName, the sprite creation and the repeated
    // frameByName, while the log has one line for them.
    EXPECT_EQ(std::count_if(engine::testing::missLog().begin(), engine::testing::missLog().end(),
                            [](const MissLog::Miss& m) { return m.name == "nothing.png"; }),
              3);
}

TEST_F(FrameCacheTest, SheetWhoseTextureDoesNotLoadAddsNoFrame) {
    // The second argument replaces the texture named in the sheet. The sheet itself is readable,
    // so the failure comes from the texture alone.
    cache->addSheet(kSheet, "image/missing_texture.png");
    EXPECT_FALSE(cache->isSheetLoaded(kSheet));
    EXPECT_EQ(cache->frameByName("sample_red.png"), nullptr);
    EXPECT_TRUE(missed("image", "image/missing_texture.png"));
}

TEST_F(FrameCacheTest, LenientModeResolvesUnknownNamesToPlaceholders) {
    engine::testing::setLenientResources(Size(10, 8));
    Sprite* sprite = Sprite::createWithFrameName("ui/anything.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 8));
    Sprite* fromFile = Sprite::create("ui/other.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(10, 8));
    // From here an unknown name fails again. A name not used before keeps an earlier placeholder
    // from answering.
    engine::testing::setStrictResources();
    EXPECT_EQ(Sprite::create("ui/third.png"), nullptr);
}

TEST_F(FrameCacheTest, UnusedTexturesAreThoseOnlyTheCacheHolds) {
    engine::testing::registerImage("kept.png", 2, 2);
    engine::testing::registerImage("dropped.png", 2, 2);
    Sprite* sprite = Sprite::create("kept.png");
    // The sprite must be retained before the pool is drained, or it would be destroyed together
    // with its hold on "kept.png".
    sprite->retain();
    TextureCache::getInstance()->textureFor("dropped.png");
    // Lets go of references still waiting in the pool, which could otherwise make "dropped.png"
    // look used.
    AutoreleasePool::getInstance().drain();

    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_NE(TextureCache::getInstance()->find("kept.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->find("dropped.png"), nullptr);
    EXPECT_EQ(engine::testing::removeUnusedTexturesCount(), 1);

    // Gives up the last reference to the sprite and so its hold on the texture. The next call can
    // then remove that one as well.
    sprite->release();
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_TRUE(engine::testing::textures().empty());
}

// Wraps frame entries in a complete sheet. The texture is named without a folder, and the test
// puts the picture beside the sheets under that name.
std::string sheetWith(const std::string& frames) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
}

// The rectangle is passed as text so that a case can supply a malformed one while the rest of the
// entry stays valid.
std::string frameEntry(const std::string& name, const std::string& rect) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{4,4}</string></dict>";
}

TEST_F(FrameCacheTest, BrokenSheetsAddOnlyTheirWellFormedFrames) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("sheet_test_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::copy_file(GAME_DATA_DIR "/app/image/sample_sheet.png", folder / "sheet.png");
    // In "bad_rect.plist" the size "{4}" lacks a height, so "a.png" is skipped and "b.png" is
    // kept. The cut at 120 characters falls right after "<key>frame" inside the entry for "a.png",
    // so that XML never closes and gives no frame.
    const struct {
        const char* name;
        std::string content;
        std::vector<std::string> frames;
    } cases[] = {
        {"good.plist", sheetWith(frameEntry("a.png", "{{0,0},{4,4}}")), {"a.png"}},
        {"bad_rect.plist", sheetWith(frameEntry("a.png", "{{0,0},{4}}") + frameEntry("b.png", "{{4,0},{4,4}}")),
         {"b.png"}},
        {"not_xml.plist", "frames = { a.png }", {}},
        {"truncated.plist", sheetWith(frameEntry("a.png", "{{0,0},{4,4}}")).substr(0, 120), {}},
        {"no_frames.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict></dict></plist>", {}},
    };
    for (const auto& c : cases) {
        std::string path = (folder / c.name).string();
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before addSheet reads it.
        std::ofstream(path) << c.content;
        // Removes the previous case's frames, since the name list below is compared as a whole.
        cache->removeFrames();
        cache->addSheet(path);
        EXPECT_EQ(engine::testing::frameNames(), c.frames) << c.name;
        // One good frame is enough for a sheet to count as loaded, and none leaves it unloaded.
        EXPECT_EQ(cache->isSheetLoaded(path), !c.frames.empty()) << c.name;
    }
    auto lines = logcapture::lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "sheet frame malformed: a.png"), lines.end());
    fs::remove_all(folder);
}

}  // namespace
