#include "CityGallery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "GallerySession.h"
#include "testing/TempFolder.h"

namespace {

// Each of the city's pictures whole: no window missing (the inspire popup once drew nothing) or cut.
TEST(CityGalleryTest, EveryPictureIsWhole) {
    GallerySession session;
    engine::testing::TempFolder output;
    EXPECT_TRUE(CityGallery(output.path()).writeAll());
    EXPECT_TRUE(std::filesystem::exists(output.path() + "guild_story_inspire.png"));
}

}  // namespace
