/*
 * Puts a portrait built from a player's public info on a running scene and compares what it shows
 * with figures whose paths come from the same info. A portrait's art is registered before it is
 * created or updated, since its animations are found by those paths. It then joins the scene and
 * one frame runs, after which the tests read the loops, delay, size and rectangle. The failure
 * cases skip the registration or pass names that no figure has.
 */
#include "ui/CharacterAvatar.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "entities/PlayerPublicInfo.h"
#include "support/AvatarArt.h"
#include "support/UiScene.h"
#include "testing/TestClock.h"

namespace {

class CharacterAvatarTest : public support::UiSceneTest {
protected:
    // Profession and gender go in first because the body and weapon names are read from the info
    // afterwards. In the other order the art would be registered under the names of the previous
    // figure.
    static void dress(entities::PlayerPublicInfo& info, int32_t profession, int32_t gender) {
        info.profession = profession;
        info.gender = gender;
        support::registerFigure(body(info));
        support::registerFigure(weapon(info));
    }
    static std::string body(const entities::PlayerPublicInfo& info) { return "body/" + info.getBodyName() + "/avatar"; }
    static std::string weapon(const entities::PlayerPublicInfo& info) {
        return "weapon/" + info.getWeaponName() + "/avatar";
    }
    ui::CharacterAvatar* portrait(int32_t profession, int32_t gender) {
        dress(info, profession, gender);
        ui::CharacterAvatar* avatar = ui::CharacterAvatar::createWithPublicInfo(info);
        // A failed creation is passed on as null, so that the caller's assertion reports it.
        if (avatar) scene->addChild(avatar);
        engine::testing::TestClock::runFrames(1);
        return avatar;
    }

    entities::PlayerPublicInfo info;
};

TEST_F(CharacterAvatarTest, BodyAndWeaponLoopTheirAvatarAnimations) {
    ui::CharacterAvatar* avatar = portrait(entities::PROFESSION_WARRIOR, entities::GENDER_MALE);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(body(info), "body/js/warrior_m/avatar");
    EXPECT_TRUE(support::loops(avatar->getBody(), body(info)));
    EXPECT_TRUE(support::loops(avatar->getWeapon(), weapon(info)));
    EXPECT_FLOAT_EQ(support::delayOf(body(info)), 0.2f);
    EXPECT_FLOAT_EQ(support::delayOf(weapon(info)), 0.2f);
    EXPECT_FALSE(avatar->getBody()->isFlipX());
    EXPECT_EQ(avatar->getBody()->getContentSize(), (engine::Size(100, 120)));
}

TEST_F(CharacterAvatarTest, UpdateRestartsBothLoopsWithTheOtherPlayer) {
    ui::CharacterAvatar* avatar = portrait(entities::PROFESSION_WARRIOR, entities::GENDER_MALE);
    entities::PlayerPublicInfo other;
    dress(other, entities::PROFESSION_MAGE, 2);
    avatar->updateWithPublicInfo(other);
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(support::loops(avatar->getBody(), body(other)));
    EXPECT_TRUE(support::loops(avatar->getWeapon(), weapon(other)));
}

TEST_F(CharacterAvatarTest, MissingBodyFailsAndAMissingWeaponIsFalse) {
    // This info never goes through dress, so the test registers no body for it and expects
    // creation itself to fail, not a portrait with an empty body.
    entities::PlayerPublicInfo nobody;
    nobody.profession = entities::PROFESSION_ARCHER;
    EXPECT_EQ(ui::CharacterAvatar::createWithPublicInfo(nobody), nullptr);
    ui::CharacterAvatar* avatar = portrait(entities::PROFESSION_WARRIOR, entities::GENDER_MALE);
    EXPECT_FALSE(avatar->updateWeaponName("no_such_weapon"));
    EXPECT_FALSE(avatar->updateBodyName(std::string(200, 'x')));
}

TEST_F(CharacterAvatarTest, RectIsTheBodyInWorldSpace) {
    ui::CharacterAvatar* avatar = portrait(entities::PROFESSION_WARRIOR, entities::GENDER_MALE);
    avatar->setPosition(300, 200);
    // The rectangle is centred on the position: 300 - 100/2 = 250 and 200 - 120/2 = 140.
    EXPECT_EQ(avatar->getRect(), (engine::Rect(250, 140, 100, 120)));
}

}  // namespace
