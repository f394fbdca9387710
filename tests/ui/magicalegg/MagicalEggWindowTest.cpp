#include "ui/magicalegg/MagicalEggWindow.h"

#include <string>
#include <vector>

#include "dal/MagicalEgg.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Utf8.h"
#include "entities/ItemTpl.h"
#include "shared/MachTimer.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/LayoutBox.h"
#include "ui/magicalegg/Item.h"

namespace {

using ui::magicalegg::MagicalEggWindow;

class MagicalEggWindowTest : public support::CityWindowFixture {
protected:
    MagicalEggWindow* openEgg(int openIn, int endIn, const std::string& eggs = "[[2001, 1], [2002, 0]]") {
        deliver(R"({"message": "egg_info", "eggs": )" + eggs + R"(, "open_in": )" + std::to_string(openIn) +
                R"(, "end_in": )" + std::to_string(endIn) + "}");
        MagicalEggWindow* egg = MagicalEggWindow::open();
        EXPECT_NE(egg, nullptr);
        engine::testing::TestClock::runFrames(1);
        sentOpcodes();
        toasts();
        return egg;
    }
    static bool smashEnabled(MagicalEggWindow* egg) {
        return egg->getSmashButton(0)->isEnabled() && egg->getSmashButton(1)->isEnabled() &&
               egg->getSmashButton(2)->isEnabled();
    }
};

TEST_F(MagicalEggWindowTest, WithoutHammersEachButtonAsksAndAConfirmSendsItsCount) {
    const std::vector<std::string> expected = {"02", "01", "0A", "32"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MagicalEggWindow* egg = openEgg(0, 3600);
        click(egg->getSmashButton(i));
        EXPECT_FALSE(smashEnabled(egg)) << "a smash click disables all three";
        EXPECT_TRUE(sentBodies().empty()) << "nothing is sent before the question is answered";
        answerTipBox(true);
        const std::vector<std::string> bodies = sentBodies();
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0], expected[i + 1]);
        egg->closeWindow(false);
    }
}

TEST_F(MagicalEggWindowTest, ACancelledQuestionEnablesTheButtons) {
    MagicalEggWindow* egg = openEgg(0, 3600);
    click(egg->getSmashButton(1));
    answerTipBox(false);
    EXPECT_TRUE(sentBodies().empty());
    EXPECT_TRUE(smashEnabled(egg));
}

TEST_F(MagicalEggWindowTest, BeforeTheOpeningEveryButtonSaysEnded) {
    MagicalEggWindow* egg = openEgg(120, 3600);
    EXPECT_EQ(egg->getCaption()->getText(), GameUtils::getLocalizedString("magicalegg.active.opentime"));
    EXPECT_EQ(egg->getCountdown()->getText(), shared::MachTimer::formatDay(120));
    for (std::size_t i = 0; i < 3; ++i) click(egg->getSmashButton(i));
    EXPECT_EQ(toasts(), std::vector<std::string>(3, GameUtils::getLocalizedString("magicalegg.active.end")));
    EXPECT_TRUE(sentBodies().empty());
    EXPECT_TRUE(smashEnabled(egg));
}

TEST_F(MagicalEggWindowTest, AnOpeningPassedMidCountdownRunsOnToTheEndAndTheButtonsWork) {
    MagicalEggWindow* egg = openEgg(2, 3600);
    wait(3);
    engine::testing::TestClock::runFrames(2);
    EXPECT_EQ(egg->getCaption()->getText(), GameUtils::getLocalizedString("magicalegg.active.enttime"));
    EXPECT_TRUE(egg->getCountdown()->isVisible());
    EXPECT_NE(egg->getCountdown()->getText(), "00:00:00");
    click(egg->getSmashButton(0));
    EXPECT_TRUE(toasts().empty()) << "the reached opening time no longer reads as ended";
    EXPECT_NE(tipBox(), nullptr);
}

TEST_F(MagicalEggWindowTest, WithoutTimesTheCountdownIsHiddenAndReadsEnded) {
    MagicalEggWindow* egg = openEgg(0, 0);
    EXPECT_EQ(egg->getCaption()->getText(), GameUtils::getLocalizedString("magicalegg.active.end"));
    EXPECT_FALSE(egg->getCountdown()->isVisible());
    EXPECT_EQ(egg->getCountdown()->getText(), "00:00:00");
}

TEST_F(MagicalEggWindowTest, ARefusedSmashToastsAndEnablesTheButtons) {
    MagicalEggWindow* egg = openEgg(0, 3600);
    click(egg->getSmashButton(0));
    answerTipBox(true);
    sentBodies();
    deliver(R"({"message": "egg_prize_result", "result": 1})");
    EXPECT_EQ(toasts(), std::vector<std::string>{GameUtils::getLocalizedString("diamond_not_enough")});
    EXPECT_TRUE(smashEnabled(egg));
}

TEST_F(MagicalEggWindowTest, ASuccessPlaysTheEggThenToastsThenShowsTheEgg) {
    MagicalEggWindow* egg = openEgg(0, 3600);
    click(egg->getSmashButton(0));
    answerTipBox(true);
    sentBodies();  // the game server answers the smash with its prizes
    EXPECT_FALSE(egg->getEgg()->isVisible());
    EXPECT_TRUE(toasts().empty());
    wait(0.6f);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(toasts().size(), 1u) << "the prizes' toast comes after 0.5 s";
    EXPECT_FALSE(smashEnabled(egg));
    wait(1.6f);
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(egg->getEgg()->isVisible());
    EXPECT_FALSE(egg->getEffect()->isVisible());
    EXPECT_TRUE(smashEnabled(egg));
}

TEST_F(MagicalEggWindowTest, FewerThanSixFeaturedPrizesLeaveEmptyCellsAndTheFlagShowsTheBadge) {
    MagicalEggWindow* egg = openEgg(0, 3600);
    const auto items = engine::testing::findAll<ui::magicalegg::Item>(egg->getFeaturedBox());
    ASSERT_EQ(items.size(), MagicalEggWindow::kFeatured);
    ASSERT_NE(items[0]->getBadge(), nullptr);
    EXPECT_TRUE(items[0]->getBadge()->isVisible());
    ASSERT_NE(items[1]->getBadge(), nullptr);
    EXPECT_FALSE(items[1]->getBadge()->isVisible());
    for (std::size_t i = 2; i < items.size(); ++i) EXPECT_EQ(items[i]->getBadge(), nullptr) << i;
}

TEST_F(MagicalEggWindowTest, TheToastIsCutOnACharacterBoundary) {
    openEgg(0, 3600);
    const entities::ItemTpl* tpl = entities::TemplateLoader::getInstance()->findItemTpl(2001);
    ASSERT_NE(tpl, nullptr);
    entities::ItemTpl wide = *tpl;
    wide.name = std::string(200, 'a') + "\xE6\x98\x9F\xE6\x98\x9F";
    dal::gMagicalEgg->lastPrizes.assign(8, entities::MagicalEggPrize{&wide, 1, false});
    const std::string words = MagicalEggWindow::rewardText();
    EXPECT_LE(words.size(), MagicalEggWindow::kToastBytes);
    EXPECT_GT(words.size(), MagicalEggWindow::kToastBytes - 4);
    EXPECT_EQ(engine::utf8::decode(words).find(U'\uFFFD'), std::u32string::npos) << "no split character";
    dal::gMagicalEgg->lastPrizes.clear();
}

}  // namespace
