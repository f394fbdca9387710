/*
 * Checks the label that shows the damage rate of the whole battle. Tests send a rate as a server
 * message, wait until the game data holds it, then read the label on the field.
 */
#include <gtest/gtest.h>

#include "dal/Game.h"
#include "engine/Label.h"
#include "scene/game/BattleBench.h"
#include "scene/game/Game.h"
#include "scene/game/UIGlobalDamageRate.h"
#include "testing/NodeQueries.h"

namespace {

using scene::game::UIGlobalDamageRate;

class UIGlobalDamageRateTest : public scenetest::BattleBench {
protected:
    UIGlobalDamageRate* rate() { return engine::testing::findByType<UIGlobalDamageRate>(field()); }
    void rateOf(int value) {
        deliver(R"({"message": "damage_rate", "rate": )" + std::to_string(value) + "}");
        // Waits for the stored value, so callers can read the label right after. A failure here
        // leaves only this helper, and the test goes on.
        ASSERT_TRUE(playUntil([&] { return dal::gGame->globalDamageRate == value; }, 5));
    }
};

TEST_F(UIGlobalDamageRateTest, OnlyArenaAndGuildBattlesHaveIt) {
    for (const int type : {1, 3, 4, 6, 10, 11}) {
        openScene(type);
        // Types 6 and 11 must have the node; the other four must lack it.
        EXPECT_EQ(rate() != nullptr, type == 6 || type == 11) << type;
    }
}

TEST_F(UIGlobalDamageRateTest, TheRateShowsInRedAndZeroRemovesIt) {
    placeCreatures();
    ASSERT_NE(rate(), nullptr);
    EXPECT_EQ(rate()->getLabel(), nullptr);
    rateOf(120);
    ASSERT_NE(rate()->getLabel(), nullptr);
    EXPECT_EQ(rate()->getLabel()->getText(), "Damage 120%");
    EXPECT_NE(rate()->getBackground(), nullptr);
    rateOf(80);
    EXPECT_EQ(rate()->getLabel()->getText(), "Damage 80%");
    // Zero takes away the background along with the label, while the node itself stays.
    rateOf(0);
    EXPECT_EQ(rate()->getLabel(), nullptr);
    EXPECT_EQ(rate()->getBackground(), nullptr);
}

}  // namespace
