/*
 * Checks that an avatar built from a player's public info loops the stand animations of the body
 * and weapon named there, both mirrored, and changes them on update. The art must be registered
 * under those names before the avatar is created or updated.
 */
#include "ui/HeroAvatar.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "entities/PlayerPublicInfo.h"
#include "support/AvatarArt.h"
#include "support/UiScene.h"
#include "testing/TestClock.h"

namespace {

class HeroAvatarTest : public support::UiSceneTest {
protected:
    // The profession is set before the names are read, so the registered art matches the info that
    // the avatar receives.
    static void dress(entities::PlayerPublicInfo& info, int32_t profession) {
        info.profession = profession;
        support::registerFigure(body(info));
        support::registerFigure(weapon(info));
    }
    static std::string body(const entities::PlayerPublicInfo& info) { return "body/" + info.getBodyName() + "/game/stand"; }
    static std::string weapon(const entities::PlayerPublicInfo& info) {
        return "weapon/" + info.getWeaponName() + "/game/stand";
    }
};

TEST_F(HeroAvatarTest, MirroredStandAnimations) {
    entities::PlayerPublicInfo info;
    dress(info, entities::PROFESSION_ARCHER);
    ui::HeroAvatar* hero = ui::HeroAvatar::createWithPublicInfo(info);
    ASSERT_NE(hero, nullptr);
    scene->addChild(hero);
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(support::loops(hero->getBody(), body(info)));
    EXPECT_TRUE(support::loops(hero->getWeapon(), weapon(info)));
    EXPECT_FLOAT_EQ(support::delayOf(body(info)), 0.15f);
    EXPECT_TRUE(hero->getBody()->isFlipX());
    EXPECT_TRUE(hero->getWeapon()->isFlipX());
    entities::PlayerPublicInfo other;
    dress(other, entities::PROFESSION_MAGE);
    // The same avatar is dressed again, which must replace both animations. The frame that follows
    // lets the sprites show them before they are compared.
    hero->updateWithPublicInfo(other);
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(support::loops(hero->getBody(), body(other)));
    EXPECT_TRUE(support::loops(hero->getWeapon(), weapon(other)));
}

TEST_F(HeroAvatarTest, MissingBodyFails) {
    // No figure is registered for this info, so the factory must return null instead of an avatar
    // without a body.
    entities::PlayerPublicInfo nobody;
    EXPECT_EQ(ui::HeroAvatar::createWithPublicInfo(nobody), nullptr);
}

}  // namespace
