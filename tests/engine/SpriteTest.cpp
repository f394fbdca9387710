/*
 * Checks how a sprite's size, shown frame and blend function follow from its texture and
 * rectangle, and what it draws. Sprites are made from a file name, a texture with a rectangle, a
 * named frame or nothing at all, mostly on top of one registered 40 x 30 picture. Frames pass
 * through the shared FrameCache, and the finder functions are tried on a small node tree whose
 * sprites change frame on the way. Drawing is checked by rendering into a RenderTexture and
 * reading its pixels back.
 */
#include <gtest/gtest.h>

#include "VisualsFixture.h"
#include "engine/RenderTexture.h"
#include "engine/FrameCache.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "testing/NodeQueries.h"

using namespace engine;

namespace {

// Registers the picture under a fixed name and size, which the expected sizes below rely on.
class SpriteTest : public VisualsFixture {
protected:
    void SetUp() override {
        VisualsFixture::SetUp();
        engine::testing::registerImage("pic.png", 40, 30);
    }
};

TEST_F(SpriteTest, CreationFormsAndTheirContentSizes) {
    Sprite* fromFile = Sprite::create("pic.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(40, 30));
    EXPECT_EQ(fromFile->getTextureRect(), Rect(0, 0, 40, 30));
    EXPECT_EQ(fromFile->getAnchorPoint(), Point(0.5f, 0.5f));
    // A missing file gives a null pointer rather than an empty sprite, so callers have to check
    // the result.
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);

    Texture* texture = TextureCache::getInstance()->textureFor("pic.png");
    // The content size comes from the rectangle's extent and not from its position: (10, 10, 5, 6)
    // gives 5 x 6.
    Sprite* part = Sprite::createWithTexture(texture, Rect(10, 10, 5, 6));
    EXPECT_EQ(part->getContentSize(), Size(5, 6));

    Sprite* empty = Sprite::create();
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    // Without a texture there is nothing to limit the rectangle, so it can give the sprite any
    // size.
    empty->setTextureRect(Rect(0, 0, 1920, 1280));
    EXPECT_EQ(empty->getContentSize(), Size(1920, 1280));

    // The third argument sets the content size apart from the rectangle: 8 x 12 is shown from the
    // texture, but the sprite measures 20 x 20.
    part->setTextureRect(Rect(0, 0, 8, 12), true, Size(20, 20));
    EXPECT_EQ(part->getContentSize(), Size(20, 20));
    EXPECT_TRUE(part->isTextureRectRotated());
}

TEST_F(SpriteTest, ShownFrameCanBeReadAndRestored) {
    Texture* texture = TextureCache::getInstance()->textureFor("pic.png");
    // The frame has a 10 x 10 region, an offset of (1, 2) and an original size of 14 x 16. The
    // sprite takes the original size as its content size, not the region's.
    SpriteFrame* a = SpriteFrame::createWithTexture(texture, Rect(0, 0, 10, 10), false, Point(1, 2), Size(14, 16));
    SpriteFrame* b = SpriteFrame::createWithTexture(texture, Rect(10, 0, 10, 10));
    Sprite* sprite = Sprite::create();
    sprite->setFrame(a);
    EXPECT_EQ(sprite->getContentSize(), Size(14, 16));
    EXPECT_EQ(sprite->getOffsetPosition(), Point(1, 2));
    // The very object that was set comes back, not an equal copy, so it can be kept and set again
    // later.
    SpriteFrame* remembered = sprite->getFrame();
    EXPECT_EQ(remembered, a);
    sprite->setFrame(b);
    EXPECT_TRUE(sprite->isShowingFrame(b));
    EXPECT_FALSE(sprite->isShowingFrame(a));
    sprite->setFrame(remembered);
    EXPECT_TRUE(sprite->isShowingFrame(a));

    // Without a remembered frame, a new one describes the current texture and rectangle.
    sprite->setTextureRect(Rect(5, 5, 3, 3));
    // Setting the rectangle directly made the sprite forget frame a; otherwise getFrame() would
    // return a with its old rectangle.
    SpriteFrame* made = sprite->getFrame();
    EXPECT_EQ(made->getTexture(), texture);
    EXPECT_EQ(made->getRect(), Rect(5, 5, 3, 3));
    EXPECT_TRUE(sprite->isShowingFrame(made));

    SpriteFrame* copy = a->copy();
    EXPECT_EQ(copy->getTexture(), texture);
    EXPECT_EQ(copy->getOffset(), Point(1, 2));
    EXPECT_EQ(copy->getOriginalSize(), Size(14, 16));
    // copy() hands its reference to the caller, who has to release it; the frames from
    // createWithTexture() above are not released here.
    copy->release();
}

TEST_F(SpriteTest, FindersMatchTheShownFrameTheFileOrTheText) {
    Node* root = Node::create();
    Sprite* byFile = Sprite::create("pic.png");
    Sprite* onDisk = Sprite::create("image/sample_sheet.png");
    ASSERT_NE(onDisk, nullptr);
    FrameCache::getInstance()->addFrame(
        SpriteFrame::createWithTexture(byFile->getTexture(), Rect(0, 0, 10, 10)), "pic_a");
    FrameCache::getInstance()->addFrame(
        SpriteFrame::createWithTexture(byFile->getTexture(), Rect(10, 0, 10, 10)), "pic_b");
    Sprite* animated = Sprite::createWithFrameName("pic_a");
    Node* holder = Node::create();
    // Placed one level down, so the finder has to descend into children to reach it.
    holder->addChild(animated);
    root->addChild(byFile);
    root->addChild(holder);
    root->addChild(onDisk);
    root->addChild(Label::create("Close", "HelveticaNeue", 20));
    Label* deep = Label::create("Open", "HelveticaNeue", 20);
    holder->addChild(deep);

    EXPECT_EQ(engine::testing::findSprite(root, "pic.png"), byFile);
    EXPECT_EQ(engine::testing::findSprite(root, "image/sample_sheet.png"), onDisk);  // cached by full path
    EXPECT_EQ(engine::testing::findSprite(root, "pic_a"), animated);
    // The frame is in the cache, but no sprite in the tree shows it yet.
    EXPECT_EQ(engine::testing::findSprite(root, "pic_b"), nullptr);
    // From here the sprite must be found by the frame it shows now and no longer by the name it
    // was created with.
    animated->setFrame(FrameCache::getInstance()->frameByName("pic_b"));  // as an animation step does
    EXPECT_EQ(engine::testing::findSprite(root, "pic_b"), animated);
    EXPECT_EQ(engine::testing::findSprite(root, "pic_a"), nullptr);
    EXPECT_EQ(engine::testing::findSprite(root, "other.png"), nullptr);
    EXPECT_TRUE(engine::testing::missLog().empty()) << "finding is not a lookup";

    EXPECT_EQ(engine::testing::findLabel(root, "Open"), deep);
    // The whole text has to match; a prefix is not enough.
    EXPECT_EQ(engine::testing::findLabel(root, "Ope"), nullptr);
}

TEST_F(SpriteTest, UntexturedSpriteIsASolidRectangleOfItsColourAndOpacity) {
    Sprite* shade = Sprite::create();
    shade->setTextureRect(Rect(0, 0, 4, 4));
    shade->setColor(Rgb{0, 0, 0});
    shade->setOpacity(64);
    // Centred at (2, 2), the 4 x 4 rectangle covers the whole 4 x 4 target, so no white pixel is
    // left.
    shade->setPosition(Point(2, 2));
    EXPECT_EQ(shade->getBlendFunc(), BlendFunc::solid());
    RenderTexture* rt = RenderTexture::create(4, 4);
    rt->begin(1, 1, 1, 1);
    shade->visit();
    rt->end();
    Image* image = rt->readImage();
    const unsigned char* p = image->getData();  // every pixel: 255 x (1 - 64/255)
    // Pixels take four bytes each, so i * 4 is the first channel of pixel i. White under black at
    // opacity 64 leaves 255 - 64 = 191.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i * 4], 191) << i;

    Sprite* textured = Sprite::create("pic.png");
    EXPECT_EQ(textured->getBlendFunc(), BlendFunc::textured());
    // Taking the texture away keeps the size but switches the blend function, since the sprite now
    // draws as a plain rectangle.
    textured->setTexture(nullptr);
    EXPECT_EQ(textured->getContentSize(), Size(40, 30));
    EXPECT_EQ(textured->getBlendFunc(), BlendFunc::solid());
}

TEST_F(SpriteTest, RenderTextureSpriteShowsTheBufferCentredOnIt) {
    RenderTexture* rt = RenderTexture::create(6, 4);
    EXPECT_EQ(rt->getContentSize(), Size(6, 4));
    EXPECT_EQ(rt->getAnchorPoint(), Point(0.5f, 0.5f));
    Sprite* sprite = rt->getSprite();
    EXPECT_EQ(sprite->getParent(), rt);
    EXPECT_EQ(sprite->getTexture(), rt->getTexture());
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));
    // Half of 6 x 4, which is the middle of the parent node.
    EXPECT_EQ(sprite->getPosition(), Point(3, 2));
    // Clearing to green after the sprite was fetched shows that it reads the live buffer: byte 1
    // is the green channel of the first pixel.
    rt->clear(0, 1, 0, 1);
    EXPECT_EQ(sprite->getTexture()->getPixels()[1], 255);
}

}  // namespace
