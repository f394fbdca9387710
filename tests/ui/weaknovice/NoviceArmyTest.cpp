/*
 * Checks the first step of the army guide: a hole exactly over the menu's army button and an arrow
 * above it. It then removes the whole city and makes sure the guide neither reports an end nor
 * changes the stored step.
 */
#include "ui/weaknovice/NoviceArmy.h"

#include <gtest/gtest.h>

#include "dal/Novice.h"
#include "engine/ColorLayer.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"
#include "testing/NodeQueries.h"
#include "ui/weaknovice/HighlightMask.h"

namespace {

using ui::weaknovice::NoviceArmy;

struct Ends {
    int finished = 0;
    void on() { ++finished; }
};

class NoviceArmyTest : public support::CitySceneTest {};

TEST_F(NoviceArmyTest, TheOpeningHolesTheMenusArmyButton) {
    // Set to a known value so the last line can show that dropping the guide left it alone.
    dal::gNovice->step = 18;
    NoviceArmy* guide = NoviceArmy::create();
    // Removing the city would otherwise be free to destroy the guide while the test still uses it.
    shared::Retainer hold(guide);
    Ends ends;
    guide->finishEvent.attach(shared::bind(&Ends::on, &ends));
    guide->show(city->getMenuLayer());
    ASSERT_EQ(ends.finished, 0);
    engine::Node* army = city->getMenuLayer()->getItem(scene::main::MainMenuLayer::ITEM_ARMY);
    ASSERT_NE(guide->getMask(), nullptr);
    ASSERT_NE(guide->getMask()->getClearRect(), nullptr);
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), engine::testing::worldOrigin(army));
    EXPECT_EQ(guide->getMask()->getClearRect()->getContentSize(), army->getContentSize());
    ASSERT_NE(guide->getArrow(), nullptr);
    EXPECT_EQ(guide->getArrow()->getRotation(), 90);
    // Half a button width to the right of the button's origin and two heights up. For a button of
    // 80 by 60 that is an offset of (40, 120), one height above its top edge.
    EXPECT_EQ(guide->getArrow()->getPosition(),
              engine::testing::worldOrigin(army) +
                  engine::Point(army->getContentSize().width / 2, 2 * army->getContentSize().height));
    EXPECT_FALSE(guide->isFormationDone());

    city->removeFromParent();
    // Cleared at once, because the removal may have destroyed the city.
    city = nullptr;
    EXPECT_EQ(ends.finished, 0) << "a guide dropped with its scene does not pretend it ended";
    EXPECT_EQ(dal::gNovice->step, 18u);
}

}  // namespace
