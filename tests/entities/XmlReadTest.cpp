/*
 * Checks the helpers that read numbers, flags and texts from tinyxml2 elements. Fixed tables spell
 * out the expected value for odd texts, and a generated run then compares the helpers with the
 * library's own getters, so the two must agree even where the result looks strange. The last test
 * reads attributes during nested row visits, in every order of the names, to show that the order
 * of reading does not affect the answers.
 */
#include "entities/XmlRead.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace xml = entities::xml;

namespace {

// One element whose attribute "v" holds the text under test.
class XmlReadTest : public ::testing::Test {
protected:
    // The document owns the element and frees it, so the fixture never deletes the row. The
    // document must stay declared before the row, because members are built in that order and the
    // row is made from it.
    XmlReadTest() : row(doc.NewElement("row")) { doc.InsertEndChild(row); }

    // Overwrites the one attribute and returns the same element each time, so a reference from an
    // earlier call sees the newest text.
    const tinyxml2::XMLElement& with(const std::string& text) {
        row->SetAttribute("v", text.c_str());
        return *row;
    }

    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* row;
};

// Compares bits, so 0.0 and -0.0 differ, which == would hide. Two NaNs count as equal whatever
// their bits, since NaN never equals itself.
bool sameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(XmlReadTest, NumbersReadAsTheTablesExpect) {
    struct Case {
        const char* text;
        int32_t i32;
        uint32_t u32;
        bool flag;
        float f32;
    };
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"12", 12, 12, true, 12.0f},
        {"0", 0, 0, false, 0.0f},
        {" \t\n7", 7, 7, true, 7.0f},
        {"+5", 5, 5, true, 5.0f},
        {"-1", -1, 4294967295u, true, -1.0f},
        {"12abc", 12, 12, true, 12.0f},  // trailing text is ignored
        {"2.75", 2, 2, true, 2.75f},
        {"0x1F", 31, 31, true, 31.0f},  // hex integers; hex floats too
        {"0x", 0, 0, false, 0.0f},      // a hex prefix without digits is an integer 0, no float
        {"4294967297", 1, 1, true, 4294967297.0f},  // past 32 bits: the low bits
        {"99999999999999999999", -1, 4294967295u, true, 1e20f},
        {"1e50", 1, 1, true, kInf},
        {"1e-50", 1, 1, true, 0.0f},
        {"true", 0, 0, true, 0.0f},
        {"FALSE", 0, 0, false, 0.0f},
        {"yes", 0, 0, false, 0.0f},
        {"", 0, 0, false, 0.0f},
        {"- 5", 0, 0, false, 0.0f},
        {"infinity", 0, 0, false, kInf},
        {"infin", 0, 0, false, 0.0f},
    };
    // The readings of one text are independent. "1e50" is the integer 1, because integer reading
    // stops at the letter, but infinity as a float. "1e-50" is a true flag, from its integer 1,
    // and yet 0 as a float.
    for (const Case& c : cases) {
        const tinyxml2::XMLElement& e = with(c.text);
        EXPECT_EQ(xml::i32(e, "v"), c.i32) << c.text;
        EXPECT_EQ(xml::u32(e, "v"), c.u32) << c.text;
        EXPECT_EQ(xml::flag(e, "v"), c.flag) << c.text;
        EXPECT_TRUE(sameFloat(xml::f32(e, "v"), c.f32)) << c.text << " read " << xml::f32(e, "v");
    }
    // Narrow types keep the low bits and do not clamp: 65537 is 65536 + 1 and leaves 1 in 16 bits,
    // while -1 leaves 255 in 8.
    EXPECT_EQ(xml::u16(with("65537"), "v"), 1);
    EXPECT_EQ(xml::u8(with("-1"), "v"), 255);
}

TEST_F(XmlReadTest, MissingAttributeReadsZero) {
    // The element does have an attribute, with a nonzero value, so the zeros below can only come
    // from "w" being absent.
    const tinyxml2::XMLElement& e = with("9");
    EXPECT_EQ(xml::i32(e, "w"), 0);
    EXPECT_EQ(xml::u32(e, "w"), 0u);
    EXPECT_FALSE(xml::flag(e, "w"));
    EXPECT_EQ(xml::f32(e, "w"), 0.0f);
}

