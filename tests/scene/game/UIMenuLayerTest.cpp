/*
 * Plays battles against the spell bar and checks the requests its buttons send and the state they
 * show. A tap only asks; casting, cooldown and auto fight change when the answer or the spell's
 * end arrives, so tests tap, read the requests, then play on until the state turns. Reading
 * requests also uses them up, which makes the order of those reads matter. The later tests cover
 * the bar when it is hidden or has lost its hero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Game.h"
#include "dal/Novice.h"
#include "engine/CharMapLabel.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "scene/game/BattleBench.h"
#include "scene/game/Game.h"
#include "scene/game/Player.h"
#include "scene/game/SpellGrid.h"
#include "scene/game/UIMenuLayer.h"
#include "shared/Observer.h"
#include "shared/Retainer.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"

namespace {

using engine::testing::TouchInput;
using scene::game::SpellGrid;
using scene::game::UIMenuLayer;

class UIMenuLayerTest : public scenetest::BattleBench {
protected:
    void SetUp() override {
        BattleBench::SetUp();
        if (dal::gNovice) dal::gNovice->step = 99;  // the tutorial is over unless a test says otherwise
    }
    // Null without a running scene or without a bar in it; the waiting loop in battleWithHero
    // relies on this.
    UIMenuLayer* bar() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running ? engine::testing::findByType<UIMenuLayer>(running) : nullptr;
    }
    // The sample battle of that type with the own hero bound to the bar.
    UIMenuLayer* battleWithHero(int type) {
        openScene(type);
        startBattle(type);
        // An EXPECT because an ASSERT can't be used in a function that returns a value. On a
        // timeout the caller still gets the bar, perhaps without a hero.
        EXPECT_TRUE(playUntil([&] { return bar() && bar()->getHero() && bar()->findSpellByIndex(0); }));
        engine::testing::TestClock::advance(0.5f);  // the born rush ends: the hero stands
        return bar();
    }
    // The own hero standing with the sample bar (costs 10 and 40) and 40 mana, no turn to play.
    UIMenuLayer* standingHero() {
        openScene(6);
        deliver(R"({"message": "game_start", "type": 6}, {"message": "creature", "kind": 3, "team": 1, "grid": 1,
                    "uid": 1001, "extra": 40, "bar": [[0, 11, 2000, 10], [1, 21, 5000, 40]]})");
        engine::testing::TestClock::advance(0.5f);
        return bar();
    }
    // Requests of that opcode sent by the tap, their bodies.
    std::vector<std::string> bodiesOf(int opcode) {
        std::vector<std::string> bodies;
        // Takes every waiting request and drops those of other opcodes. To check two opcodes from
        // the same tap, call deliver once and count in its result.
        for (const std::string& r : deliver("")) {
            // The space after the number keeps 50 from matching 505. The body is what follows the
            // five characters of "body=", for example "00".
            if (r.rfind("opcode=" + std::to_string(opcode) + " ", 0) == 0) bodies.push_back(r.substr(r.find("body=") + 5));
        }
        return bodies;
    }
    bool claimed(const engine::DispatchReport& report) {
        for (const auto& offer : report.offers) {
            // The cast makes both sides pointers to the same base type. A bar that was not offered
            // the touch counts as not claiming it.
            if (offer.handler == static_cast<engine::TouchHandler*>(bar())) return offer.claimed;
        }
        return false;
    }
    void tapIcon(std::size_t slot) { TouchInput::tapNode(bar()->findSpellByIndex(slot)->getIcon()); }
};

TEST_F(UIMenuLayerTest, ATappedSpellCastsPreparesTheHeroAndCoolsDownAfterItsFinish) {
    UIMenuLayer* menu = battleWithHero(6);
    scene::game::Player* hero = menu->getHero();
    SpellGrid* first = menu->findSpellByIndex(0);
    ASSERT_NE(menu->findSpellByIndex(1), nullptr);
    EXPECT_EQ(first->getMpCost(), 10);
    EXPECT_EQ(first->getCoolDownMs(), 2000);
    EXPECT_TRUE(first->hasEnoughMp());

    tapIcon(0);
    // The request carries the slot 0, not the spell's id 11.
    EXPECT_EQ(bodiesOf(505), std::vector<std::string>{"00"}) << "the slot, as one byte";
    // Nothing is casting until the server answers, so the state is awaited rather than read right
    // after the tap.
    ASSERT_TRUE(playUntil([&] { return hero->getCastingSpell() == 11; }, 5)) << "506 answered";
    for (SpellGrid* button : menu->getButtons()) {
        EXPECT_TRUE(button->isCasting()) << "every button casts";
        EXPECT_TRUE(button->getCastingCover()->isVisible());
    }
    EXPECT_TRUE(hero->isPreparing());

    tapIcon(0);
    tapIcon(1);
    EXPECT_TRUE(bodiesOf(505).empty()) << "nothing while a spell casts";

    ASSERT_TRUE(playUntil([&] { return first->isCoolingDown(); }, 30)) << "the spell played in the next own turn";
    EXPECT_TRUE(first->getCdNumber()->isVisible());
    EXPECT_FALSE(menu->findSpellByIndex(1)->isCoolingDown()) << "only the finished spell cools down";
    for (SpellGrid* button : menu->getButtons()) EXPECT_FALSE(button->isCasting());
    tapIcon(0);
    // Read once and counted twice, since a second read would no longer see the same requests.
    const std::vector<std::string> requests = deliver("");
    EXPECT_EQ(countOf(requests, 511), 1) << "the hero acknowledged the spell";
    EXPECT_EQ(countOf(requests, 505), 0) << "nothing while cooling down";
    // Just over the cooldown of 2000 ms that the bar entry gave this spell.
    engine::testing::TestClock::advance(2.1f);
    EXPECT_FALSE(first->isCoolingDown());
    EXPECT_FALSE(first->getCdNumber()->isVisible());
}

TEST_F(UIMenuLayerTest, AnOwnCastSettledWithoutPlayingStillEndsAndIsAcknowledged) {
    UIMenuLayer* menu = standingHero();
    deliver(R"({"message": "creature", "kind": 1, "monster_id": 101, "team": 2, "grid": 1})");
    engine::testing::TestClock::advance(0.5f);
    scene::game::Player* hero = menu->getHero();
    ASSERT_NE(hero, nullptr);
    // 16385 is 0x4001, team 1 grid 1, where the hero stands; 32769 is 0x8001, team 2 grid 1. The
    // 32784 used below is 0x8010, team 2 grid 16.
    deliver(R"({"message": "cast_spell", "spell": 11, "caster": 16385, "target": 32769})");
    ASSERT_TRUE(playUntil([&] { return hero->getCastingSpell() == 11; }, 5)) << "506 answered";
    // The hero's spell aims at team 2 grid 16, where nobody stands.
    deliver(R"({"message": "turn_begin", "turn": 1, "team": 1},
               {"message": "spell", "caster": 16385, "target": 32784, "spell": 11,
                "actions": [{"target": 32784, "type": 2, "sections": [[0, 20, 20]]}]},
               {"message": "turn_end", "turn": 1})");
    // Zero means no spell is being cast. The buttons and the hero have to be released even though
    // the spell had nobody to hit.
    ASSERT_TRUE(playUntil([&] { return hero->getCastingSpell() == 0; }, 10)) << "the cast ended";
    for (SpellGrid* button : menu->getButtons()) EXPECT_FALSE(button->isCasting());
    EXPECT_FALSE(hero->isPreparing());
    EXPECT_EQ(countOf(deliver(""), 511), 1) << "the server hears the spell is over";
}

TEST_F(UIMenuLayerTest, ManaMovesBarAndNumberAndGreysWhatItCannotPay) {
    UIMenuLayer* menu = standingHero();
    ASSERT_NE(menu->getHero(), nullptr);
    scene::game::Player* hero = menu->getHero();
    auto* number = dynamic_cast<engine::CharMapLabel*>(menu->getMpNumber());
    ASSERT_NE(number, nullptr);
    struct Case {
        int change;
        float percent;
        const char* shown;
        bool firstReady, secondReady;
    };
    // The changes build on each other from 40 mana: 5, 10, 100, 30. The spells cost 10 and 40, so
    // at exactly 10 the first is ready, and at 30 only the first. A full bar reads 99.99 while the
    // number says 100.
    const Case cases[] = {{-35, 5, "5", false, false}, {+5, 10, "10", true, false}, {+90, 99.99f, "100", true, true},
                          {-70, 30, "30", true, false}};
    for (const Case& c : cases) {
        // Both calls take an unsigned amount, so the sign chooses the call and is removed.
        if (c.change < 0) hero->removeMp(static_cast<std::uint16_t>(-c.change));
        else hero->addMp(static_cast<std::uint16_t>(c.change));
        // Gives the bar and the number time to reach their new values before they are read.
        engine::testing::TestClock::advance(0.6f);
        EXPECT_FLOAT_EQ(menu->getMpBar()->getPercentage(), c.percent) << c.shown;
        EXPECT_EQ(number->getText(), c.shown);
        SpellGrid* first = menu->findSpellByIndex(0);
        SpellGrid* second = menu->findSpellByIndex(1);
        EXPECT_EQ(first->getIcon()->isVisible(), c.firstReady) << c.shown;
        EXPECT_EQ(first->getGreyIcon()->isVisible(), !c.firstReady) << c.shown;
        EXPECT_EQ(second->hasEnoughMp(), c.secondReady) << c.shown;
    }
    hero->removeMp(25);  // 5: the first spell is grey
    engine::testing::TestClock::advance(0.6f);
    tapIcon(0);
    EXPECT_TRUE(bodiesOf(505).empty()) << "a grey spell sends nothing";
}

TEST_F(UIMenuLayerTest, TheAutoButtonAsksTheOppositeAndSwapsItsFrameOnTheAnswer) {
    UIMenuLayer* menu = battleWithHero(6);
    engine::Sprite* button = menu->getAutoButton();
    engine::Texture* off = engine::TextureCache::getInstance()->textureFor("scene/game/auto_n.png");
    engine::Texture* on = engine::TextureCache::getInstance()->textureFor("scene/game/auto_p.png");
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(button->getTexture(), off);
    // Twelve points left of and below the sprite's corner still belong to the button, while twenty
    // to the left, tried at the end, do not.
    const engine::Point corner = button->convertToWorldSpace(engine::Point(-12, -12));
    EXPECT_TRUE(claimed(TouchInput::tap(corner))) << "the widened corner claims";
    TouchInput::tapNode(button);
    // The corner tap and the tap on the node both ask for "on", because the button turns to the
    // opposite only when the server has answered.
    EXPECT_EQ(bodiesOf(507), (std::vector<std::string>{"01", "01"})) << "twice the same before an answer";
    ASSERT_TRUE(playUntil([] { return dal::gGame->autoFight; }, 5));
    EXPECT_EQ(button->getTexture(), on);
    TouchInput::tapNode(button);
    EXPECT_EQ(bodiesOf(507), std::vector<std::string>{"00"});
    ASSERT_TRUE(playUntil([] { return !dal::gGame->autoFight; }, 5));
    EXPECT_EQ(button->getTexture(), off);
    EXPECT_FALSE(claimed(TouchInput::tap(button->convertToWorldSpace(engine::Point(-20, 5))))) << "beyond the margin";
}

TEST_F(UIMenuLayerTest, ASixthSlotAddsItsFrameAndAnUpdateKeepsTheButton) {
    UIMenuLayer* menu = battleWithHero(6);
    SpellGrid* first = menu->findSpellByIndex(0);
    const float autoX = menu->getAutoButton()->getPositionX();
    EXPECT_EQ(menu->getSixthFrame(), nullptr);
    // Slot 0 changes its cost and cooldown in place; slot 5 is the sixth and needs a frame of its
    // own.
    deliver(R"({"message": "game_spell_bar", "entries": [[0, 11, 3000, 20], [5, 21, 1000, 5]]})");
    EXPECT_EQ(menu->findSpellByIndex(0), first) << "an existing button stays";
    EXPECT_EQ(first->getMpCost(), 20);
    EXPECT_EQ(first->getCoolDownMs(), 3000);
    ASSERT_NE(menu->findSpellByIndex(5), nullptr);
    EXPECT_FLOAT_EQ(menu->findSpellByIndex(5)->getPositionX(), 390);
    ASSERT_NE(menu->getSixthFrame(), nullptr);
    // The auto button makes room for the sixth frame by moving 60 to the right. The later update
    // with slot 5 must leave it there and not move it to 120.
    EXPECT_FLOAT_EQ(menu->getAutoButton()->getPositionX(), autoX + 60);
    EXPECT_EQ(menu->findSpellByIndex(3), nullptr) << "an empty slot";
    EXPECT_EQ(menu->findSpellByIndex(6), nullptr) << "beyond the bar";
    deliver(R"({"message": "game_spell_bar", "entries": [[5, 21, 1000, 5]]})");
    EXPECT_FLOAT_EQ(menu->getAutoButton()->getPositionX(), autoX + 60) << "the frame comes once";
}

// A hidden button is not tapped, and neither is any button of a hidden bar.
TEST_F(UIMenuLayerTest, HiddenButtonsAndAHiddenBarSendNothing) {
    // Overrides the 99 from SetUp, and does so before the battle opens.
    dal::gNovice->step = 4;
    UIMenuLayer* menu = battleWithHero(6);
    EXPECT_FALSE(menu->findSpellByIndex(1)->isVisible()) << "slot 1 waits for its tutorial step";
    tapIcon(1);
    EXPECT_TRUE(bodiesOf(505).empty());
    // Hides the bar alone and leaves its buttons as they are, so the taps below test that they
    // heed the parent's visibility.
    menu->setVisible(false);
    tapIcon(0);
    EXPECT_FALSE(claimed(TouchInput::tapNode(menu->getAutoButton())));
    EXPECT_TRUE(bodiesOf(505).empty());
    EXPECT_TRUE(bodiesOf(507).empty());
}

TEST_F(UIMenuLayerTest, InAGuildBattleTheBarShowsOnlyWhileTheOwnHeroIsUp) {
    openScene(11);
    EXPECT_FALSE(bar()->isVisible()) << "no hero yet";
    startBattle(11);
    ASSERT_TRUE(playUntil([&] { return bar()->getHero() != nullptr; }));
    EXPECT_TRUE(bar()->isVisible());
    engine::testing::TestClock::advance(0.5f);
    // Clears the bar's hero and hides the bar in the same call, with no frame in between.
    bar()->getHero()->die();
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(bar()->getHero(), nullptr);
    // The buttons outlast the hero: tapIcon reads slot 0, which has to be there still.
    tapIcon(0);
    EXPECT_TRUE(bodiesOf(505).empty()) << "the hidden bar's buttons ignore taps";
}

// A start during a fight destroys the hero without a leave: the bar must not read it afterwards.
TEST_F(UIMenuLayerTest, ARestartDuringAFightLeavesTheBarWithoutTheDestroyedHero) {
    UIMenuLayer* menu = battleWithHero(6);
    // Outlives the hero because the test retains it, so its alive flag can be read after the hero
    // itself is gone.
    shared::Retainer token(menu->getHero()->token());
    deliver(R"({"message": "game_start", "type": 6})");
    engine::testing::TestClock::runFrames(2);
    ASSERT_FALSE(static_cast<shared::Observer*>(token.get())->alive) << "the old hero is gone";
    EXPECT_EQ(menu->getHero(), nullptr);
    // These three handlers normally work with the hero. Called now, each must cope with having
    // none.
    menu->onHeroSpellbarUpdate();
    menu->onMpChange();
    menu->onFinishSpell(11);
    deliver(R"({"message": "creature", "kind": 3, "team": 1, "grid": 1, "uid": 1001, "extra": 70,
                "bar": [[0, 11, 2000, 10]]})");
    ASSERT_NE(menu->getHero(), nullptr) << "the next own hero binds";
    // The new hero's mana comes from the "extra" value of its message, which shows that the bar is
    // bound to this hero and not to the old one.
    EXPECT_EQ(menu->getHero()->getMp(), 70);
}

}  // namespace
