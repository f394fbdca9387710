/*
 * Runs GameUtils on a scratch resource folder for its texts, channel code and configuration, and
 * on engine nodes for its drawing, geometry and table helpers. In the first group a test writes
 * its files, calls reload() so that a new shared instance reads them, and then asks for values.
 * The order matters, because the instance outlives a single call and is replaced only by a purge.
 * The second group works under an engine fixture and compares each helper with a small table of
 * worked cases.
 */
#include "GameUtils.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/TableCell.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/Texture.h"
#include "engine/Touch.h"
#include "testing/ResourceHooks.h"
#include "testing/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// GameUtils over a scratch resource root holding only the files a test writes.
class GameUtilsTest : public ::testing::Test {
protected:
    // The root and search paths are set before the purge, so whichever instance is made next
    // starts from the scratch folder. The log is cleared last, so a test sees only lines written
    // after its own set-up.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gameutils-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so it needs a writable string.
        // It returns that same buffer, and root keeps a copy after pattern is gone.
        root = mkdtemp(pattern.data());
        engine::Files::getInstance()->setResourceRoot(root);
        engine::Files::getInstance()->setSearchPaths({});
        engine::JavaBridge::clearHandlersAndCalls();
        GameUtils::purgeGameUtils();
        engine::logcapture::clear();
    }
    // The bridge's handlers and the shared GameUtils are global and would otherwise carry over
    // into the next test.
    void TearDown() override {
        GameUtils::purgeGameUtils();
        engine::JavaBridge::clearHandlersAndCalls();
        fs::remove_all(root);
    }

    // Binary mode keeps line ends such as \r\n exactly as given. The temporary stream closes at
    // the end of the statement, so the whole text is on disk before a reload. An existing file is
    // replaced.
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(root + "/" + name, std::ios::binary) << text;
    }

    // A fresh instance that reads the files written so far.
    GameUtils* reload() {
        GameUtils::purgeGameUtils();
        return GameUtils::sharedGameUtils();
    }

    std::string root;
};

TEST_F(GameUtilsTest, LocalizedLines) {
    // The trimming stops at the first character that is neither a quote nor a semicolon. So the
    // tripled quotes and double semicolon around quoted all go, whereas the blanks before the
    // semicolon in the spaced line shield its closing quote. The character before the equals sign
    // goes whatever it is, which turns tight into tigh.
    writeFile("localized.txt",
              "\"plain\" = \"Plain text\";\n"
              "\"newline\" = \"x\\ny\";\n"
              "\"url\" = \"see http://example\";\n"
              "/* \"commented\" = \"no\"; */\n"
              "\"no equals sign\"\n"
              "\"plain\" = \"second value\";\n"
              "  \"spaced\"   =   \"  inner  \"  ;\n"
              "\"tabbed\"\t=\t\"tab\";\n"
              "\"quotes\" = \"\"\"quoted\"\"\";;\n"
              "\"empty\" = \"\";\n"
              "tight=\"drops the char before equals\";\n"
              "\"last\" = abc");
    reload();
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"plain", "Plain text"},  // the first value stays
        {"newline", "x\ny"},
        {"url", "url"},                  // lines with two slashes are skipped
        {"\"commented\"", "\"commented\""},
        {"commented", "commented"},
        {"spaced", "  inner  \"  "},  // blanks before ';' keep the closing quote
        {"tabbed", "tab"},
        {"quotes", "quoted"},
        {"empty", ""},
        {"tigh", "drops the char before equals"},
        {"last", "ab"},  // the file's last byte is always dropped
        {"missing", "missing"},
    };
    for (const Case& c : cases) EXPECT_STREQ(GameUtils::getLocalizedString(c.key), c.value) << c.key;
    const char* key = "missing";
    // This compares addresses, not text: a missing key is answered with the caller's own pointer.
    // Such an answer lives only as long as the key that was passed in.
    EXPECT_EQ(GameUtils::getLocalizedString(key), key);
}

TEST_F(GameUtilsTest, MissingOrEmptyTableAnswersTheKeys) {
    // Null stands for no file and has to come first, since the later passes leave their file in
    // the folder.
    for (const char* content : {static_cast<const char*>(nullptr), "", "\n"}) {
        if (content) writeFile("localized.txt", content);
        reload();
        EXPECT_STREQ(GameUtils::getLocalizedString("a.key"), "a.key");
    }
}

