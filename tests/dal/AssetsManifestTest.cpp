/*
 * Feeds small XML documents to the manifest parser and checks the sections, mods and files it
 * yields, then what a failed parse reports, and last which asset paths count as safe. Each
 * document gets its own manifest, so no case sees entries left by another.
 */
#include "dal/AssetsManifest.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"

namespace {

TEST(AssetsManifestTest, ReadsSectionsModsAndFiles) {
    const std::string xml =
        "<assets><section no='0' name='base'/><section no='3'/>"
        "<mod name='guild' section='3'><f s='12' h='ABCD'>/image/g.png.gz</f><f>/image/h.plist</f></mod>"
        "<mod name='base'><f s='4294967295' h='x'>/image/huge.png</f></mod></assets>";
    dal::AssetsManifest manifest;
    ASSERT_TRUE(manifest.parse(xml.data(), xml.size()));
    ASSERT_EQ(manifest.sections.size(), 2u);
    EXPECT_EQ(manifest.sections[0].name, "base");
    EXPECT_EQ(manifest.sections[1].no, 3);
    ASSERT_EQ(manifest.mods.size(), 2u);
    const dal::AssetsManifest::Mod& guild = manifest.mods[0];
    EXPECT_EQ(guild.section, 3);
    ASSERT_EQ(guild.files.size(), 2u);
    // The .gz ending is cut from the stored path and survives only as the gz flag. The next file
    // has neither s nor h, which reads back as size 0 and an empty hash.
    EXPECT_EQ(guild.files[0].path, "/image/g.png");
    EXPECT_TRUE(guild.files[0].gz);
    EXPECT_EQ(guild.files[0].size, 12);
    EXPECT_EQ(guild.files[0].hash, "ABCD");
    EXPECT_EQ(guild.files[1].size, 0);
    EXPECT_EQ(guild.files[1].hash, "");
    // A size the counters cannot hold is refused.
    EXPECT_EQ(manifest.mods[1].section, 0);
    // The file of 4294967295 bytes is left out on its own: its mod stays in the list and the parse
    // as a whole still succeeds.
    EXPECT_TRUE(manifest.mods[1].files.empty());
}

TEST(AssetsManifestTest, BrokenDocumentsFailWithTheLibraryTexts) {
    for (const std::string xml : {"", "<assets><mod>", "not xml"}) {
        SCOPED_TRACE(xml);
        dal::AssetsManifest manifest;
        EXPECT_FALSE(manifest.parse(xml.data(), xml.size()));
        EXPECT_FALSE(manifest.errorName().empty());
    }
}

TEST(AssetsManifestTest, PathsStayInsideTheAssetFolder) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Dots matter only as a whole segment: /image/..hidden.png passes, /image/.. does not. A
    // missing leading slash, a trailing slash, an empty segment or a backslash also refuses the
    // path.
    const Case cases[] = {
        {"/image/a.png", true},  {"/a", true},           {"/image/..hidden.png", true},
        {"", false},             {"/", false},           {"image/a.png", false},
        {"//etc/passwd", false}, {"/image/", false},     {"/../a.png", false},
        {"/image/../../a", false}, {"/image/./a", false}, {"/image/..", false},
        {"/image\\a.png", false}, {"/a//b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(dal::AssetsManifest::isSafePath(c.path), c.safe) << c.path;
}

}  // namespace
