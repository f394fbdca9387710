/*
 * Checks the boss title, which splits a boss's health over three bars, each holding a third of the
 * maximum. Bar 2 is the top one and empties first, bar 0 is the bottom one. Tests send a boss to
 * the field, change its health and read the bars as the clock moves, because the fronts change one
 * after another and not at once. The last test measures where the scene puts the title and the
 * spell bar.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "scene/game/BattleBench.h"
#include "scene/game/BossHpSingleBar.h"
#include "scene/game/Game.h"
#include "scene/game/Monster.h"
#include "scene/game/UIBossTitle.h"
#include "scene/game/UIMenuLayer.h"
#include "engine/Sprite.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"

namespace {

using scene::game::UIBossTitle;

class UIBossTitleTest : public scenetest::BattleBench {
protected:
    UIBossTitle* title() {
        return engine::testing::findByType<UIBossTitle>(engine::Director::getInstance()->getRunningScene());
    }
    // The boss arrives with full health. Monster 102 is one the field records as its boss, unlike
    // the wolves of placeCreatures.
    void bossOf(int maxHp) {
        deliver(R"({"message": "creature", "kind": 1, "team": 2, "grid": 2, "monster_id": 102, "max_hp": )" +
                std::to_string(maxHp) + R"(, "hp": )" + std::to_string(maxHp) + "}");
    }
    void expectBars(float bottom, float middle, float top) {
        const float expected[] = {bottom, middle, top};
        // Index 0 is the bottom bar, so the arguments run from the last bar to empty to the first.
        // A full bar reads 99.99, not 100.
        for (unsigned char i = 0; i < UIBossTitle::BarCount; ++i) {
            EXPECT_NEAR(title()->getBar(i)->getFront()->getPercentage(), expected[i], 0.01f) << "bar " << int(i);
        }
    }
};

TEST_F(UIBossTitleTest, NoBossKeepsItHiddenAndALaterBossShowsItFull) {
    placeCreatures();
    EXPECT_FALSE(title()->isVisible()) << "wolves only";
    bossOf(400);
    ASSERT_TRUE(title()->isVisible());
    EXPECT_EQ(title()->getBoss(), field()->boss);
    expectBars(99.99f, 99.99f, 99.99f);
}

TEST_F(UIBossTitleTest, HalfHealthEmptiesTheTopBarThenSetsTheMiddle) {
    placeCreatures();
    bossOf(300);
    scene::game::Monster* boss = field()->boss;
    // Each bar holds 100 of the 300 points. The 150 left fill bar 0, half of bar 1 and none of bar
    // 2, so the current third is 1 at 50 percent.
    boss->removeHp(150, 150, entities::DamageType{}, false);
    EXPECT_EQ(title()->getCurrentThird(), 1);
    EXPECT_NEAR(title()->getPercentInThird(), 50, 0.01f);
    engine::testing::TestClock::advance(0.1f);
    EXPECT_NEAR(title()->getBar(2)->getFront()->getPercentage(), 0, 0.01f) << "the top bar empties first";
    EXPECT_NEAR(title()->getBar(1)->getFront()->getPercentage(), 99.99f, 0.01f) << "the middle waits for it";
    engine::testing::TestClock::advance(1.5f);  // the trailing bar follows and empties
    EXPECT_FALSE(title()->getBar(2)->isVisible());
    engine::testing::TestClock::advance(0.1f);
    EXPECT_NEAR(title()->getBar(1)->getFront()->getPercentage(), 50, 0.01f);
    EXPECT_TRUE(title()->getBar(0)->isVisible());
    EXPECT_NEAR(title()->getBar(0)->getFront()->getPercentage(), 99.99f, 0.01f);
}

// Hit points above the maximum, or a maximum of 0, still name one of the three bars.
TEST_F(UIBossTitleTest, PercentagesAreClampedAndAnEmptyMaximumIsEmpty) {
    struct Case {
        std::uint32_t hp, maxHp;
        float percent;
    };
    // 500 of 400 would be 125 percent and is held at 100. With a maximum of 0 the answer is 0 even
    // for 5 points, as there is nothing to divide by.
    for (const Case& c : {Case{0, 0, 0}, Case{5, 0, 0}, Case{500, 400, 100}, Case{200, 400, 50}, Case{0, 400, 0}}) {
        EXPECT_FLOAT_EQ(UIBossTitle::percentOf(c.hp, c.maxHp), c.percent) << c.hp << "/" << c.maxHp;
    }
    placeCreatures();
    bossOf(400);
    scene::game::Monster* boss = field()->boss;
    boss->initHpAndMaxHp(0, 0);
    // Calls the handler directly, so the title works out its third from a maximum of 0 and must
    // settle on bar 0, a valid index.
    title()->onBossHpChange(boss);
    EXPECT_EQ(title()->getCurrentThird(), 0);
    EXPECT_FLOAT_EQ(title()->getPercentInThird(), 0);
}

TEST_F(UIBossTitleTest, TheTitleForgetsADestroyedBoss) {
    placeCreatures();
    bossOf(400);
    ASSERT_NE(title()->getBoss(), nullptr);
    deliver(R"({"message": "game_start", "type": 6})");
    // The new start destroys the old boss; the title is read only after two frames, when that has
    // taken effect.
    engine::testing::TestClock::runFrames(2);
    EXPECT_EQ(title()->getBoss(), nullptr);
    EXPECT_FALSE(title()->isVisible()) << "no title of the last fight's boss";
    bossOf(300);
    EXPECT_EQ(title()->getBoss(), field()->boss) << "the next boss binds";
}

// The scene puts the title's background in the window's top right corner and the spell bar's
// background on the window's bottom edge (both used to hang half outside the window).
TEST_F(UIBossTitleTest, TheSceneFitsTheTitleAndTheSpellBarInsideTheWindowsEdges) {
    openScene(6);
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    const engine::Rect corner = engine::testing::worldBoundingBox(title()->getBackground());
    EXPECT_FLOAT_EQ(corner.maxX(), window.width);
    EXPECT_FLOAT_EQ(corner.maxY(), window.height);
    EXPECT_GE(corner.minX(), 0);
    auto* bar = engine::testing::findByType<scene::game::UIMenuLayer>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(bar, nullptr);
    engine::Node* widest = bar->getChildren().front();  // the background, under the mana bar and buttons
    // The bar is searched for its widest child, taken to be the background, and measured by that
    // child's own box. The bar's other children don't decide the result.
    for (engine::Node* child : bar->getChildren())
        if (child->getContentSize().width > widest->getContentSize().width) widest = child;
    const engine::Rect background = engine::testing::worldBoundingBox(widest);
    EXPECT_FLOAT_EQ(background.minY(), 0);
    EXPECT_LE(background.maxY(), window.height);
}

}  // namespace