TEST_F(GameUtilsTest, LocalizedFormatsAreCheckedBeforeUse) {
    // The letters passed to formatLocalized name the argument types, and a text is used only if
    // its conversions match them. Otherwise printf would read an int as a pointer (%s), read an
    // argument that was not passed (the second %d, or the width for *), write through one (%n) or
    // take the wrong size (%ld). The answer is then the bare key.
    writeFile("localized.txt",
              "\"one_int\" = \"Failed (%d), again\";\n"
              "\"int_text\" = \"%d of %s, 100%%\";\n"
              "\"wants_text\" = \"Hello %s\";\n"
              "\"too_many\" = \"%d %d\";\n"
              "\"written\" = \"%n\";\n"
              "\"star\" = \"%*d\";\n"
              "\"long\" = \"%ld\";\n"
              "\"width\" = \"[%-5d|%05.1f]\";\n");
    reload();
    EXPECT_EQ(GameUtils::formatLocalized("one_int", "d", 500), "Failed (500), again");
    EXPECT_EQ(GameUtils::formatLocalized("int_text", "ds", 3, "five"), "3 of five, 100%");
    // The 7 is padded on the right to five places. 2.25 lies exactly between 2.2 and 2.3 and
    // rounds to the even digit, and zeros then fill it to five places: 002.2.
    EXPECT_EQ(GameUtils::formatLocalized("width", "df", 7, 2.25), "[7    |002.2]");
    for (const char* key : {"wants_text", "too_many", "written", "star", "long"})
        EXPECT_EQ(GameUtils::formatLocalized(key, "d", 1), key) << key;
    EXPECT_EQ(GameUtils::formatLocalized("absent", "d", 1), "absent");
}

TEST_F(GameUtilsTest, ChannelCode) {
    struct Case {
        const char* content;  // null: no file
        const char* code;
    };
    // Blanks, tabs and line ends are dropped even inside the value, so 2 00\t1 becomes 2001. Runs
    // of equals signs count as one separator and those at either end are ignored. Without both a
    // name and a value the code falls back to 10000.
    const Case cases[] = {
        {nullptr, "10000"},
        {"packetId=20001\n", "20001"},
        {"packetId = 2 00\t1\r\n", "2001"},
        {"==packetId==30002==", "30002"},
        {"packetId=a&b\n", "a&b"},
        {"no separator\n", "10000"},
        {"", "10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(no file)");
        std::error_code ignored;
        // The folder lasts for the whole test, so the file of the case before must go. The
        // overload with an error code does not throw if the removal fails.
        fs::remove(root + "/packetId_android", ignored);
        if (c.content) writeFile("packetId_android", c.content);
        EXPECT_EQ(reload()->getChannelCode(), c.code);
    }
    // The log is not cleared between cases, so the line from the a&b case is still there after the
    // two cases that follow it.
    EXPECT_TRUE([] {
        for (const std::string& line : engine::logcapture::lines())
            if (line == "packetId: (a&b)") return true;
        return false;
    }());
}

TEST_F(GameUtilsTest, ConfigurationComesFromTheDeviceAndTheBuild) {
    // The handler is found by class, method and signature together. It is set before reload() so
    // that it is in place whenever the new instance asks for the version.
    engine::JavaBridge::setHandler("com/orvik/kx/Device", "getVersion", "()Ljava/lang/String;",
                                   [](const std::vector<engine::JavaValue>&) { return engine::JavaValue("2.5.1.9"); });
    GameUtils* utils = reload();
    std::string version;
    utils->getVersionInfo().writeToString(version, true);
    EXPECT_EQ(version, "2.5.1.9");
    EXPECT_EQ(utils->getSdkCode(), 3);
    EXPECT_EQ(utils->getLocalizedFolder(), "language/zh/");
    EXPECT_EQ(utils->getHubSite(), GAME_HUB_PRIMARY);
    utils->useBackupHubsite(true);
    EXPECT_EQ(utils->getHubSite(), GAME_HUB_BACKUP);
    setenv(GAME_HUB_BACKUP_ENV, "http://127.0.0.1:1", 1);
    // The variable is looked up when the backup site is chosen, not when the instance is made, so
    // a second call is enough to pick it up.
    utils->useBackupHubsite(true);
    EXPECT_EQ(utils->getHubSite(), "http://127.0.0.1:1");
    // The environment belongs to the whole process, so the override would outlast this test.
    unsetenv(GAME_HUB_BACKUP_ENV);

    // Without the Java side the version is 0.0.0.
    engine::JavaBridge::clearHandlersAndCalls();
    reload()->getVersionInfo().writeToString(version, false);
    EXPECT_EQ(version, "0.0.0");
}

// The helpers make nodes: the engine's pool is drained and reset around each case.
class GameUtilsHelpers : public ::testing::Test {
protected:
    engine::testing::EngineFixture engineFixture;
};

