/*
 * Checks that a masking node limits the drawing of its children to its own rectangle. Solid
 * sprites much larger than the mask are drawn into an image of the scene, and the tests read back
 * its pixels or the log of draw calls. What counts is the rectangle on the screen, after the
 * parents' scale and position, and the scissor state left behind.
 */
#include "ui/MaskRectNode.h"

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Scissor.h"
#include "engine/Sprite.h"
#include "support/UiScene.h"
#include "testing/DrawHooks.h"

namespace {

// A solid sprite covering the whole screen from wherever its parent puts it.
engine::Sprite* paint(const engine::Rgb& colour) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTextureRect(engine::Rect(0, 0, 4000, 4000));
    sprite->setColor(colour);
    return sprite;
}

const unsigned char* pixel(engine::Image* image, int x, int worldY) {
    // Rows are stored from the top while world y grows upwards, so in an image 640 high y 0 is row
    // 639. Each pixel takes four bytes, with alpha last. The coordinates are not checked and must
    // lie inside the image.
    return image->getData() + (static_cast<size_t>(image->getHeight() - 1 - worldY) * image->getWidth() + x) * 4;
}

class MaskRectNodeTest : public support::UiSceneTest {
protected:
    engine::Image* drawScene() { return engine::testing::drawSubtree(scene, engine::Rect(0, 0, 960, 640)); }
};

TEST_F(MaskRectNodeTest, ScaledParentClipsToTheScaledRectangle) {
    engine::Node* parent = engine::Node::create();
    parent->setScale(0.5f);
    parent->setPosition(100, 100);
    scene->addChild(parent);
    // The rectangle's own 7, 7 has no part in the result. The corner is 100 + 0.5 * 40 = 120 and
    // 100 + 0.5 * 20 = 110, and the size is halved to 100 by 50.
    ui::MaskRectNode* mask = ui::MaskRectNode::create(engine::Rect(7, 7, 200, 100));
    mask->setPosition(40, 20);
    parent->addChild(mask);
    mask->addChild(paint(engine::colours::red));
    engine::Image* image = drawScene();
    ASSERT_NE(image, nullptr);
    // World rectangle: (120, 110) to (220, 160).
    int painted = 0;
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 960; ++x) {
            const bool inside = x >= 120 && x < 220 && y >= 110 && y < 160;
            const unsigned char alpha = pixel(image, x, y)[3];
            if (inside) {
                painted += alpha == 255;
            } else {
                ASSERT_EQ(alpha, 0) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(painted, 100 * 50);
    // A scissor left on would clip whatever is drawn next.
    EXPECT_FALSE(engine::Scissor::isEnabled());
}

TEST_F(MaskRectNodeTest, NodeAfterAnInnerClippingNodeIsUnclipped) {
    ui::MaskRectNode* outer = ui::MaskRectNode::create(engine::Rect(0, 0, 100, 100));
    scene->addChild(outer);
    ui::MaskRectNode* inner = ui::MaskRectNode::create(engine::Rect(0, 0, 10, 10));
    outer->addChild(inner);
    inner->addChild(paint(engine::colours::green));
    // Added after the inner mask and so drawn after it. The point 500, 500 read below lies outside
    // both masks, so red there shows that no scissor was active: the outer one is not restored
    // once the inner node is done.
    engine::Sprite* after = paint(engine::colours::red);
    outer->addChild(after);
    // Logging must be on before the scene is drawn, or the loops below have nothing to look at.
    engine::testing::captureDrawLog(true);
    engine::Image* image = drawScene();
    EXPECT_EQ(pixel(image, 500, 500)[0], 255) << "drawn without a scissor";
    EXPECT_EQ(pixel(image, 500, 500)[3], 255);
    bool afterLogged = false;
    for (const engine::DrawLogEntry& entry : engine::testing::drawLog()) {
        // The red entries belong to the later sprite. The flag makes the test fail if there are
        // none, when the loop alone would pass.
        if (entry.kind != engine::DrawLogEntry::Kind::Rect || entry.colour.r != 255 || entry.colour.g != 0) continue;
        afterLogged = true;
        EXPECT_FALSE(entry.scissored);
    }
    EXPECT_TRUE(afterLogged);
    for (const engine::DrawLogEntry& entry : engine::testing::drawLog()) {
        if (entry.kind == engine::DrawLogEntry::Kind::Rect && entry.colour.g == 255 && entry.colour.r == 0) {
            EXPECT_TRUE(entry.scissored);
            EXPECT_EQ(entry.scissor, (engine::Rect(0, 0, 10, 10)));
        }
    }
}

TEST_F(MaskRectNodeTest, ResetChangesTheSizeNotThePosition) {
    ui::MaskRectNode* mask = ui::MaskRectNode::create(engine::Rect(50, 60, 200, 100));
    mask->setPosition(5, 6);
    // Only the size is taken over; the new corner 1, 2 must not move the mask from 5, 6.
    mask->resetMastRect(engine::Rect(1, 2, 30, 40));
    EXPECT_EQ(mask->getContentSize(), (engine::Size(30, 40)));
    EXPECT_EQ(mask->getPosition(), (engine::Point(5, 6)));
    EXPECT_EQ(mask->getAnchorPoint(), (engine::Point(0, 0)));
}

}  // namespace