// Every text, odd or not, reads as the XML library's own typed getters read it.
TEST_F(XmlReadTest, ReadsMatchTheLibraryGettersOnGeneratedTexts) {
    // Fragments that are harmless alone but join into hard cases: split signs and hex prefixes,
    // halves of "infinity", NaN with a bracketed tail, and numbers at the limits of float and
    // 64-bit integers.
    const std::string pieces[] = {" ",    "\t",   "\v",  "+",     "-",    "0",     "1",    "7",   "9",    "x",
                                  "X",    "a",    "F",   "p",     "e",    "E",     ".",    ".5",  "e-",   "inf",
                                  "Inf",  "ity",  "in",  "nan",   "NAN",  "(",     "(1)",  "true", "False", "0x",
                                  "-0x",  "8e9",  "1e-45", "2e-38", "3.4028236e38", "4294967296",
                                  "9223372036854775807", "18446744073709551616"};
    // A fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937 random(14);
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 5);
    for (int round = 0; round < 60000; ++round) {
        std::string text;
        // Zero to five pieces are joined; zero gives the empty text.
        for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
        const tinyxml2::XMLElement& e = with(text);
        ASSERT_EQ(xml::i32(e, "v"), e.IntAttribute("v", 0)) << "[" << text << "]";
        ASSERT_EQ(xml::u32(e, "v"), e.UnsignedAttribute("v", 0)) << "[" << text << "]";
        ASSERT_EQ(xml::flag(e, "v"), e.BoolAttribute("v", false)) << "[" << text << "]";
        ASSERT_TRUE(sameFloat(xml::f32(e, "v"), e.FloatAttribute("v", 0.0f)))
            << "[" << text << "] " << xml::f32(e, "v") << " against " << e.FloatAttribute("v", 0.0f);
    }
}

// Only a text that is the first child counts. In the last case the 3 follows an element and is not
// read.
TEST(XmlReadText, UnsignedTextIsTheFirstChildText) {
    struct Case {
        const char* xml;
        bool read;
        uint32_t value;
    };
    const Case cases[] = {
        {"<level>12</level>", true, 12},
        {"<level> -1</level>", true, 4294967295u},
        {"<level>x</level>", false, 0},
        {"<level/>", false, 0},
        {"<level><b/>3</level>", false, 0},
    };
    for (const Case& c : cases) {
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.Parse(c.xml), tinyxml2::XML_SUCCESS) << c.xml;
        uint32_t value = 0;
        EXPECT_EQ(xml::unsignedText(*doc.RootElement(), value), c.read) << c.xml;
        EXPECT_EQ(value, c.value) << c.xml;
    }
}

// Rows read inside a visit, in any order, with missing names and a nested visit between the reads,
// give what the library's own lookup gives.
TEST(XmlReadRows, ReadsInAVisitMatchTheLibraryLookup) {
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse("<t><row a='1' b='2' c='3' ab='4'><row a='5' d='6'/><row/></row>"
                        "<row c='7' a='8'/><row/></t>"),
              tinyxml2::XML_SUCCESS);
    // next_permutation visits every order only when it starts from the sorted one. Six names give
    // 720 orders.
    std::vector<std::string> names = {"a", "ab", "b", "c", "d", "missing"};
    std::sort(names.begin(), names.end());
    auto readAll = [&](const tinyxml2::XMLElement& row) {
        for (const std::string& name : names) {
            const char* expected = row.Attribute(name.c_str());
            ASSERT_EQ(xml::optionalText(row, name.c_str()), expected == nullptr ? "" : expected)
                << "<" << row.Name() << " line " << row.GetLineNum() << "> " << name;
        }
    };
    do {
        xml::eachChild(*doc.RootElement(), "row", [&](const tinyxml2::XMLElement& row) {
            // The row is read again after the visit to its children, which would reveal a lookup
            // position left behind by the nested rows.
            readAll(row);
            xml::eachChild(row, "row", readAll);
            readAll(row);
        });
    } while (std::next_permutation(names.begin(), names.end()));
}

}  // namespace
