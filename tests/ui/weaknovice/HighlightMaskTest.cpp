/*
 * Checks a mask that darkens the screen except for one rectangular hole and swallows touches
 * outside that hole. The fixture places the hole's lower-left corner at (200, 100), listens to the
 * mask's touch event and adds the mask to the scene. Drawing is checked through pixels read back
 * from the dark layer and through the log of one forced frame. Touches are checked through the
 * claims made on simulated taps and through the order of the events.
 */
#include "ui/weaknovice/HighlightMask.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "support/UiScene.h"
#include "testing/DrawHooks.h"
#include "testing/TouchInput.h"

namespace {

using engine::testing::TouchInput;
using ui::weaknovice::HighlightMask;

using Pixel = std::array<int, 4>;

// Rows are counted from the bottom as in scene coordinates, while the image data starts with the
// top row, hence the flip. In a 640-high image, row 120 is stored as row 519. Each pixel takes
// four bytes.
Pixel pixelAt(engine::Image* image, int col, int row) {
    const unsigned char* p = image->getData() + ((image->getHeight() - 1 - row) * image->getWidth() + col) * 4;
    return {p[0], p[1], p[2], p[3]};
}

struct Touches {
    std::vector<bool> inside;
    void on(bool in) { inside.push_back(in); }
};

class HighlightMaskTest : public support::UiSceneTest {
protected:
    // With 100 by 50 the hole runs from (200, 100) to (300, 150), and the expected values in the
    // tests rest on that.
    HighlightMask* make(float width, float height, bool corners = false) {
        HighlightMask* mask = HighlightMask::create();
        mask->onSetSpriteAndPosition(width, height, engine::Point(200, 100), corners);
        mask->touchEvent.attach(shared::bind(&Touches::on, &touches));
        scene->addChild(mask);
        return mask;
    }
    bool claims(HighlightMask* mask, const engine::Point& at) {
        for (const auto& offer : TouchInput::tap(at).offers)
            if (offer.handler == mask) return offer.claimed;
        // Without this failure, a mask that never saw the touch would look the same as one that
        // let it through, since both return false.
        ADD_FAILURE() << "the mask was not offered the touch";
        return false;
    }
    Touches touches;
};

TEST_F(HighlightMaskTest, TheScreenIsDarkButTheHole) {
    HighlightMask* mask = make(100, 50);
    engine::Image* image = mask->getDarkLayer()->readImage();
    EXPECT_EQ(pixelAt(image, 250, 120), (Pixel{0, 0, 0, 0})) << "inside the hole";
    EXPECT_EQ(pixelAt(image, 200, 100), (Pixel{0, 0, 0, 0})) << "its lower-left corner";
    EXPECT_EQ(pixelAt(image, 199, 120), (Pixel{0, 0, 0, 77})) << "left of it";
    // The hole covers pixel rows 100 to 149, so row 150 is already dark, although a touch at y =
    // 150 still counts as inside.
    EXPECT_EQ(pixelAt(image, 250, 150), (Pixel{0, 0, 0, 77})) << "above it";
    EXPECT_EQ(pixelAt(image, 900, 600), (Pixel{0, 0, 0, 77}));

    // Logging is on for a single forced draw, so a sprite drawn once per frame appears once in the
    // entries collected below.
    engine::testing::captureDrawLog(true);
    engine::testing::forceDraw();
    engine::testing::captureDrawLog(false);
    std::vector<engine::DrawLogEntry> darkDraws;
    // Draws into other targets are left out, as are sprites that do not cover the whole 960 by 640
    // window.
    for (const auto& entry : engine::testing::drawLog())
        if (entry.target == 0 && entry.nodeKind == "Sprite" && entry.rect == engine::Rect(0, 0, 960, 640))
            darkDraws.push_back(entry);
    ASSERT_EQ(darkDraws.size(), 1u) << "one window-sized dark sprite on screen";
    EXPECT_EQ(darkDraws[0].blend, (engine::BlendFunc{engine::BlendFactor::SrcAlpha, engine::BlendFactor::OneMinusSrcAlpha}));
}

TEST_F(HighlightMaskTest, OnlyTouchesInTheHoleGoThrough) {
    HighlightMask* mask = make(100, 50);
    struct Case {
        engine::Point at;
        bool claimed;
    };
    // Both edges belong to the hole for touches: (200, 100) and (300, 150) pass, while x = 199 or
    // y = 151 is claimed.
    const Case cases[] = {{{250, 120}, false}, {{200, 100}, false}, {{300, 150}, false},
                          {{199, 120}, true},  {{250, 151}, true},  {{10, 10}, true}};
    for (const Case& c : cases) EXPECT_EQ(claims(mask, c.at), c.claimed) << c.at.x << "," << c.at.y;
    // The event is raised for swallowed touches as well as for passed ones, and its argument tells
    // them apart.
    EXPECT_EQ(touches.inside, (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(HighlightMaskTest, WithoutAHoleEveryTouchIsSwallowed) {
    // One zero side is enough to leave the mask without a clear rectangle, whatever the other side
    // is.
    for (const engine::Size size : {engine::Size(0, 50), engine::Size(100, 0)}) {
        // Both rounds share one record, so the first round's entry has to go before the second is
        // compared.
        touches.inside.clear();
        HighlightMask* mask = make(size.width, size.height);
        EXPECT_EQ(mask->getClearRect(), nullptr);
        EXPECT_TRUE(claims(mask, {250, 120}));
        EXPECT_EQ(touches.inside, std::vector<bool>{false});
        engine::Image* image = mask->getDarkLayer()->readImage();
        EXPECT_EQ(pixelAt(image, 250, 120), (Pixel{0, 0, 0, 77}));
        // Removal also ends the mask's touch registration, so the first mask cannot take the tap
        // meant for the second.
        mask->removeFromParent();
    }
}

TEST_F(HighlightMaskTest, CornersSitOnTheHoleAndTouchesEndWithTheScene) {
    HighlightMask* mask = make(100, 50, true);
    struct Corner {
        engine::Point at;
        bool flipX;
        bool flipY;
    };
    // The order is that of the mask's children, starting at the upper right. That corner uses the
    // picture unflipped, and the others mirror it: the left pair in x, the lower pair in y.
    const Corner expected[] = {{{300, 150}, false, false}, {{200, 150}, true, false}, {{200, 100}, true, true},
                               {{300, 100}, false, true}};
    std::vector<engine::Sprite*> corners;
    // The cast skips children that are not sprites, leaving only the corner pictures to be
    // counted.
    for (engine::Node* child : mask->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) corners.push_back(sprite);
    ASSERT_EQ(corners.size(), 4u);
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(corners[i]->getPosition(), expected[i].at) << i;
        EXPECT_EQ(corners[i]->isFlipX(), expected[i].flipX) << i;
        EXPECT_EQ(corners[i]->isFlipY(), expected[i].flipY) << i;
    }
    EXPECT_TRUE(engine::Director::getInstance()->getTouchDispatcher()->isRegistered(mask));
    EXPECT_EQ(engine::Director::getInstance()->getTouchDispatcher()->getPriority(mask), -128);
    // The test still holds the pointer here only as a key for the dispatcher and does not read the
    // mask again.
    mask->removeFromParent();
    EXPECT_FALSE(engine::Director::getInstance()->getTouchDispatcher()->isRegistered(mask));
}

}  // namespace
