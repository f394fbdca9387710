/*
 * Checks that cutting a text to a byte budget leaves no split UTF-8 character at the end.
 */
#include "ui/TextCut.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCutTest, HeadKeepsWholeCharactersOnly) {
    struct Case {
        std::string text;
        size_t budget;
        std::string head;
    };
    // Five bytes hold one three-byte character; an incomplete four-byte one is dropped even within
    // budget.
    const Case cases[] = {
        {"abcdef", 4, "abcd"},
        {"ab\xC3\xA9", 3, "ab"},
        {"ab\xC3\xA9", 4, "ab\xC3\xA9"},
        {"\xE6\x98\x9F\xE6\x98\x9F", 5, "\xE6\x98\x9F"},
        {"ok\xF0\x9F\x98", 10, "ok"},
        {"\x80\x80x", 2, "\x80\x80"},
        {"", 3, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::TextCut::head(c.text, c.budget), c.head) << c.text;
}

}  // namespace
