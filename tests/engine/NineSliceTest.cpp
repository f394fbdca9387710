/*
 * Checks how a nine-slice image splits its source into a stretchable centre and fixed edges, and
 * how its size is kept. The cap insets are given as the centre rectangle itself, in source points,
 * and are cleaned up into the rectangle really used. The fixture registers one 90 by 60 panel
 * image for the tests to slice.
 */
#include "engine/NineSlice.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/VirtualResources.h"
#include "WidgetSceneFixture.h"

using namespace engine;

namespace {

class NineSliceTest : public WidgetSceneFixture {
protected:
    void SetUp() override {
        WidgetSceneFixture::SetUp();
        // Registered after the base set-up and cleared before the base tear-down, so each test
        // starts with just this panel from here.
        VirtualResources::registerImage("ui/panel.png", {90, 60, {}});
    }
    void TearDown() override {
        VirtualResources::clear();
        WidgetSceneFixture::TearDown();
    }
};

TEST_F(NineSliceTest, CentreRectangleFollowsTheCapInsets) {
    // The given rectangle is stored untouched, while the centre is derived. The zero rectangle
    // means thirds: 90 / 3 = 30 and 60 / 3 = 20. A negative width becomes 0, and a centre starting
    // at (80, 50) keeps only the 10 by 10 points left inside the source.
    const struct {
        Rect given;
        Rect centre;
    } cases[] = {
        {Rect(), Rect(30, 20, 30, 20)},                 // zero: the centre third
        {Rect(45, 0, 0, 60), Rect(45, 0, 0, 60)},       // only left and right caps
        {Rect(10, 10, 70, 40), Rect(10, 10, 70, 40)},   // 10-point edges
        {Rect(50, 0, -10, 60), Rect(50, 0, 0, 60)},     // a cap wider than half: no centre
        {Rect(80, 50, 40, 40), Rect(80, 50, 10, 10)},   // past the source: clamped into it
    };
    for (const auto& c : cases) {
        NineSlice* slice = NineSlice::create("ui/panel.png", Rect(), c.given);
        ASSERT_NE(slice, nullptr);
        EXPECT_EQ(slice->getCapInsets(), c.given);
        EXPECT_EQ(slice->centreRect(), c.centre) << c.given.origin.x << "," << c.given.size.width;
    }
}

TEST_F(NineSliceTest, ResettingToTheZeroRectangleGoesBackToTheCentreThird) {
    NineSlice* slice = NineSlice::create("ui/panel.png", Rect(0, 0, 90, 60), Rect(45, 0, 0, 60));
    slice->setCapInsets(Rect());
    EXPECT_EQ(slice->centreRect(), Rect(30, 20, 30, 20));
}

TEST_F(NineSliceTest, PreferredSizeStartsAtTheSourceAndDrivesTheContentSize) {
    // The original size is that of the chosen part of the image, 40 by 30, not the whole 90 by 60.
    NineSlice* slice = NineSlice::create("ui/panel.png", Rect(0, 0, 40, 30), Rect());
    EXPECT_EQ(slice->getOriginalSize(), Size(40, 30));
    EXPECT_EQ(slice->getPreferredSize(), Size(40, 30));
    slice->setPreferredSize(Size(300, 30));
    EXPECT_EQ(slice->getContentSize(), Size(300, 30));
    // The two sizes are tied in both directions: setting either one changes the other.
    slice->setContentSize(Size(120, 80));
    EXPECT_EQ(slice->getPreferredSize(), Size(120, 80));
    EXPECT_EQ(slice->getSourceName(), "ui/panel.png");
    EXPECT_EQ(slice->getSourceRect(), Rect(0, 0, 40, 30));
}

TEST_F(NineSliceTest, MissingSourcesGiveNull) {
    EXPECT_EQ(NineSlice::create("ui/none.png", Rect(), Rect()), nullptr);
    EXPECT_EQ(NineSlice::createWithFrameName("none.png"), nullptr);
    EXPECT_EQ(NineSlice::createWithSprite(nullptr, Rect()), nullptr);
    // Creating without any source is allowed and is not treated as a missing image.
    EXPECT_NE(NineSlice::create(), nullptr);
}

}  // namespace
