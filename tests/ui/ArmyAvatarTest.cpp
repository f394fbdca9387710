/*
 * The tests put a soldier's avatar into a running scene and check the touch rectangle it reports,
 * the animation it plays and the null it gives when there is nothing to show. The fixture
 * registers the figure for the soldier's resource key before any avatar is made, because creation
 * looks the animation up by that key and returns null without it.
 */
#include "ui/ArmyAvatar.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/ArmyTpl.h"
#include "support/AvatarArt.h"
#include "support/UiScene.h"
#include "testing/TestClock.h"

namespace {

class ArmyAvatarTest : public support::UiSceneTest {
protected:
    ArmyAvatarTest() {
        support::registerFigure("body/bing/game/stand", 1000, 800);
        soldier.resKey = "bing";
    }
    entities::ArmyTpl soldier;
};

TEST_F(ArmyAvatarTest, TouchRectangleByArmyType) {
    struct Case {
        int type;
        engine::Rect figure;
    };
    const Case cases[] = {
        {0, {456, 364, 92, 132}},  {8, {456, 364, 92, 132}},  {1, {457, 377, 112, 155}}, {2, {453, 372, 166, 155}},
        {3, {436, 370, 166, 255}}, {4, {425, 384, 155, 140}}, {7, {425, 384, 155, 140}}, {5, {464, 379, 127, 156}},
        {6, {474, 374, 165, 234}}, {9, {0, 0, 1000, 800}},    {-1, {0, 0, 1000, 800}},
    };
    ui::ArmyAvatar* avatar = ui::ArmyAvatar::createWithArmyTpl(&soldier);
    ASSERT_NE(avatar, nullptr);
    avatar->setPosition(600, 500);
    scene->addChild(avatar);
    engine::testing::TestClock::runFrames(1);
    // The body is centred on the avatar: its origin is at (100, 100).
    for (const Case& c : cases) {
        // The type changes after the avatar was created, so getRect has to read the template on
        // each call. Type 0 gives the origin (100 + 456, 100 + 364) = (556, 464); types 9 and -1
        // have no rectangle of their own and give the whole 1000 x 800 figure.
        soldier.type = c.type;
        EXPECT_EQ(avatar->getRect(), (engine::Rect(100 + c.figure.origin.x, 100 + c.figure.origin.y, c.figure.size.width,
                                                   c.figure.size.height)))
            << c.type;
    }
}

TEST_F(ArmyAvatarTest, MirroredStandAnimationOfTheResourceKey) {
    ui::ArmyAvatar* avatar = ui::ArmyAvatar::createWithArmyTpl(&soldier);
    scene->addChild(avatar);
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(support::loops(avatar->getBody(), "body/bing/game/stand"));
    EXPECT_FLOAT_EQ(support::delayOf("body/bing/game/stand"), 0.15f);
    EXPECT_TRUE(avatar->getBody()->isFlipX());
    // The rider's figure has to be registered before the update, which swaps the animation inside
    // the same avatar.
    support::registerFigure("body/qibing/game/stand");
    entities::ArmyTpl rider;
    rider.resKey = "qibing";
    EXPECT_TRUE(avatar->updateWithArmyTpl(&rider));
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(support::loops(avatar->getBody(), "body/qibing/game/stand"));
}

TEST_F(ArmyAvatarTest, MissingAnimationGivesNull) {
    entities::ArmyTpl unknown;
    unknown.resKey = "nobody";
    EXPECT_EQ(ui::ArmyAvatar::createWithArmyTpl(&unknown), nullptr);
    EXPECT_EQ(ui::ArmyAvatar::createWithArmyTpl(nullptr), nullptr);
}

}  // namespace
