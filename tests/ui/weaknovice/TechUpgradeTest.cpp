/*
 * Checks that show() can end the TechUpgrade guide at once with its flag set and sent, and how
 * crystalsPayGoldLevel2() decides. The first test counts finishEvent through Ends and finds the
 * flag request in what settle() returns. The second moves the wallet across the cost, then takes
 * the level record away.
 */
#include "ui/weaknovice/TechUpgrade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Novice.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"

namespace {

using ui::weaknovice::TechUpgrade;

struct Ends {
    int count = 0;
    void on() { ++count; }
};

class TechUpgradeTest : public support::CitySceneTest {
protected:
    static int flagRequests(const std::vector<std::string>& requests) {
        int count = 0;
        for (const std::string& request : requests)
            if (request.find("opcode=1203 ") != std::string::npos && request.find("body=0B00") != std::string::npos)
                ++count;
        return count;
    }
};

TEST_F(TechUpgradeTest, EndsInShowForTypeElevenHasNoQuest) {
    settle();
    // The flag starts clear, so finding it set afterwards proves that show() set it.
    dal::gNovice->flags.reset(dal::WEAK_NOVICE_TECHNOLOGY_UPGRADE);
    TechUpgrade* guide = TechUpgrade::create();
    // The guide ends inside show() and is read afterwards, so the test keeps its own reference.
    shared::Retainer hold(guide);
    Ends ends;
    guide->finishEvent.attach(shared::bind(&Ends::on, &ends));
    guide->show(city->getMenuLayer());
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(guide->getMask(), nullptr) << "nothing shown";
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_TECHNOLOGY_UPGRADE)) << "skipped, consumed";
    EXPECT_EQ(flagRequests(settle()), 1);
}

TEST_F(TechUpgradeTest, CrystalsPayTheGoldTechnologysSecondLevelOnlyWithItsRecord) {
    const entities::TechnologyTpl* level = entities::gTemplate->findTechnologyTpl(entities::TECHNOLOGY_GOLD, 2);
    ASSERT_NE(level, nullptr);
    // The two values straddle the limit: with a cost of 600, 599 must fail and 600 must pass.
    for (const std::uint32_t crystal : {level->cost - 1, level->cost}) {
        deliver(R"({"message": "wallet", "crystal": )" + std::to_string(crystal) + "}");
        EXPECT_EQ(TechUpgrade::crystalsPayGoldLevel2(), crystal >= level->cost) << crystal;
    }
    // The wallet still holds the full cost from the loop's last round, so only the missing level 2
    // record can turn the answer to false.
    tables.write("tpl/technologies.xml", R"(<technologies><tech tech_id="0" level="1" cost="600" time="900" value="100"/></technologies>)");
    ASSERT_TRUE(tables.parse());
    EXPECT_FALSE(TechUpgrade::crystalsPayGoldLevel2()) << "a missing level record is not affordable";
}

}  // namespace
