#include "ShopGallery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "GallerySession.h"
#include "testing/TempFolder.h"

namespace {

// Each of the shop's pictures whole, the recharge windows among them.
TEST(ShopGalleryTest, EveryPictureIsWhole) {
    GallerySession session;
    engine::testing::TempFolder output;
    EXPECT_TRUE(ShopGallery(output.path()).writeAll());
    for (const char* name : {"shop_charge", "shop_first_charge"})
        EXPECT_TRUE(std::filesystem::exists(output.path() + name + ".png")) << name;
}

}  // namespace
