#include "shared/VersionInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VersionInfoTest, ReadAndWrite) {
    struct Case {
        const char* text;
        const char* withBuild;
        const char* withoutBuild;
    };
    const Case cases[] = {
        {"1.2", "1.2.0.0", "1.2.0"},
        {"1.2.3.4", "1.2.3.4", "1.2.3"},
        {"1.2.3.4.5", "1.2.3.4", "1.2.3"},  // further pieces are ignored
        {"1..3", "1.3.0.0", "1.3.0"},       // empty pieces are skipped
        {"", "0.0.0.0", "0.0.0"},
        {"2.x.7", "2.0.7.0", "2.0.7"},      // a piece that is not a number reads 0
        {" 10.20.30", "10.20.30.0", "10.20.30"},
    };
    for (const Case& c : cases) {
        shared::VersionInfo version;
        version.build = 99;  // every part is overwritten by a read
        version.readFromString(c.text);
        std::string out = "old";
        version.writeToString(out, true);
        EXPECT_EQ(out, c.withBuild) << c.text;
        version.writeToString(out, false);
        EXPECT_EQ(out, c.withoutBuild) << c.text;
        EXPECT_EQ(version.toWellFormatString(), c.withoutBuild) << c.text;
    }
}

}  // namespace
