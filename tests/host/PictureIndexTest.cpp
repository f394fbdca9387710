/*
 * Checks the HTML page that lists pictures with a line of text each. Entries are added one by one,
 * html() builds the page from them, and write() puts that same page into an existing folder.
 */
#include "PictureIndex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The ampersand of an already escaped text is escaped again, so the page shows exactly what was
// passed in.
TEST(PictureIndexTest, TextIsEscaped) {
    const struct {
        const char* text;
        const char* page;
    } cases[] = {
        {"plain", "plain"},
        {"a <b> & \"c\" 'd'", "a &lt;b&gt; &amp; &quot;c&quot; &#39;d&#39;"},
        {"&amp;", "&amp;amp;"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureIndex::escaped(c.text), c.page) << c.text;
}

TEST(PictureIndexTest, PicturesInTheOrderTakenWithTheirLinesAndRelativeNames) {
    PictureIndex index;
    index.add("02-notices.png", "read the notices and closed them");
    index.add("guild-01-home.png", "guild home of \"<Owls>\"");
    const std::string page = index.html();
    const auto first = page.find("<img src=\"02-notices.png\"");
    const auto second = page.find("<img src=\"guild-01-home.png\"");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    // The caption is the file name, a colon and the given line.
    EXPECT_NE(page.find("02-notices.png: read the notices and closed them</figcaption>"), std::string::npos);
    EXPECT_NE(page.find("guild home of &quot;&lt;Owls&gt;&quot;"), std::string::npos);
    EXPECT_EQ(page.find("<Owls>"), std::string::npos) << "no raw text in the page";
    EXPECT_EQ(page.find("src=\"/"), std::string::npos) << "no absolute paths";
}

TEST(PictureIndexTest, WritesTheWholePageOrNothing) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("picture-index-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an aborted run may have left, since the first write below needs the folder to be
    // absent.
    std::filesystem::remove_all(folder);
    PictureIndex index;
    index.add("01-account.png", "account choice");
    // write() does not create the folder; it returns false and leaves nothing behind.
    EXPECT_FALSE(index.write((folder / "missing").string())) << "no folder, no page";
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));

    std::filesystem::create_directories(folder);
    ASSERT_TRUE(index.write(folder.string()));
    std::ifstream in(folder / PictureIndex::kFileName);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), index.html());
    // A leftover file of this name would mean that the page was not moved to its final name.
    EXPECT_FALSE(std::filesystem::exists(folder / "index.html.part")) << "no temporary left";
    std::filesystem::remove_all(folder);
}

}  // namespace
