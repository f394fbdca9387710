/*
 * Draws a stretched button into an image and reads single pixels to show that the corners of its
 * skin keep their size. A generated skin with marked corners is registered under the skin's file
 * name before the button is created.
 */
#include "ui/Scale9Button.h"

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "support/UiScene.h"
#include "testing/DrawHooks.h"
#include "testing/ResourceHooks.h"
#include "testing/TestText.h"

namespace {

// A 100 x 60 grey skin with a red 6 x 6 mark in each corner.
std::vector<unsigned char> markedSkin() {
    std::vector<unsigned char> pixels(100 * 60 * 4);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            unsigned char* p = &pixels[(static_cast<size_t>(y) * 100 + x) * 4];
            // The marks are the same on all four corners, so the test does not depend on which row
            // comes first.
            const bool corner = (x < 6 || x >= 94) && (y < 6 || y >= 54);
            p[0] = corner ? 255 : 128;
            p[1] = corner ? 0 : 128;
            p[2] = corner ? 0 : 128;
            p[3] = 255;
        }
    }
    return pixels;
}

class Scale9ButtonTest : public support::UiSceneTest {};

TEST_F(Scale9ButtonTest, StretchedSkinKeepsBothCapsCornerMarks) {
    engine::testing::registerImage("ui/common/btn_normal_n.png", 100, 60, markedSkin());
    // Fixes the measured size of the text, so the button's width does not depend on a font.
    engine::testing::TestText::setSize("Stretch", 300, 24);
    ui::Scale9Button* button = ui::Scale9Button::create("Stretch", 300, ui::Scale9Button::Handler(), ui::SCALE9_BUTTON_NORMAL);
    // The label would otherwise cover the skin being read.
    button->getLabel()->setVisible(false);
    button->setPosition(480, 320);
    scene->addChild(button);
    // The skins are centred on the button's origin.
    engine::Image* image = engine::testing::drawSubtree(button, engine::Rect(480 - 195, 320 - 30, 390, 60));
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 390);
    ASSERT_EQ(image->getHeight(), 60);
    // Points at the four bytes of one pixel; x and yFromTop must lie inside the image.
    auto at = [image](int x, int yFromTop) {
        return image->getData() + (static_cast<size_t>(yFromTop) * image->getWidth() + x) * 4;
    };
    for (int x : {1, 4, 385, 388}) {
        for (int y : {1, 4, 55, 58}) {
            EXPECT_EQ(at(x, y)[0], 255) << x << "," << y;
            EXPECT_EQ(at(x, y)[1], 0) << x << "," << y;
        }
    }
    EXPECT_EQ(at(195, 2)[1], 128) << "the stretched middle has no mark";
    // Just past the 6-pixel mark. A skin scaled as a whole from 100 to 390 would spread the mark
    // to about 23 and make this pixel red.
    EXPECT_EQ(at(8, 2)[1], 128);
}

}  // namespace
