#include "scene/loading/AssetsLoadingScene.h"

#include <gtest/gtest.h>

#include "entities/AssetsSectionInfo.h"

namespace {

TEST(AssetsLoadingSceneTest, TheSizeLeftIsWholeMegabytesOverOnePointOneFive) {
    struct Case {
        std::uint32_t total, downloaded;
        double shown;
    };
    const Case cases[] = {{25165824, 0, 24 / 1.15}, {1000000, 0, 0}, {30000000, 5165824, 23 / 1.15}, {10, 20, 0}};
    for (const Case& c : cases) {
        entities::AssetsSectionInfo section(0);
        section.bytesTotal = c.total;
        section.bytesDownloaded = c.downloaded;
        EXPECT_DOUBLE_EQ(scene::AssetsLoadingScene::remainingMegabytes(section), c.shown) << c.total << " " << c.downloaded;
    }
}

}  // namespace
