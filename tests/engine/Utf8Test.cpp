/*
 * Checks that stepping through a text by nextBoundary splits it into the same number of pieces as
 * countCodePoints reports. Valid sequences move on by their full length, malformed bytes one at a
 * time.
 */
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lengths nextBoundary steps through a text.
std::vector<size_t> steps(const std::string& text) {
    std::vector<size_t> lengths;
    // The loop ends only because each boundary lies past the one before; a result equal to the
    // current position would hang the test.
    for (size_t at = 0; at < text.size();) {
        const size_t next = engine::utf8::nextBoundary(text, at);
        lengths.push_back(next - at);
        at = next;
    }
    return lengths;
}

TEST(Utf8Test, BoundariesFollowTheDecoder) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<size_t> lengths;
    };
    const Case cases[] = {
        {"ASCII", "ab", {1, 1}},
        {"two, three and four bytes", "\xC3\xA9\xE6\x98\x9F\xF0\x9F\x98\x80", {2, 3, 4}},
        {"surrogate bytes are three malformed ones", "\xED\xB8\xB8", {1, 1, 1}},
        {"overlong form", "\xC0\xAF", {1, 1}},
        {"cut short by the end", "a\xE6\x98", {1, 1, 1}},
        {"stray continuation", "\x98z", {1, 1}},
    };
    // "a" followed by two bytes of a cut three-byte sequence gives the steps 1, 1, 1, so the count
    // must be 3.
    for (const Case& c : cases) {
        EXPECT_EQ(steps(c.text), c.lengths) << c.name;
        EXPECT_EQ(steps(c.text).size(), engine::utf8::countCodePoints(c.text)) << c.name;
    }
}

}  // namespace
