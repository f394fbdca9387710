#include "GreyTextureCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameUtils.h"
#include "engine/AutoreleasePool.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "testing/EngineFixture.h"
#include "testing/ResourceHooks.h"

namespace {

// Four distinct pixels, so that a wrong rectangle, flip or tint shows in the copy.
const std::vector<unsigned char> kQuad = {200, 10, 10, 255, 10, 200, 10, 255, 10, 10, 200, 128, 90, 90, 90, 255};

std::vector<unsigned char> pixelsOf(const engine::Texture* texture) {
    const unsigned char* p = texture->getPixels();
    return {p, p + static_cast<std::size_t>(texture->getWidth() * texture->getHeight() * 4)};
}

class GreyTextureCacheTest : public ::testing::Test {
protected:
    GreyTextureCacheTest() { GreyTextureCache::clear(); }
    ~GreyTextureCacheTest() override { GreyTextureCache::clear(); }

    engine::Sprite* greyed(const std::string& name, const std::function<void(engine::Sprite*)>& shape = nullptr) {
        engine::Sprite* sprite = engine::Sprite::create(name);
        if (shape) shape(sprite);
        return GameUtils::spriteBecomeGray(sprite);
    }

    engine::testing::EngineFixture engineFixture;
};

// Each case greys the plain art first (kept), then a sprite drawn differently: its copy must be
// what a render without the cache gives.
TEST_F(GreyTextureCacheTest, ACopyIsSharedOnlyBySpritesThatDrawAlike) {
    engine::testing::registerImage("quad.png", 2, 2, kQuad);
    struct Case {
        const char* name;
        std::function<void(engine::Sprite*)> shape;
    };
    const Case cases[] = {
        {"tinted", [](engine::Sprite* s) { s->setColor(engine::Rgb{255, 0, 0}); }},
        {"faded", [](engine::Sprite* s) { s->setOpacity(100); }},
        {"mirrored", [](engine::Sprite* s) { s->setFlipX(true); }},
        {"upside down", [](engine::Sprite* s) { s->setFlipY(true); }},
        {"one texel", [](engine::Sprite* s) { s->setTextureRect(engine::Rect(1, 0, 1, 1)); }},
        {"scaled", [](engine::Sprite* s) { s->setScale(0.5f); }},
        {"moved", [](engine::Sprite* s) { s->setPosition(engine::Point(1, 0)); }},
        {"added blend", [](engine::Sprite* s) { s->setBlendFunc(engine::BlendFactor::One, engine::BlendFactor::One); }},
        {"with a child", [](engine::Sprite* s) { s->addChild(engine::Sprite::create("quad.png")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GreyTextureCache::clear();
        greyed("quad.png");
        const std::vector<unsigned char> shared = pixelsOf(greyed("quad.png", c.shape)->getTexture());
        GreyTextureCache::clear();
        EXPECT_EQ(shared, pixelsOf(greyed("quad.png", c.shape)->getTexture()));
    }
}

TEST_F(GreyTextureCacheTest, TheSameArtDrawnTheSameWayGreysOnce) {
    engine::testing::registerImage("quad.png", 2, 2, kQuad);
    engine::Texture* first = greyed("quad.png")->getTexture();
    engine::Sprite* again = greyed("quad.png");
    EXPECT_EQ(again->getTexture(), first);
    EXPECT_EQ(again->getTextureRect(), engine::Rect(0, 0, 2, 2));
    EXPECT_EQ(again->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(GreyTextureCache::size(), 1u);
}

// Ids are never reused: art loaded anew under the same name greys its own pixels, and the copy
// of the art that went is let go.
TEST_F(GreyTextureCacheTest, ArtLoadedAgainGreysItsNewPixels) {
    engine::testing::registerImage("quad.png", 1, 1, {255, 255, 255, 255});
    const std::uint32_t white = greyed("quad.png")->getTexture()->uniqueId();
    engine::testing::resetResources();
    engine::testing::registerImage("quad.png", 1, 1, {0, 0, 0, 255});
    EXPECT_EQ(pixelsOf(greyed("quad.png")->getTexture()), (std::vector<unsigned char>{0, 0, 0, 255}));
    EXPECT_EQ(GreyTextureCache::size(), 1u);
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_FALSE(engine::Object::isAlive(white));
}

TEST_F(GreyTextureCacheTest, KeepsAtMostItsBoundsOfCopies) {
    for (std::size_t i = 0; i < GreyTextureCache::kMaxEntries + 5; ++i) {
        const std::string name = "art" + std::to_string(i) + ".png";
        engine::testing::registerImage(name, 1, 1, {1, 2, 3, 255});
        greyed(name);
    }
    EXPECT_EQ(GreyTextureCache::size(), GreyTextureCache::kMaxEntries);

    GreyTextureCache::clear();
    const int side = 1100;  // two copies of this side pass the byte bound
    for (const char* name : {"big1.png", "big2.png"}) {
        engine::testing::registerImage(name, side, side);
        greyed(name);
    }
    EXPECT_EQ(GreyTextureCache::size(), 1u);
}

// A render texture's pixels change under the same texture: its sprites are greyed anew each time.
TEST_F(GreyTextureCacheTest, RenderTextureArtIsNotKept) {
    engine::RenderTexture* target = engine::RenderTexture::create(2, 2);
    GameUtils::spriteBecomeGray(engine::Sprite::createWithTexture(target->getTexture()));
    EXPECT_EQ(GreyTextureCache::size(), 0u);
}

}  // namespace