// The bounds may come in either order; the lower one can be drawn and the upper one cannot, so (7,
// 3) gives 3 to 6. Equal bounds give that bound. The range from -4 to -3 holds only -4, which
// would fail if a fraction were cut off towards zero.
TEST_F(GameUtilsHelpers, Random) {
    EXPECT_EQ(GameUtils::getRandom(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        int r = GameUtils::getRandom(7, 3);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 7);
        EXPECT_EQ(GameUtils::getRandom(0, 1), 0);
        EXPECT_EQ(GameUtils::getRandom(-4, -3), -4);
    }
}

TEST_F(GameUtilsHelpers, QualityColours) {
    struct Case {
        unsigned quality;
        engine::Rgb colour;
    };
    // Only qualities 2 to 5 have a colour of their own here. The values on both sides of them,
    // including 6, come out white.
    const Case cases[] = {{0, {255, 255, 255}}, {1, {255, 255, 255}}, {2, {90, 255, 0}},  {3, {0, 222, 255}},
                          {4, {204, 48, 255}},  {5, {255, 150, 0}},   {6, {255, 255, 255}}};
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::getColorByQuality(static_cast<entities::ItemQualityType>(c.quality)), c.colour)
            << c.quality;
}

TEST_F(GameUtilsHelpers, GreySpriteOnRealPixels) {
    struct Case {
        std::vector<unsigned char> rgba;
        std::vector<unsigned char> grey;
    };
    // The cases fit weights of 0.2 for red, 0.4 for green and 0.3 for blue: the first pixel gives
    // 20 + 80 + 15 = 115. The weights add up to 0.9, so white becomes 229 (229.5 truncated) and
    // not 255. Alpha is carried over unchanged.
    const Case cases[] = {
        {{100, 200, 50, 128}, {115, 115, 115, 128}},
        {{255, 255, 255, 255}, {229, 229, 229, 255}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{10, 0, 0, 255}, {2, 2, 2, 255}},  // 2.0 truncates to 2
        {{1, 1, 1, 77}, {0, 0, 0, 77}},     // 0.9 truncates to 0
    };
    for (const Case& c : cases) {
        // Each case registers other pixels under the same name, so what was loaded for the case
        // before has to be forgotten first.
        engine::testing::resetResources();
        engine::testing::registerImage("grey_case.png", 1, 1, c.rgba);
        engine::Sprite* sprite = engine::Sprite::create("grey_case.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // The sprite is changed in place and handed back, so callers keep their pointer.
        ASSERT_EQ(GameUtils::spriteBecomeGray(sprite), sprite);
        EXPECT_EQ(sprite->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        engine::Texture* texture = sprite->getTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getContentSize(), engine::Size(1, 1));
        std::vector<unsigned char> pixel(texture->getPixels(), texture->getPixels() + 4);
        EXPECT_EQ(pixel, c.grey) << int(c.rgba[0]) << "," << int(c.rgba[1]) << "," << int(c.rgba[2]);
        EXPECT_EQ(sprite->getTextureRect().size, engine::Size(1, 1));
    }
    engine::testing::resetResources();
}

TEST_F(GameUtilsHelpers, GreyingAnEmptySpriteLeavesItEmpty) {
    engine::Sprite* sprite = engine::Sprite::create();
    ASSERT_EQ(GameUtils::spriteBecomeGray(sprite), sprite);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(0, 0));
}

TEST_F(GameUtilsHelpers, ScaleToFitScreen) {
    // No frame view: the window is 960 x 640.
    struct Case {
        engine::Size size;
        float marginX, marginY;
        float scale;
    };
    // The scale is the smaller of the two ratios of free space to size, and at most 1, so a small
    // node is not enlarged. A margin is taken off once in total, not once per side: 960 - 100 =
    // 860 for a width of 900.
    const Case cases[] = {
        {{1000, 500}, 0, 0, 0.96f},
        {{900, 600}, 0, 0, 1.0f},
        {{960, 640}, 0, 0, 1.0f},
        {{900, 600}, 100, 0, 860.0f / 900},
        {{500, 700}, 0, 40, 600.0f / 700},
    };
    for (const Case& c : cases) {
        engine::Node* node = engine::Node::create();
        node->setPosition(engine::Point(100, 50));
        node->setContentSize(c.size);
        GameUtils::scaleToFitScreen(node, c.marginX, c.marginY);
        EXPECT_FLOAT_EQ(node->getScale(), c.scale);
        // The position shrinks by the same factor as the node: at 0.96 an x of 100 becomes 96.
        EXPECT_FLOAT_EQ(node->getPosition().x, 100 * c.scale);
        EXPECT_FLOAT_EQ(node->getPosition().y, 50 * c.scale);
    }
}

