/*
 * Checks that a picture name is resolved from the frame cache or from a loose image file, and that
 * the miss log gets entries when neither has it. SetUp provides one picture of each kind, and the
 * table test looks names up through findSprite and compares the log, flattened to plain strings by
 * misses().
 */
#include "ui/SpriteLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "support/UiScene.h"
#include "testing/ResourceHooks.h"

namespace {

using engine::testing::missLog;

class SpriteLoadTest : public support::UiSceneTest {
protected:
    void SetUp() override {
        engine::testing::registerImage("ui/loose.png", 30, 20);
        engine::testing::registerSheet("ui/found.plist", {{"ui/framed.png", engine::Size(12, 8), engine::Size(12, 8)}});
        engine::FrameCache::getInstance()->addSheet("ui/found.plist");
        // Empties the log last, so nothing noted during the set-up counts.
        engine::MissLog::clear();
    }

    static std::vector<std::string> misses() {
        std::vector<std::string> result;
        for (const auto& miss : missLog()) result.push_back(miss.kind + " " + miss.name);
        return result;
    }
};

TEST_F(SpriteLoadTest, OnlyAPictureFoundNeitherAsFrameNorAsFileIsAMiss) {
    struct Case {
        const char* name;
        float width;  // 0: no sprite
        std::vector<std::string> misses;
    };
    const Case cases[] = {
        {"ui/framed.png", 12, {}},
        {"ui/loose.png", 30, {}},
        {"ui/nowhere.png", 0, {"file ui/nowhere.png", "image ui/nowhere.png"}},
    };
    for (const Case& c : cases) {
        engine::MissLog::clear();
        engine::Sprite* sprite = ui::findSprite(c.name);
        // A null sprite counts as width 0, which is how the table marks a name that yields
        // nothing.
        EXPECT_EQ(sprite ? sprite->getContentSize().width : 0.0f, c.width) << c.name;
        EXPECT_EQ(misses(), c.misses) << c.name;
    }
}

}  // namespace
