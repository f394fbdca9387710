/*
 * Follows the energy gift bag of the main menu through its countdown to the settled state, where
 * it may glow. The server's messages supply the number of stored gifts and the cooldown, and then
 * time, or an energy update for a high VIP, settles the bag. The glow needs a stored gift and
 * energy below the full amount, and clicking the bag opens the energy window.
 */
#include "scene/main/EnergyGiftBag.h"

#include "testing/NodeQueries.h"
#include "ui/energy/EnergyWindow.h"

#include <gtest/gtest.h>

#include "dal/Character.h"
#include "engine/CharMapLabel.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "support/CityScene.h"
#include "support/LogLines.h"
#include "testing/TestClock.h"

namespace {

using scene::main::EnergyGiftBag;

class EnergyGiftBagTest : public support::CitySceneTest {
protected:
    EnergyGiftBag* bag() { return city->getMenuLayer()->getEnergyGiftBag(); }
};

TEST_F(EnergyGiftBagTest, ACountdownOfNinetySecondsEndsInTheGlow) {
    ASSERT_TRUE(bag()->isVisible()) << "above level 17";
    deliver(R"({"message": "energy_left", "count": 2})");
    deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 12, "seconds": 90}]})");
    EXPECT_EQ(bag()->getState(), EnergyGiftBag::STATE_COUNTING);
    EXPECT_EQ(bag()->getGlow(), nullptr);
    // Just over one second, so that a single tick has passed and 90 seconds read 01:29.
    engine::testing::TestClock::advance(1.05f);
    ASSERT_NE(bag()->getCountdown(), nullptr);
    EXPECT_EQ(bag()->getCountdown()->getText(), "01:29");
    support::ServiceFixture::resetClock();
    // Tick runs from 1 to 89, which takes the 89 seconds left after the first tick down to 0
    // without waiting for the clock.
    for (int tick = 1; tick < 90; ++tick) bag()->updateTime(1);
    EXPECT_EQ(bag()->getState(), EnergyGiftBag::STATE_SETTLED);
    EXPECT_NE(bag()->getGlow(), nullptr);
    EXPECT_EQ(bag()->getCountdown(), nullptr);
    bag()->onClick(nullptr);
    EXPECT_NE(engine::testing::findByType<ui::energy::EnergyWindow>(scene), nullptr);
}

TEST_F(EnergyGiftBagTest, AHighVipWaitsForNothingAndAtFullEnergyDoesNotGlow) {
    // 200 is full energy and leaves nothing to gain, so the settled bag stays dark; at 150 it
    // glows.
    const struct {
        std::uint16_t energy;
        bool glow;
    } cases[] = {{200, false}, {150, true}};
    deliver(R"({"message": "energy_left", "count": 1})");
    deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 12, "seconds": 600}]})");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.energy);
        // The VIP state is set before onEnergyUpdate, which then drops the 600 seconds at once.
        dal::gCharacter->selfInfo.vipActive = true;
        dal::gCharacter->selfInfo.vipLevel = 4;
        dal::gCharacter->energy = row.energy;
        bag()->onEnergyUpdate(row.energy);
        EXPECT_EQ(bag()->getState(), EnergyGiftBag::STATE_SETTLED);
        EXPECT_EQ(bag()->getRemaining(), 0);
        EXPECT_EQ(bag()->getGlow() != nullptr, row.glow);
    }
    // The last row left the glow on, so this shows that running out of stored gifts removes it.
    deliver(R"({"message": "energy_left", "count": 0})");
    EXPECT_EQ(bag()->getGlow(), nullptr) << "nothing stored";
}

}  // namespace
