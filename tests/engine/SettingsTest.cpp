/*
 * Exercises a key-value store kept in memory behind a single shared instance, loaded from a file
 * in the writable folder and saved by flush(). The usual path is to set values, flush, drop the
 * instance through restart() and read the values back from a new one, so a pass means they went
 * through the file. Log capture and SettingsRecord show what happened on the side: how many lines
 * were logged, whether a file exists and how many flushes ran. The last test works without the
 * fixture and arranges its own folder and clean-up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "testing/SettingsRecord.h"
#include "testing/TempFolder.h"

using engine::Settings;
using engine::testing::SettingsRecord;

namespace {

// GoogleTest builds a new fixture object for each test, so every test gets its own folder,
// constructed before SetUp() runs.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::logcapture::clear(); }
    // As if the app started again: the store is read from the file at its first use.
    static Settings* restart() {
        // Values that were not flushed are lost here, so callers go on with the returned pointer
        // instead of one they held before.
        Settings::destroyInstance();
        return Settings::getInstance();
    }

    engine::testing::TempFolder folder;
};

TEST_F(SettingsTest, FlushedValuesSurviveARestart) {
    Settings* s = Settings::getInstance();
    s->setBool("setting_init", true);
    s->setBool("enable_effect_music", false);
    s->setInteger("kx.def_area", -1);
    s->setInteger("big", 2147483647);
    s->setFloat("volume", 0.35f);
    // Markup characters, both kinds of quote and a three-byte UTF-8 character have to be escaped
    // or passed through unchanged for the file to stay readable.
    s->setString("character.username", "Ann <&> \"O'Neil\" \xe4\xb8\xad");
    // The line break, the double space and the trailing space would be lost if loading trimmed or
    // collapsed white space.
    s->setString("multi", "two\nlines  spaced ");
    s->setString("empty", "");
    // Byte 0 and bytes above 127 cannot stand in the file as plain text, so this needs a
    // reversible encoding.
    s->setData("blob", {0, 1, 2, 250, 255});
    s->setData("blob2", {7});
    s->flush();

    s = restart();
    EXPECT_TRUE(s->getBool("setting_init"));
    // The default is the opposite of the stored value, so a key lost on the way would show up as
    // true.
    EXPECT_FALSE(s->getBool("enable_effect_music", true));
    EXPECT_EQ(s->getInteger("kx.def_area"), -1);
    EXPECT_EQ(s->getInteger("big"), 2147483647);
    EXPECT_FLOAT_EQ(s->getFloat("volume"), 0.35f);
    EXPECT_EQ(s->getString("character.username"), "Ann <&> \"O'Neil\" \xe4\xb8\xad");
    EXPECT_EQ(s->getString("multi"), "two\nlines  spaced ");
    // A key stored with empty text still counts as present, so the default is not used.
    EXPECT_EQ(s->getString("empty", "default"), "");
    EXPECT_EQ(s->getData("blob"), (std::vector<unsigned char>{0, 1, 2, 250, 255}));
    EXPECT_EQ(s->getData("blob2"), (std::vector<unsigned char>{7}));
    EXPECT_EQ(s->getString("never set", "fallback"), "fallback");
}

TEST_F(SettingsTest, StoredTextsReadAsTheirType) {
    struct Case {
        const char* text;
        bool asBool;
        int asInteger;  // default 42
    };
    // Only the exact text "true" reads as true; other stored text is false even though the default
    // passed is true. An integer needs the whole text to be a number in range: "12abc" has a tail
    // and 99999999999 exceeds 2147483647, so both give the default 42.
    const Case cases[] = {
        {"true", true, 42}, {"false", false, 42}, {"TRUE", false, 42}, {"1", false, 1},
        {"-17", false, -17}, {"12abc", false, 42}, {"", false, 42}, {"99999999999", false, 42},
    };
    for (const Case& c : cases) {
        SettingsRecord::preset("key", c.text);
        EXPECT_EQ(Settings::getInstance()->getBool("key", true), c.asBool) << c.text;
        EXPECT_EQ(Settings::getInstance()->getInteger("key", 42), c.asInteger) << c.text;
    }
    EXPECT_TRUE(Settings::getInstance()->getBool("absent", true));
}

TEST_F(SettingsTest, OnlyFlushWritesTheFile) {
    Settings::getInstance()->setString("kx_fbid", "123");
    EXPECT_EQ(Settings::getInstance()->getString("kx_fbid"), "123");  // read back at once
    EXPECT_FALSE(SettingsRecord::fileContent());
    EXPECT_EQ(SettingsRecord::flushCount(), 0);
    EXPECT_EQ(restart()->getString("kx_fbid", "lost"), "lost");

    Settings::getInstance()->setString("kx_fbid", "456");
    Settings::getInstance()->flush();
    EXPECT_EQ(SettingsRecord::flushCount(), 1);
    ASSERT_TRUE(SettingsRecord::fileContent());
    EXPECT_NE(SettingsRecord::fileContent()->find("456"), std::string::npos);
    // Written under a temporary name and renamed: nothing else is left in the folder.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename(), Settings::kFileName);
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(SettingsTest, DamagedFileGivesAnEmptyStoreThatTheNextFlushReplaces) {
    // In the first text the entry for "a" is complete before the cut, yet it must not be loaded: a
    // damaged file is dropped as a whole.
    const char* cases[] = {
        "<settings><value key=\"a\">1</value>",  // truncated
        "<other><value key=\"a\">1</value></other>",
        "<settings><value>no key</value></settings>",
        "\x01\x02 binary junk",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        folder.write(Settings::kFileName, text);
        // Cleared in each round, so the count below covers the loading of this one text.
        engine::logcapture::clear();
        Settings* s = restart();
        EXPECT_EQ(s->getString("a", "none"), "none");
        EXPECT_EQ(engine::logcapture::lines().size(), 1u);
        s->setString("b", "2");
        s->flush();
        EXPECT_EQ(restart()->getString("b"), "2");
    }
}

TEST_F(SettingsTest, UnwritableFolderIsLoggedAndKeepsTheValues) {
    // With its folder gone the flush cannot write; it logs one line and leaves the values in
    // memory.
    std::filesystem::remove_all(folder.path());
    Settings::getInstance()->setString("k", "v");
    Settings::getInstance()->flush();
    EXPECT_EQ(engine::logcapture::lines().size(), 1u);
    EXPECT_EQ(Settings::getInstance()->getString("k"), "v");
}

}  // namespace

namespace {

TEST(SettingsWithoutFolder, ValuesStayInMemoryAndNoFileAppearsInTheWorkingFolder) {
    engine::testing::TempFolder cwd;
    // The working folder belongs to the whole process, so it is remembered here and put back
    // before cwd goes out of scope.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(cwd.path());
    engine::Files::getInstance()->setWritableFolder("");
    // Dropped after the folder setting changes, so the next getInstance() starts under the new
    // setting.
    engine::Settings::destroyInstance();
    engine::logcapture::clear();
    Settings* s = Settings::getInstance();
    s->setString("character.sdk", "fb");
    s->flush();
    EXPECT_EQ(s->getString("character.sdk"), "fb");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(cwd.path()) / "settings.xml"));
    EXPECT_FALSE(engine::logcapture::lines().empty());
    std::filesystem::current_path(previous);
    // Keeps the value set here from reaching tests that run later in the same process.
    engine::Settings::destroyInstance();
}

}  // namespace