TEST_F(GameUtilsHelpers, TouchAndIntersectionTests) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(engine::Point(100, 100));
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(50, 20));
    node->setPosition(engine::Point(10, 10));
    parent->addChild(node);  // world rectangle (110, 110, 50, 20)

    struct TouchCase {
        engine::Point at;
        bool inside;
    };
    // All edges belong to the rectangle: (160, 130) is its far corner, 110 + 50 and 110 + 20, and
    // still counts. One unit further out does not.
    const TouchCase touches[] = {{{110, 110}, true}, {{160, 130}, true}, {{135, 120}, true},
                                 {{109, 120}, false}, {{135, 131}, false}};
    for (const TouchCase& c : touches) {
        engine::Touch touch(1, c.at);
        EXPECT_EQ(GameUtils::containsTouchLocation(node, &touch), c.inside) << c.at.x << "," << c.at.y;
        EXPECT_EQ(GameUtils::containsTouchLocation(engine::Rect(110, 110, 50, 20), &touch), c.inside);
    }

    struct RectCase {
        engine::Rect other;
        bool centre;
        bool hit;
    };
    // With the centre flag set only the middle point of the other rectangle is tested; otherwise
    // any shared point is enough, even a single corner.
    const RectCase rects[] = {
        {{150, 125, 40, 40}, false, true},   // overlaps a corner
        {{150, 125, 40, 40}, true, false},   // but its centre (170, 145) is outside
        {{160, 130, 10, 10}, false, true},   // touches the corner only
        {{161, 110, 10, 10}, false, false},
        {{120, 100, 20, 20}, true, true},    // centre (130, 110) on the bottom edge
    };
    for (const RectCase& c : rects) {
        EXPECT_EQ(GameUtils::isIntersectant(node, c.other, c.centre), c.hit)
            << c.other.origin.x << "," << c.other.origin.y << " centre " << c.centre;
        // This node has no parent, so its position is already a world position and both overloads
        // must agree.
        engine::Node* other = engine::Node::create();
        other->setPosition(c.other.origin);
        other->setContentSize(c.other.size);
        EXPECT_EQ(GameUtils::isIntersectant(node, other, c.centre), c.hit);
    }
}

// A table of equal rows.
class Rows : public engine::TableViewDataSource {
public:
    explicit Rows(unsigned count) : count(count) {}
    // The count is asked for again on a reload, which lets a test change the number of rows under
    // a live table.
    unsigned cellCount(engine::TableView*) override { return count; }
    engine::Size tableCellSize(engine::TableView*) override { return engine::Size(100, 40); }
    engine::TableCell* cellAt(engine::TableView* table, unsigned) override {
        // A cell that has scrolled out is used again; a new one is made only when none is spare.
        engine::TableCell* cell = table->dequeueCell();
        return cell ? cell : engine::TableCell::create();
    }
    unsigned count;
};

TEST_F(GameUtilsHelpers, TableReloadKeepsThePosition) {
    struct Case {
        unsigned rows;
        float offsetY;
        bool keep;
        unsigned rowsAfter;
        bool toTop;       // the offset the reload itself sets: the top of the new content
        float expectedY;  // otherwise
    };
    // View 100 x 200; 10 rows make a content of 400 (offsets -200 .. 0).
    const Case cases[] = {
        {10, -50, true, 10, false, -50},
        {10, -50, false, 10, true, 0},
        {10, -50, true, 12, false, -50},
        {10, -150, true, 6, false, -40},  // clamped to view - content = 200 - 240
        {10, -50, true, 4, true, 0},      // content no longer taller than the view
        {0, -50, true, 10, true, 0},      // the table had no rows
    };
    for (const Case& c : cases) {
        Rows rows(c.rows);
        engine::TableView* table = engine::TableView::create(&rows, engine::Size(100, 200));
        table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
        table->reloadData();
        if (c.rows) table->setContentOffset(engine::Point(0, c.offsetY), false);
        // The source changes first and the helper does the reload, so the old offset meets the new
        // content height.
        rows.count = c.rowsAfter;
        GameUtils::scrollPanelReloadDataWithPrePos(table, c.keep);
        // The top of the content is the view height less the content height: 200 - 400 = -200 for
        // ten rows, and 200 - 160 = 40 for four.
        float expected = c.toTop ? 200 - table->getContentSize().height : c.expectedY;
        EXPECT_FLOAT_EQ(table->getContentOffset().y, expected) << c.rows << " rows at " << c.offsetY;
    }
}

}  // namespace
