/*
 * Pins down the string helpers with tables of inputs and expected results, including edge cases
 * such as empty text, separators at the ends and values at a limit. The two forms of stringSplit
 * follow different rules: splitting at a character drops empty pieces, splitting at separator text
 * keeps them. URL coding and hex digits are checked in both directions. The file test writes a
 * temporary file and compares what isFileChange() says with a digest computed from the same
 * contents in memory.
 */
#include "shared/StringUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LocalizedScratch.h"
#include "engine/Log.h"
#include "shared/Sha1.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtilsTest, Trim) {
    const std::pair<const char*, const char*> cases[] = {
        {"  a b\t", "a b"}, {"\t \t", ""}, {"", ""}, {"x", "x"}, {" \xE4\xBD\xA0 ", "\xE4\xBD\xA0"}, {"\na\n", "\na\n"},
    };
    for (const auto& [text, trimmed] : cases) {
        std::string s = text;
        // Comparing addresses shows that the string is trimmed in place and returned by reference,
        // not as a copy.
        EXPECT_EQ(&shared::trimStrSpace(s), &s);
        EXPECT_EQ(s, trimmed) << text;
    }
}

TEST(StringUtilsTest, SplitAtCharacter) {
    struct Case {
        const char* text;
        bool trim;
        Pieces pieces;
    };
    // Whether a piece is empty is decided before trimming: in " a , ,b" the middle piece is one
    // space, so it is kept, and with trim it then becomes "".
    const Case cases[] = {
        {"a,,b", false, {"a", "b"}},
        {",a,b,", false, {"a", "b"}},
        {"", false, {}},
        {",,,", false, {}},
        {" a , ,b", false, {" a ", " ", "b"}},
        {" a , ,b", true, {"a", "", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(shared::stringSplit(c.text, ',', c.trim), c.pieces) << c.text;
    EXPECT_EQ(shared::stringSplit("k=v=w", '='), (Pieces{"k", "v", "w"}));
}

TEST(StringUtilsTest, SplitAtSeparatorTextKeepsEmptyPieces) {
    struct Case {
        const char* text;
        const char* separator;
        Pieces pieces;
    };
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"", ",", {""}},
        {"a,", ",", {"a", ""}},
        {"a||b|c", "||", {"a", "b|c"}},
        {"a|||b", "||", {"a", "|b"}},  // scanned left to right
        {"abc", "::", {"abc"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shared::stringSplit(std::string(c.text), std::string(c.separator)), c.pieces) << c.text;

    // Clearing first makes the count below cover just the next call, in which an empty separator
    // returns the text whole and logs one line.
    engine::logcapture::clear();
    EXPECT_EQ(shared::stringSplit(std::string("abc"), std::string()), (Pieces{"abc"}));
    EXPECT_EQ(engine::logcapture::lines().size(), 1u);
}

TEST(StringUtilsTest, IntegersSplitAndJoin) {
    // The empty piece is skipped, x reads as 0 and 12abc reads as its leading 12.
    EXPECT_EQ(shared::stringSplitToInt("3,,-4,x,12abc", ','), (std::vector<int>{3, -4, 0, 12}));
    EXPECT_EQ(shared::stringSplitToInt("", ','), std::vector<int>{});
    EXPECT_EQ(shared::arrayJoin({7}, ','), "7");
    EXPECT_EQ(shared::arrayJoin({1, -2, 30}, ';'), "1;-2;30");
}

TEST(StringUtilsTest, ThousandsSeparators) {
    // 1005 shows that a group after a comma is padded to three digits.
    const std::pair<unsigned, const char*> cases[] = {
        {0, "0"},           {999, "999"},           {1000, "1,000"},           {1005, "1,005"},
        {999999, "999,999"}, {1000000, "1,000,000"}, {1234567, "1,234,567"}, {4294967295u, "4294,967,295"},
    };
    for (const auto& [n, text] : cases) EXPECT_STREQ(shared::to_en_format_string(n), text) << n;
}

TEST(StringUtilsTest, ShortNumbers) {
    LocalizedScratch texts("\"millions\" = \"%u M\";");
    // Both limits still belong to the smaller form: 100000 is written out and 1000000 gives 1000K.
    // The rest is cut off, not rounded, so 25900000 gives 25 M.
    const std::pair<unsigned, const char*> cases[] = {
        {100000, "100000"}, {100001, "100K"}, {999999, "999K"}, {1000000, "1000K"},
        {1000001, "1 M"},   {25900000, "25 M"}, {0, "0"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(shared::convertNum(n), text) << n;
    EXPECT_FALSE(shared::isStringContainEmoji("\xF0\x9F\x98\x80"));
}

TEST(StringUtilsTest, HexDigits) {
    EXPECT_EQ(shared::ToHex(0), '0');
    EXPECT_EQ(shared::ToHex(10), 'A');
    EXPECT_EQ(shared::ToHex(15), 'F');
    for (unsigned char v = 0; v < 16; ++v) {
        EXPECT_EQ(shared::FromHex(shared::ToHex(v)), v);
        EXPECT_EQ(shared::FromHex(static_cast<char>(std::tolower(shared::ToHex(v)))), v);
    }
}

TEST(StringUtilsTest, UrlCoding) {
    // A space becomes +, so a literal + must become %2B or decoding would turn it into a space.
    // The row with a zero byte gives its length, since the literal would otherwise end there.
    const std::pair<std::string, std::string> cases[] = {
        {"a b&c", "a+b%26c"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"1+1=2/?", "1%2B1%3D2%2F%3F"},
        {"\xE4\xBD\xA0", "%E4%BD%A0"},
        {std::string("nul\0x", 5), "nul%00x"},
        {"", ""},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(shared::UrlEncode(plain), encoded);
        EXPECT_EQ(shared::UrlDecode(encoded), plain);
    }
    // Lower-case digits decode; a percent without two hex digits is kept as it is.
    const std::pair<const char*, const char*> decodeOnly[] = {
        {"%e4%bd%a0", "\xE4\xBD\xA0"}, {"100%", "100%"}, {"%4", "%4"}, {"%zz1", "%zz1"}, {"%%41", "%A"},
    };
    // In "%%41" the first percent is followed by "%4", which is not two hex digits, so it stays;
    // decoding goes on at the next character and %41 gives A.
    for (const auto& [encoded, plain] : decodeOnly) EXPECT_EQ(shared::UrlDecode(encoded), plain) << encoded;
}

class FileChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from sharing one file.
        path = (std::filesystem::temp_directory_path() / ("file-change-" + std::to_string(::getpid()))).string();
        // Longer than one read block so that several blocks feed the digest.
        for (int i = 0; i < 5000; ++i) contents += static_cast<char>('a' + i % 26);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(path, std::ios::binary) << contents;
    }
    void TearDown() override { std::filesystem::remove(path); }
    std::string path;
    std::string contents;
};

TEST_F(FileChangeTest, ComparesSizeAndDigest) {
    const std::string digest = shared::sha1Hex(contents);
    std::string upper = digest;
    // The upper-case row only differs from the digest if that contains a letter; digits pass
    // through toupper as they are.
    for (char& c : upper) c = static_cast<char>(std::toupper(c));
    std::string otherDigest = digest;
    // Swaps the first digit for another valid one, so the length and the form stay right and only
    // the value differs.
    otherDigest[0] = otherDigest[0] == '0' ? '1' : '0';
    struct Case {
        std::string file;
        std::string digest;
        uint64_t size;
        bool changed;
    };
    // Each row after the first departs from the match in one point. A file that is missing counts
    // as changed.
    const Case cases[] = {
        {path, digest, contents.size(), false},
        {path, upper, contents.size(), true},  // compared exactly
        {path, otherDigest, contents.size(), true},
        {path, digest, contents.size() + 1, true},
        {path + ".missing", digest, contents.size(), true},
    };
    for (const Case& c : cases) EXPECT_EQ(shared::isFileChange(c.file, c.digest, c.size), c.changed) << c.digest;

    std::string fromFile;
    ASSERT_TRUE(shared::sha1HexOfFile(path, fromFile));
    EXPECT_EQ(fromFile, digest);
}

}  // namespace
