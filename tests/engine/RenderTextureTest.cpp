/*
 * Checks drawing by its pixels: render() draws a node into a RenderTexture between begin and end
 * and reads it back as an Image, and pixelOf picks single pixels out of it. The expected values
 * follow from the blend rule, source times its factor plus background times its factor, worked out
 * for each channel and for alpha. The two tests near the end that capture the draw log check
 * rectangles, blends and targets as well. Positions count from the bottom left, while image data
 * starts with the top row.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "VisualsFixture.h"
#include "engine/ColorLayer.h"
#include "engine/FrameCache.h"
#include "engine/Image.h"
#include "engine/NineSlice.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "testing/DrawHooks.h"
#include "testing/TestClock.h"

using namespace engine;

namespace {

using Pixel = std::array<int, 4>;

// Turns a row counted from the bottom into the stored row: in an image 4 high, worldRow 0 is
// stored row 3. A pixel takes 4 bytes. Neither index is checked, so both must lie inside the
// image.
Pixel pixelOf(Image* image, int col, int worldRow) {
    const unsigned char* p = image->getData() + ((image->getHeight() - 1 - worldRow) * image->getWidth() + col) * 4;
    return {p[0], p[1], p[2], p[3]};
}

class RenderTextureTest : public VisualsFixture {
protected:
    // Draws the node into a fresh render texture cleared to the given colour and reads it back.
    Image* render(Node* node, int w, int h, float r = 0, float g = 0, float b = 0, float a = 0) {
        RenderTexture* rt = RenderTexture::create(w, h);
        // begin clears the texture to the given colour, and what is visited before end goes into
        // it. The node needs no scene for this.
        rt->begin(r, g, b, a);
        node->visit();
        rt->end();
        return rt->readImage();
    }

    // Registers the pixels first, because Sprite::create looks the image up by that name. They are
    // four bytes each, top row first, w x h x 4 in all. The anchor at the bottom left makes the
    // position the sprite's lower left corner, so an unmoved sprite starts at pixel (0, 0).
    Sprite* spriteOf(const std::string& name, int w, int h, std::vector<unsigned char> pixels) {
        engine::testing::registerImage(name, w, h, std::move(pixels));
        Sprite* sprite = Sprite::create(name);
        sprite->setAnchorPoint(Point(0, 0));
        return sprite;
    }
};

TEST_F(RenderTextureTest, UntintedSpriteReadsBackItsTexturePixelsAndGreysByTheRule) {
    Sprite* sprite = spriteOf("px.png", 2, 1, {100, 200, 50, 128, 10, 20, 30, 255});
    Image* image = render(sprite, 2, 1);
    // Blended (one, one minus source alpha) over a transparent background, the texel is stored as
    // it is: 100 + 0 for red, with the alpha of 128 not applied to it again.
    EXPECT_EQ(pixelOf(image, 0, 0), (Pixel{100, 200, 50, 128}));
    EXPECT_EQ(pixelOf(image, 1, 0), (Pixel{10, 20, 30, 255}));
    const unsigned char* p = image->getData();
    // 0.2 x 100 + 0.4 x 200 + 0.3 x 50 = 20 + 80 + 15 = 115.
    EXPECT_EQ(static_cast<int>(0.2 * p[0] + 0.4 * p[1] + 0.3 * p[2]), 115);
    Texture* grey = Texture::createWithImage(image);
    // A texture made from the read-back image still names the file its pixels came from.
    EXPECT_EQ(grey->getDerivedFrom(), std::vector<std::string>{"px.png"});
}

TEST_F(RenderTextureTest, ClearStoresRoundedChannelsInEveryPixel) {
    const Size sizes[] = {{1, 1}, {3, 1}, {5, 3}, {7, 9}, {960, 640}};
    for (const Size& size : sizes) {
        const int w = static_cast<int>(size.width);
        const int h = static_cast<int>(size.height);
        // An empty node draws nothing, so only the clear is seen. 0.5 x 255 = 127.5 is stored as
        // 128 and 0.3 x 255 = 76.5 as 77.
        Image* image = render(Node::create(), w, h, 1.0f, 0.5f, 0.0f, 0.3f);
        // Mismatches are counted and checked once per size; the largest has 614400 pixels, and one
        // report for each would bury the result.
        int wrong = 0;
        for (int row = 0; row < h; ++row) {
            for (int col = 0; col < w; ++col) wrong += pixelOf(image, col, row) != Pixel{255, 128, 0, 77};
        }
        EXPECT_EQ(wrong, 0) << w << " x " << h;
    }
}

// One blend worked out on a single pixel. The background colour is white whatever clearAlpha is,
// so clearAlpha alone sets the stored alpha: 0.5 becomes 128.
struct BlendCase {
    BlendFunc blend;
    Rgba source;
    float clearAlpha;
    Pixel expected;
};

TEST_F(RenderTextureTest, SolidRectanglesBlendPerChannel) {
    // Background: white at the given alpha; source: an untextured 1 x 1 sprite.
    const BlendCase cases[] = {
        {BlendFunc::solid(), {0, 0, 0, 255}, 1, {0, 0, 0, 255}},
        {BlendFunc::solid(), {0, 0, 0, 128}, 1, {127, 127, 127, 191}},
        {{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}, {255, 255, 255, 255}, 1, {0, 0, 0, 0}},
        {{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}, {255, 255, 255, 64}, 1, {191, 191, 191, 191}},
        {{BlendFactor::One, BlendFactor::One}, {10, 20, 30, 40}, 0.5f, {255, 255, 255, 168}},
        {{BlendFactor::DstAlpha, BlendFactor::Zero}, {200, 100, 50, 255}, 0.5f, {100, 50, 25, 128}},
        {{BlendFactor::OneMinusDstAlpha, BlendFactor::Zero}, {200, 100, 50, 255}, 0.5f, {100, 50, 25, 127}},
    };
    // Second case: black at 128 over white leaves 255 x 127/255 = 127, and alpha 128 x 128/255 +
    // 127 = 191. In the (one, one) case colours stop at 255 while alpha adds up to 40 + 128 = 168.
    // With the destination alpha of 128 as factor, 200 becomes 200 x 128/255 = 100; with one minus
    // it, the source alpha 255 becomes 127.
    for (const auto& c : cases) {
        Sprite* sprite = Sprite::create();
        sprite->setTextureRect(Rect(0, 0, 1, 1));
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setColor(c.source.rgb());
        sprite->setOpacity(c.source.a);
        sprite->setBlendFunc(c.blend);
        Image* image = render(sprite, 1, 1, 1, 1, 1, c.clearAlpha);
        EXPECT_EQ(pixelOf(image, 0, 0), c.expected)
            << "blend " << static_cast<int>(c.blend.src) << "," << static_cast<int>(c.blend.dst) << " source alpha "
            << int(c.source.a);
    }
}

TEST_F(RenderTextureTest, ColourAndOpacityTintTexels) {
    Sprite* sprite = spriteOf("tint.png", 1, 1, {200, 100, 50, 255});
    sprite->setColor(Rgb{128, 255, 0});
    sprite->setOpacity(128);
    // Red is 200 x 128/255 x 128/255 = 50.4, stored as 50; green 100 x 1 x 128/255 = 50.2, also
    // 50; blue is multiplied by 0. Alpha takes the opacity only: 255 x 128/255 = 128.
    Image* image = render(sprite, 1, 1);
    // texel x colour/255 x opacity/255, blended (one, one minus source alpha) over transparent
    EXPECT_EQ(pixelOf(image, 0, 0), (Pixel{50, 50, 0, 128}));
}

TEST_F(RenderTextureTest, NineSliceStretchesItsMiddlePartsAndKeepsItsCorners) {
    // 3 x 3 source, texel (column, row from the top) coloured (10 column, 10 row, 0, 255).
    std::vector<unsigned char> pixels;
    // Each texel gets a colour of its own, so a drawn pixel tells which column and row of the
    // source it came from.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) pixels.insert(pixels.end(), {uint8_t(10 * col), uint8_t(10 * row), 0, 255});
    engine::testing::registerImage("ns.png", 3, 3, pixels);
    // At 5 x 4 the corners keep their one pixel, and the middle texel fills the 3 columns and 2
    // rows left between them.
    const struct {
        Size preferred;
        std::vector<int> sourceColumns;  // per drawn column, left to right
        std::vector<int> sourceRows;     // per drawn row, top to bottom
    } cases[] = {
        {Size(5, 4), {0, 1, 1, 1, 2}, {0, 1, 1, 2}},
        {Size(3, 3), {0, 1, 2}, {0, 1, 2}},
        {Size(2, 2), {0, 2}, {0, 2}},  // no room for the middle: corners only
    };
    for (const auto& c : cases) {
        // The inner rectangle marks the centre texel as the part that stretches, which leaves a
        // border one texel wide on each side.
        NineSlice* slice = NineSlice::create("ns.png", Rect(), Rect(1, 1, 1, 1));
        slice->setAnchorPoint(Point(0, 0));
        slice->setPreferredSize(c.preferred);
        const int w = static_cast<int>(c.preferred.width), h = static_cast<int>(c.preferred.height);
        Image* image = render(slice, w, h);
        // The table lists rows from the top, as the source does, but pixelOf counts from the
        // bottom; hence h - 1 - top, for example row 2 for the second row of 4.
        for (int top = 0; top < h; ++top)
            for (int col = 0; col < w; ++col)
                EXPECT_EQ(pixelOf(image, col, h - 1 - top), (Pixel{10 * c.sourceColumns[col], 10 * c.sourceRows[top], 0, 255}))
                    << w << "x" << h << " at column " << col << ", row " << top << " from the top";
    }
}

TEST_F(RenderTextureTest, MaskHoleIsErasedByAWhiteColourLayer) {
    ColorLayer* hole = ColorLayer::create(Rgba(255, 255, 255, 255), 2, 2);
    hole->setPosition(Point(1, 1));
    // The source factor zero keeps the white itself out of the result. Its full alpha makes the
    // other factor 1 - 1 = 0, so the background loses both colour and alpha.
    hole->setBlendFunc(BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha);
    Image* image = render(hole, 4, 4, 0, 0, 0, 0.3f);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // The 2 x 2 layer at (1, 1) covers columns and rows 1 and 2; around it the clear alpha
            // 0.3 stays as 77.
            bool inHole = col >= 1 && col <= 2 && row >= 1 && row <= 2;
            EXPECT_EQ(pixelOf(image, col, row), inHole ? (Pixel{0, 0, 0, 0}) : (Pixel{0, 0, 0, 77}))
                << col << "," << row;
        }
    }
}

TEST_F(RenderTextureTest, ScaleMirroringAndRepeatPickTheNearestTexel) {
    const std::vector<unsigned char> redBlue = {255, 0, 0, 255, 0, 0, 255, 255};
    const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};

    Sprite* scaled = spriteOf("rb.png", 2, 1, redBlue);
    scaled->setScale(2);
    Image* image = render(scaled, 4, 2);
    // Each texel now covers 2 x 2 pixels. Columns 1 and 2 lie on either side of the colour border
    // and must be pure red and pure blue, not a mixture.
    EXPECT_EQ(pixelOf(image, 1, 1), red);
    EXPECT_EQ(pixelOf(image, 2, 0), blue);

    scaled->setFlipX(true);
    image = render(scaled, 4, 2);
    EXPECT_EQ(pixelOf(image, 0, 0), blue);
    EXPECT_EQ(pixelOf(image, 3, 1), red);
    EXPECT_EQ(scaled->getContentSize(), Size(2, 1));  // mirroring leaves the size alone

    Sprite* mirrored = spriteOf("rb.png", 2, 1, redBlue);
    mirrored->setScaleX(-1);
    // A negative scale mirrors about the anchor, here the left edge, so the sprite would reach
    // from 0 to -2. Moving it by its width of 2 brings it back into the picture.
    mirrored->setPosition(Point(2, 0));
    image = render(mirrored, 2, 1);
    EXPECT_EQ(pixelOf(image, 0, 0), blue);
    EXPECT_EQ(pixelOf(image, 1, 0), red);

    Sprite* repeated = spriteOf("rb.png", 2, 1, redBlue);
    repeated->getTexture()->setWrap(TextureWrap::Repeat);
    // The rectangle is twice as wide as the texture; with repeat on, columns 2 and 3 start again
    // at texels 0 and 1.
    repeated->setTextureRect(Rect(0, 0, 4, 1));
    image = render(repeated, 4, 1);
    EXPECT_EQ(pixelOf(image, 2, 0), red);
    EXPECT_EQ(pixelOf(image, 3, 0), blue);
}

TEST_F(RenderTextureTest, RotatedTrimmedFrameFromTheSampleSheet) {
    // The sheet has to be loaded before a sprite can be made from one of its frame names.
    FrameCache::getInstance()->addSheet("image/sample_sheet.plist");
    Sprite* sprite = Sprite::createWithFrameName("sample_turned.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(Point(0, 0));
    // The size is that of the untrimmed picture, though only 8 x 12 texels of it are stored; the
    // pixels around those stay clear.
    ASSERT_EQ(sprite->getContentSize(), Size(12, 20));
    Image* image = render(sprite, 12, 20);
    // The trimmed 8 x 12 rectangle sits at (3, 2): offset (1, -2) from the untrimmed centre.
    // Stored turned clockwise at (32, 0) of the sheet, texel (x, y) = ((x - 32) * 20, y * 30, 200).
    EXPECT_EQ(pixelOf(image, 3, 2), (Pixel{0, 0, 200, 255}));     // bottom-left: stored (32, 0)
    // In the turned storage, one pixel up in the picture is one texel to the right in the sheet,
    // and one pixel to the right is one texel down. 11 pixels up from the bottom left gives 11 x
    // 20 = 220 red.
    EXPECT_EQ(pixelOf(image, 3, 13), (Pixel{220, 0, 200, 255}));  // top-left: stored (43, 0)
    EXPECT_EQ(pixelOf(image, 10, 2), (Pixel{0, 210, 200, 255}));  // bottom-right: stored (32, 7)
    // This pixel and the next one lie just left of and just above the trimmed rectangle.
    EXPECT_EQ(pixelOf(image, 2, 2), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(pixelOf(image, 3, 14), (Pixel{0, 0, 0, 0}));
}

TEST_F(RenderTextureTest, TurnedNodesDrawTurnedAndPassTheTurnToTheirChildren) {
    // 4 x 2: the left half red, the right half blue; turned clockwise about its centre.
    const unsigned char r[] = {200, 0, 0, 255}, b[] = {0, 0, 200, 255};
    std::vector<unsigned char> pixels;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            const unsigned char* texel = col < 2 ? r : b;
            pixels.insert(pixels.end(), texel, texel + 4);
        }
    }
    struct Case {
        float degrees;
        Pixel top, bottom;
    };
    // A clockwise quarter turn brings the left half, red, to the top; the opposite turn brings it
    // to the bottom. 450 degrees is a full turn plus 90 and must look like 90.
    const Case cases[] = {
        {90, {200, 0, 0, 255}, {0, 0, 200, 255}},
        {-90, {0, 0, 200, 255}, {200, 0, 0, 255}},
        {450, {200, 0, 0, 255}, {0, 0, 200, 255}},
    };
    for (const Case& c : cases) {
        Sprite* sprite = spriteOf("halves.png", 4, 2, pixels);
        // Rotation goes about the anchor, so the bottom left one set by spriteOf is replaced by
        // the centre.
        sprite->setAnchorPoint(Point(0.5f, 0.5f));
        sprite->setPosition(Point(2, 2));
        sprite->setRotation(c.degrees);
        Image* image = render(sprite, 4, 4);
        // Turned, the 4 x 2 sprite is 2 wide and 4 high about (2, 2): it fills columns 1 and 2 and
        // leaves 0 and 3 clear.
        for (int row = 0; row < 4; ++row) {
            const Pixel expected = row >= 2 ? c.top : c.bottom;
            EXPECT_EQ(pixelOf(image, 1, row), expected) << c.degrees << " row " << row;
            EXPECT_EQ(pixelOf(image, 2, row), expected) << c.degrees << " row " << row;
            EXPECT_EQ(pixelOf(image, 0, row), (Pixel{0, 0, 0, 0})) << c.degrees << " row " << row;
            EXPECT_EQ(pixelOf(image, 3, row), (Pixel{0, 0, 0, 0})) << c.degrees << " row " << row;
        }
    }

    // A child of a turned parent is turned with it; a quarter turn of a square keeps it square.
    Node* parent = Node::create();
    parent->setPosition(Point(2, 2));
    parent->setRotation(90);
    Sprite* child = spriteOf("halves.png", 4, 2, pixels);
    child->setAnchorPoint(Point(0.5f, 0.5f));
    // The child keeps position (0, 0), so its centre falls on the parent's (2, 2) and the result
    // matches the 90 degree case.
    parent->addChild(child);
    Image* image = render(parent, 4, 4);
    EXPECT_EQ(pixelOf(image, 1, 3), (Pixel{200, 0, 0, 255}));
    EXPECT_EQ(pixelOf(image, 2, 0), (Pixel{0, 0, 200, 255}));
}

TEST_F(RenderTextureTest, AnEighthTurnDrawsADiamondWhosePixelCentresLieInsideTheSquare) {
    Sprite* sprite = spriteOf("square.png", 1, 1, {9, 9, 9, 255});
    sprite->setAnchorPoint(Point(0.5f, 0.5f));
    sprite->setScale(4);
    sprite->setPosition(Point(4, 4));
    sprite->setRotation(45);
    Image* image = render(sprite, 8, 8);
    // Turned, the square is the diamond |dx| + |dy| < 2 * sqrt(2) about its centre: a pixel is
    // drawn exactly when its centre lies inside.
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Adding 0.5 gives the pixel's centre. Pixel (4, 5) has 0.5 + 1.5 = 2 and is inside;
            // (5, 5) has 3, more than 2.83, and is outside. The sums are whole numbers, so no
            // centre lies right on the edge.
            const bool inside = std::fabs(col + 0.5 - 4) + std::fabs(row + 0.5 - 4) < 2 * std::sqrt(2.0);
            EXPECT_EQ(pixelOf(image, col, row), inside ? (Pixel{9, 9, 9, 255}) : (Pixel{0, 0, 0, 0})) << col << "," << row;
        }
    }
}

TEST_F(RenderTextureTest, NodesFarOutsideTheBufferDrawNothing) {
    Sprite* sprite = spriteOf("far.png", 1, 1, {9, 9, 9, 255});
    // Besides a place just off the buffer, these are values that do not fit an int, or are no
    // number at all; converting them directly would be undefined, so they must be dealt with
    // before pixels are counted.
    const Point places[] = {{-5, 0}, {1e12f, 0}, {0, -1e12f}, {std::nanf(""), 0}, {INFINITY, 0}};
    for (const Point& p : places) {
        sprite->setPosition(p);
        Image* image = render(sprite, 1, 1);
        EXPECT_EQ(pixelOf(image, 0, 0), (Pixel{0, 0, 0, 0})) << p.x << "," << p.y;
    }
    sprite->setPosition(Point(0, 0));
    // The opposite extreme: the rectangle is far larger than the buffer but covers it, so it must
    // be cut to the buffer and still drawn.
    sprite->setScale(1e12f);
    EXPECT_EQ(pixelOf(render(sprite, 2, 2), 1, 1), (Pixel{9, 9, 9, 255}));
}

TEST_F(RenderTextureTest, DrawLogRecordsClearsAndRectangles) {
    engine::testing::captureDrawLog(true);
    Sprite* sprite = spriteOf("log.png", 4, 2, std::vector<unsigned char>(32, 255));
    sprite->setPosition(Point(3, 1));
    RenderTexture* rt = RenderTexture::create(8, 8);
    rt->begin(0, 0, 0, 1);
    sprite->visit();
    rt->end();
    // Ending the capture keeps the entries, which are read afterwards.
    engine::testing::captureDrawLog(false);
    const auto& log = engine::testing::drawLog();
    // One entry for the clear made by begin and one for the sprite; end adds none.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, DrawLogEntry::Kind::Clear);
    EXPECT_EQ(log[0].colour, Rgba(0, 0, 0, 255));
    EXPECT_EQ(log[1].kind, DrawLogEntry::Kind::Rect);
    EXPECT_EQ(log[1].nodeKind, "Sprite");
    // With the anchor at the bottom left, the position (3, 1) is the rectangle's origin, and the
    // size is that of the texture.
    EXPECT_EQ(log[1].rect, Rect(3, 1, 4, 2));
    EXPECT_EQ(log[1].textureKey, "log.png");
    EXPECT_EQ(log[1].blend, BlendFunc::textured());
    EXPECT_EQ(log[0].target, rt->uniqueId());
    EXPECT_EQ(log[1].target, rt->uniqueId());
}

TEST_F(RenderTextureTest, HighlightMaskOnTheRunningSceneIsDrawnOnlyInTheLog) {
    const Size window = Director::getInstance()->getWindowSize();
    const int w = static_cast<int>(window.width), h = static_cast<int>(window.height);
    Scene* scene = Scene::create();
    Director::getInstance()->runScene(scene);
    engine::testing::TestClock::runFrames(1);

    RenderTexture* mask = RenderTexture::create(w, h);
    ColorLayer* hole = ColorLayer::create(Rgba(255, 255, 255, 255), 100, 50);
    hole->setPosition(Point(200, 100));
    hole->setBlendFunc(BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha);
    // The mask is filled before capturing starts, so its clear and the hole do not show up in the
    // log.
    mask->begin(0, 0, 0, 0.3f);
    hole->visit();
    mask->end();
    mask->getSprite()->setBlendFunc(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha);
    // The mask's sprite is centred on its position; half the window each way makes it cover the
    // window from (0, 0).
    mask->setPosition(Point(window.width / 2, window.height / 2));
    scene->addChild(mask);

    engine::testing::captureDrawLog(true);
    engine::testing::forceDraw();
    engine::testing::captureDrawLog(false);
    const auto& log = engine::testing::drawLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].nodeKind, "Sprite");
    // Target 0 is the screen; drawing into a render texture carries that texture's id instead.
    EXPECT_EQ(log[0].target, 0u);
    EXPECT_EQ(log[0].rect, Rect(0, 0, window.width, window.height));
    EXPECT_EQ(log[0].blend, (BlendFunc{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}));

    Image* image = mask->readImage();
    // The hole covers columns 200 to 299 and rows 100 to 149. The first pixel is inside it, the
    // next just left of it and the last just above it.
    EXPECT_EQ(pixelOf(image, 250, 120), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(pixelOf(image, 199, 120), (Pixel{0, 0, 0, 77}));
    EXPECT_EQ(pixelOf(image, 250, 150), (Pixel{0, 0, 0, 77}));

    // Another scene takes over, so the one holding the mask does not stay the running scene for
    // later tests.
    Director::getInstance()->replaceScene(Scene::create());
    engine::testing::TestClock::runFrames(1);
}

}  // namespace
