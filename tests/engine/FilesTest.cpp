/*
 * Checks how file names are resolved to paths, how contents and property lists are read, and how
 * compressed memory is unpacked. The file tests build a small tree in a temporary folder and point
 * the shared Files instance at its root folder. That instance, the log capture and the miss log
 * outlive a test, so SetUp and TearDown reset them. The unpacking tests need no files: they
 * compress their own input with zlib first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Inflate.h"
#include "engine/Log.h"
#include "engine/MissLog.h"
#include "testing/FileHooks.h"
#include "testing/TempFolder.h"

using engine::Files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    // Clearing both logs lets a test count or look up entries without seeing those of an earlier
    // test.
    void SetUp() override {
        files->setResourceRoot(folder.path() + "root");
        files->setSearchPaths({});
        engine::logcapture::clear();
        engine::MissLog::clear();
    }
    // The Files instance is shared, so registered text files, search paths and the root would
    // otherwise carry over into later tests.
    void TearDown() override {
        engine::testing::clearTextFiles();
        files->setSearchPaths({});
        files->setResourceRoot("");
    }

    // Takes ownership of the array from readAll, which is freed on return. A failed read becomes
    // "<null>", which keeps it apart from an empty file, whose result is "".
    std::string read(const std::string& name, const char* mode = "rb") {
        size_t size = 0;
        std::unique_ptr<unsigned char[]> bytes(files->readAll(name, mode, &size));
        return bytes ? std::string(reinterpret_cast<char*>(bytes.get()), size) : "<null>";
    }

    engine::testing::TempFolder folder;
    Files* files = Files::getInstance();
};

TEST_F(FilesTest, SearchPathsInOrderThenTheResourceRoot) {
    const std::string save = folder.path() + "save/";
    folder.write("root/image/a.png", "root image");
    folder.write("root/a.png", "root");
    folder.write("root/only-root.txt", "only root");
    folder.write("save/image/a.png", "downloaded");
    // Entries work with or without a closing slash. For "a.png" the first entry already matches,
    // so neither the copy in root/image nor the one directly under root is reached. A name found
    // nowhere comes back unchanged.
    files->setSearchPaths({save + "image", save, "image"});
    struct Case {
        const char* name;
        std::string expectedPath;
    };
    const Case cases[] = {
        {"a.png", save + "image/a.png"},  // the absolute entry listed first wins
        {"only-root.txt", folder.path() + "root/only-root.txt"},
        {"missing.png", "missing.png"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(files->fullPath(c.name), c.expectedPath) << c.name;
    EXPECT_EQ(read("a.png"), "downloaded");
    // Setting the list replaces the old one, so the downloaded copy is no longer found. The entry
    // still goes before the bare root, which has an "a.png" of its own.
    files->setSearchPaths({"image"});
    EXPECT_EQ(read("a.png"), "root image");  // relative entries are under the resource root
}

TEST_F(FilesTest, AbsoluteNamesAreUsedAsTheyAre) {
    const std::string path = folder.write("elsewhere/x.txt", "x");
    EXPECT_EQ(files->fullPath(path), path);
    EXPECT_TRUE(files->exists(path));
    EXPECT_EQ(read(path), "x");
    EXPECT_FALSE(files->exists(folder.path() + "elsewhere/none.txt"));
    EXPECT_FALSE(files->exists(folder.path() + "elsewhere"));  // a folder is not a file
}

TEST_F(FilesTest, LookupIsNotCached) {
    // The failed lookups must come before the file is written: a remembered miss would make the
    // later checks fail.
    EXPECT_FALSE(files->exists("late.txt"));
    EXPECT_EQ(read("late.txt"), "<null>");
    folder.write("root/late.txt", "written during the run");
    EXPECT_TRUE(files->exists("late.txt"));
    EXPECT_EQ(read("late.txt"), "written during the run");
}

TEST_F(FilesTest, ReadsIgnoreTheModeAndRecordMisses) {
    const std::string path = folder.write("root/script/main.lua", "print(1)");
    ::chmod(path.c_str(), 0444);
    // The file is read-only, so an ordinary user could not open it with "r+b". Getting the content
    // shows that the mode is not applied.
    EXPECT_EQ(read("script/main.lua", "r+b"), "print(1)");
    folder.write("root/empty.txt", "");
    EXPECT_EQ(read("empty.txt"), "");

    // Starts at a value other than zero, so the zero checked below must have been written by
    // readAll.
    size_t size = 99;
    EXPECT_EQ(files->readAll("nothing.txt", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(engine::MissLog::contains("file", "nothing.txt"));
}

TEST_F(FilesTest, VirtualFilesWinOverTheDisk) {
    folder.write("root/localized.txt", "disk");
    engine::testing::registerTextFile("localized.txt", "memory");
    EXPECT_TRUE(files->exists("localized.txt"));
    EXPECT_EQ(read("localized.txt"), "memory");
}

TEST_F(FilesTest, ReadsPropertyListsInFileOrder) {
    // The keys are deliberately out of alphabetical order. A sorted container would put "alpha"
    // before "zeta" and fail the comparison of the key list.
    folder.write("root/anim.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>zeta</key><integer>7</integer>
  <key>alpha</key><real>0.25</real>
  <key>list</key><array><string>a.plist</string><true/><false/></array>
  <key>nested</key><dict><key>name</key><string>walk &amp; run</string></dict>
</dict></plist>)");
    auto plist = files->readPlist("anim.plist");
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->isDictionary());
    std::vector<std::string> keys;
    for (const auto& [key, value] : plist->entries()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "list", "nested"}));
    EXPECT_EQ(plist->get("zeta")->asInteger(), 7);
    // An integer element can also be read as text.
    EXPECT_EQ(plist->get("zeta")->asString(), "7");
    EXPECT_DOUBLE_EQ(plist->get("alpha")->asReal(), 0.25);
    const auto& items = plist->get("list")->items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].asString(), "a.plist");
    EXPECT_TRUE(items[1].asBool());
    EXPECT_FALSE(items[2].asBool());
    EXPECT_EQ(plist->get("nested")->get("name")->asString(), "walk & run");
    EXPECT_EQ(plist->get("missing"), nullptr);
    EXPECT_EQ(plist->get("zeta")->get("x"), nullptr);  // not a dictionary
}

TEST_F(FilesTest, BrokenPropertyListsGiveNothingAndOneLogLine) {
    const char* cases[] = {
        "<plist><dict><key>a</key>",                        // truncated
        "<plist><dict><key>a</key></dict></plist>",         // key without value
        "<plist><dict><string>a</string></dict></plist>",   // value without key
        "<plist><dict><key>a</key><blob/></dict></plist>",  // unknown element
        "<dict><key>a</key><string>b</string></dict>",      // no plist root
    };
    for (const char* text : cases) {
        // Cleared for every case, so the count of one below belongs to this text alone.
        engine::logcapture::clear();
        folder.write("root/bad.plist", text);
        EXPECT_FALSE(files->readPlist("bad.plist")) << text;
        EXPECT_EQ(engine::logcapture::lines().size(), 1u) << text;
    }
    EXPECT_FALSE(files->readPlist("absent.plist"));
}

// Compresses the text in one call. The value windowBits picks the framing: 15 gives a zlib header,
// and adding 16 gives a gzip header.
std::string deflated(const std::string& text, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // A single deflate call with Z_FINISH completes only if the output buffer is large enough,
    // hence the bound plus some spare room.
    std::string out(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer down to the bytes really written, so no padding follows the stream.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST(InflateTest, AcceptsZlibAndGzipFraming) {
    // The long run of one letter packs very small, so the output is many times larger than the
    // input. The different tail shows that the end of the text arrives too.
    const std::string text = std::string(200000, 'x') + "<vsn>3.0</vsn>";
    for (int windowBits : {15, 15 + 16}) {
        const std::string packed = deflated(text, windowBits);
        unsigned char* out = nullptr;
        const long length =
            engine::inflateMemory(reinterpret_cast<const unsigned char*>(packed.data()), packed.size(), &out);
        // Takes ownership before the assertion, which may leave the test early.
        std::unique_ptr<unsigned char[]> owned(out);
        ASSERT_EQ(length, static_cast<long>(text.size())) << windowBits;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), length), text);
    }
}

TEST(InflateTest, DamagedInputFailsWithNullOutput) {
    // 31 is 15 plus 16, so this is gzip framing. Its plain header takes ten bytes, which puts the
    // bytes overwritten at offset 12 inside the compressed data.
    const std::string packed = deflated("some template rows", 31);
    const std::string cases[] = {
        "not compressed at all",
        packed.substr(0, packed.size() / 2),  // truncated download
        std::string(packed).replace(12, 4, "\xff\xff\xff\xff"),
        "",
    };
    for (const std::string& input : cases) {
        // Starts as a non-null pointer, so the null checked below has to come from the call
        // itself.
        unsigned char* out = reinterpret_cast<unsigned char*>(&out);
        EXPECT_LE(engine::inflateMemory(reinterpret_cast<const unsigned char*>(input.data()), input.size(), &out), 0);
        EXPECT_EQ(out, nullptr);
    }
}

}  // namespace
