/*
 * Checks what it costs to finish a wait early and whether the player's two purses cover a price.
 * The prices depend on the seconds alone, while the purse functions read the current character, so
 * the tests also decide whether there is one.
 */
#include "ui/DiamondPrice.h"

#include <gtest/gtest.h>

#include "dal/Character.h"
#include "testing/EngineFixture.h"

namespace {

// The two prices of the same seconds differ: single precision against whole minutes.
TEST(DiamondPriceTest, BothPricesForTheSameSeconds) {
    struct Case {
        std::int64_t seconds;
        unsigned single;
        unsigned buildQueue;
    } cases[] = {{1, 5, 5}, {30, 7, 5}, {59, 9, 5}, {60, 10, 10}, {90, 12, 10}, {3600, 305, 305}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ui::finishPrice(c.seconds), c.single);
        EXPECT_EQ(ui::buildQueuePrice(c.seconds), c.buildQueue);
    }
}

// Bound diamonds pay as well, and the two 32-bit purses add up without wrapping.
TEST(DiamondPriceTest, BothPursesPayAndTheirSumDoesNotWrap) {
    engine::testing::EngineFixture engineState;
    dal::Character character;
    struct Case {
        std::uint32_t diamonds;
        std::uint32_t bound;
        std::uint64_t price;
        bool covered;
    } cases[] = {{5, 0, 5, true},  {0, 5, 5, true},  {2, 2, 5, false},
                 {0xFFFFFFFF, 1, 0x100000000, true}, {0xFFFFFFFF, 0, 0x100000000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        character.wallet.diamonds = c.diamonds;
        character.wallet.boundDiamonds = c.bound;
        // Widened before adding: 0xFFFFFFFF + 1 has to give 0x100000000, where 32 bits would give
        // 0.
        EXPECT_EQ(ui::diamondsHeld(), std::uint64_t{c.diamonds} + c.bound);
        EXPECT_EQ(ui::hasDiamonds(c.price), c.covered);
    }
}

TEST(DiamondPriceTest, BeforeTheCharacterIsKnownNothingIsHeld) {
    // A character left behind by an earlier test would make the checks below meaningless.
    ASSERT_EQ(dal::gCharacter, nullptr);
    EXPECT_EQ(ui::diamondsHeld(), 0u);
    EXPECT_TRUE(ui::hasDiamonds(0));
    EXPECT_FALSE(ui::hasDiamonds(1));
}

}  // namespace
