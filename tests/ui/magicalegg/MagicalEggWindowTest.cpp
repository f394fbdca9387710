/*
 * Checks the egg window against a game server that holds the account: the number plates, the smash
 * buttons, the countdown and the featured prizes. A smash goes out at once if the bag holds enough
 * hammers, otherwise a tip box first asks to pay diamonds for the missing ones. The server's reply
 * updates the bag, the wallet and the last prizes, after which the window plays the egg, shows the
 * toast and enables the buttons again. The tests therefore wait in that order before they look at
 * the result.
 */
#include "ui/magicalegg/MagicalEggWindow.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dal/Character.h"
#include "dal/MagicalEgg.h"
#include "engine/CharMapLabel.h"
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
    // The second number of an egg entry is the flag that shows its badge. The sent requests and
    // toasts are read and dropped at the end, so that a test sees just what its own actions cause.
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
    // The hammers in the bag and the diamonds, on the game server and as it sent them.
    void hold(unsigned hammers, unsigned diamonds) {
        const std::string stack = R"([{"tplid": 2010200, "grid": 20, "uid": 5, "count": )" + std::to_string(hammers) + "}]";
        const std::string bag = hammers ? stack : "[]";
        server.command(R"({"cmd": "account", "result": 0, "character": {"diamonds": )" + std::to_string(diamonds) +
                       R"(}, "start": {"bag": )" + bag + "}}");
        // Without hammers the message names grid 20 as cleared, which removes a stack that an
        // earlier call may have put there.
        deliver(hammers ? R"({"message": "bag_update", "items": )" + bag + "}"
                        : std::string(R"({"message": "bag_update", "clears": [20]})"));
        deliver(R"({"message": "wallet", "diamonds": )" + std::to_string(diamonds) + "}");
    }
    // Without an open tip box this is false, so it can be used before it is known whether a
    // question was asked.
    static bool asked(const std::string& words) {
        return tipBox() && engine::testing::findLabel(tipBox(), words) != nullptr;
    }
    // True if all three buttons are enabled, and false as soon as one of them is not.
    static bool smashEnabled(MagicalEggWindow* egg) {
        return egg->getSmashButton(0)->isEnabled() && egg->getSmashButton(1)->isEnabled() &&
               egg->getSmashButton(2)->isEnabled();
    }
};

TEST_F(MagicalEggWindowTest, PlatesShowDigitsAndTheDiamondAndTheBarAndRightPanelAreFramed) {
    MagicalEggWindow* egg = openEgg(0, 3600);
    const std::vector<engine::Sprite*> plates = engine::testing::findSprites(egg, "ui/magicalegg/btn_enable_bg.png");
    ASSERT_EQ(plates.size(), 3u);
    const char* const eggs[] = {"1", "10", "50"};
    // The price is 20 diamonds an egg, so 10 eggs cost 200 and 50 cost 1000.
    const char* const prices[] = {"20", "200", "1000"};
    for (std::size_t i = 0; i < plates.size(); ++i) {
        SCOPED_TRACE(eggs[i]);
        const std::vector<engine::CharMapLabel*> digits = engine::testing::findAll<engine::CharMapLabel>(plates[i]);
        ASSERT_EQ(digits.size(), 2u);
        EXPECT_EQ(digits[0]->getText(), eggs[i]);
        EXPECT_EQ(digits[0]->getCharMapFile(), "ui/chars/magicalegg_big_number.png");
        EXPECT_EQ(digits[0]->getItemWidth(), 17);
        EXPECT_EQ(digits[1]->getText(), prices[i]);
        EXPECT_EQ(digits[1]->getCharMapFile(), "ui/chars/magicalegg_little_number.png");
        EXPECT_EQ(std::pair(digits[1]->getItemWidth(), digits[1]->getItemHeight()), std::pair(15, 17));
        EXPECT_EQ(digits[1]->getStartChar(), '0');
        engine::Sprite* diamond = engine::testing::findSprite(plates[i], "ui/common/icon_diamond_n.png");
        ASSERT_NE(diamond, nullptr);
        EXPECT_EQ(diamond->getScale(), 0.8f);
        EXPECT_GE(diamond->getBoundingBox().minX(), digits[1]->getBoundingBox().maxX()) << "beside the price";
        EXPECT_TRUE(engine::testing::findAll<engine::Label>(plates[i]).empty()) << "no font text left";
    }
    // One corner image serves all four corners by being mirrored, so each pair of signs must occur
    // once. Sorting makes the check independent of the order in which the sprites are found.
    std::vector<std::pair<float, float>> mirrors;
    for (engine::Sprite* corner : engine::testing::findSprites(egg, "ui/magicalegg/bar_right.png"))
        mirrors.emplace_back(corner->getScaleX(), corner->getScaleY());
    std::sort(mirrors.begin(), mirrors.end());
    EXPECT_EQ(mirrors, (std::vector<std::pair<float, float>>{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}));
    EXPECT_EQ(engine::testing::findSprites(egg, "ui/magicalegg/line_bg.png").size(), 1u);
}

TEST_F(MagicalEggWindowTest, WithoutHammersEachButtonAsksAndAConfirmSendsItsCount) {
    // A body is the number of eggs as one byte in hex: 1, 10 and 50 are 01, 0A and 32. Button i is
    // compared with entry i + 1.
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

TEST_F(MagicalEggWindowTest, EachButtonSendsAtOnceWithEnoughHammersElseAsksTheDiamondsOfTheMissing) {
    // Two texts are in use: this one when the bag holds no hammer, and the next when it holds some
    // but too few. Both take the diamonds first, then the missing hammers.
    const auto question = [](unsigned diamonds, unsigned eggs) {
        return GameUtils::formatLocalized("magicalegg.no.hammer", "uu", diamonds, eggs);
    };
    const auto shortOf = [](unsigned diamonds, unsigned eggs) {
        return GameUtils::formatLocalized("magicalegg.no.hammer2", "uu", diamonds, eggs);
    };
    const struct {
        unsigned hammers;
        std::size_t button;
        std::string sent;  // empty: asks
        // The diamonds are 20 for each missing hammer: with 3 hammers, 10 eggs lack 7 and ask for
        // 140, and 50 eggs lack 47 and ask for 940. With exactly 10 hammers, 10 eggs are sent
        // without a question.
        std::string asks;
    } cases[] = {
        {0, 0, "", question(20, 1)},    {0, 1, "", question(200, 10)},  {0, 2, "", question(1000, 50)},
        {3, 0, "01", ""},               {3, 1, "", shortOf(140, 7)},    {3, 2, "", shortOf(940, 47)},
        {10, 0, "01", ""},              {10, 1, "0A", ""},              {10, 2, "", shortOf(800, 40)},
    };
    EXPECT_EQ(question(20, 1), "You have no hammer. Spend 20 diamonds on 1 hammers?") << "the text takes unsigned";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hammers) + " hammers, button " + std::to_string(c.button));
        // The wallet is empty in these cases, and still the question comes: the window asks
        // without first checking that the diamonds suffice.
        hold(c.hammers, 0);
        MagicalEggWindow* egg = openEgg(0, 3600);
        EXPECT_EQ(egg->getHammerCount()->getText(), std::to_string(c.hammers));
        egg->getSmashButton(c.button)->activate(nullptr);
        if (c.sent.empty()) {
            EXPECT_TRUE(asked(c.asks));
            EXPECT_TRUE(sentBodies().empty());
            // Refusing closes the question without a request, so the next case starts with no tip
            // box open.
            answerTipBox(false);
        } else {
            EXPECT_EQ(tipBox(), nullptr);
            EXPECT_EQ(sentBodies(), std::vector<std::string>{c.sent});
        }
        egg->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(MagicalEggWindowTest, TheServerTakesTheHammersChargesTheMissingAndAnswersFromThePool) {
    hold(3, 1000);
    // The sample reply brings a pool of 20 entries, enough for the ten eggs and the single one
    // after them to draw different places.
    deliver(R"({"message": "egg_sample"})");
    MagicalEggWindow* egg = MagicalEggWindow::open();
    engine::testing::TestClock::runFrames(1);
    egg->getSmashButton(1)->activate(nullptr);
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0A"});
    EXPECT_EQ(egg->getHammerCount()->getText(), "0") << "the bag's update comes before the result";
    // Ten eggs less 3 hammers leave 7 to buy, 7 * 20 = 140, and 1000 - 140 = 860.
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, 860u) << "seven hammers bought";
    // This is a reference, not a copy, so after the second smash below the same name shows the new
    // single prize.
    const auto& prizes = dal::gMagicalEgg->lastPrizes;
    ASSERT_EQ(prizes.size(), 10u);
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        ASSERT_NE(prizes[i].tpl, nullptr) << i;
        EXPECT_EQ(prizes[i].tpl->tplid, dal::gMagicalEgg->pool[i].tpl->tplid) << "drawn from the pool in turn";
    }
    // The first wait passes the toast at 0.5 seconds and the second the rest of the effect. The
    // buttons are enabled again after that, so the next smash has to come later.
    wait(0.6f);
    engine::testing::TestClock::runFrames(1);
    wait(1.6f);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(egg->getCountLine()->getText(), GameUtils::formatLocalized("magicalegg.get.egg.count", "u", 10u));
    EXPECT_TRUE(smashEnabled(egg));
    // No hammer is left, so even one egg asks first and costs 20, which takes the wallet from 860
    // to 840.
    egg->getSmashButton(0)->activate(nullptr);
    answerTipBox(true);
    sentBodies();
    ASSERT_EQ(prizes.size(), 1u);
    // The first ten eggs took the entries 0 to 9, so the next prize is entry 10.
    EXPECT_EQ(prizes[0].tpl->tplid, dal::gMagicalEgg->pool[10].tpl->tplid) << "the next break goes on in the pool";
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, 840u);
}

TEST_F(MagicalEggWindowTest, ShortOfDiamondsTheServerRefusesAndTakesNothing) {
    // Three hammers leave 7 to buy for 140 diamonds, more than the 100 held. The question can
    // still be confirmed, and the refusal comes from the server.
    hold(3, 100);
    MagicalEggWindow* egg = openEgg(0, 3600);
    egg->getSmashButton(1)->activate(nullptr);
    answerTipBox(true);
    // Called for its effect, the arrival of the server's answer; the bodies are not checked here.
    sentBodies();
    EXPECT_EQ(toasts(), std::vector<std::string>{GameUtils::getLocalizedString("diamond_not_enough")});
    EXPECT_TRUE(smashEnabled(egg));
    EXPECT_EQ(egg->getHammerCount()->getText(), "3");
    // One egg needs one of the 3 hammers, so it goes out without a question and costs no diamonds.
    egg->getSmashButton(0)->activate(nullptr);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"01"});
    EXPECT_EQ(egg->getHammerCount()->getText(), "2") << "the refused break kept the hammers on the server";
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, 100u);
}

TEST_F(MagicalEggWindowTest, TheSampleShowsFourFeaturedPrizesThreeLuckyPlayersAndThreeDaysLeft) {
    deliver(R"({"message": "egg_sample"})");
    MagicalEggWindow* egg = MagicalEggWindow::open();
    engine::testing::TestClock::runFrames(1);
    const auto items = engine::testing::findAll<ui::magicalegg::Item>(egg->getFeaturedBox());
    ASSERT_EQ(items.size(), MagicalEggWindow::kFeatured);
    std::vector<bool> badges;
    // A cell without a prize has no badge at all, so the pointer is tested before its visibility.
    for (ui::magicalegg::Item* item : items) badges.push_back(item->getBadge() && item->getBadge()->isVisible());
    // The first two prizes carry the flag, the third and fourth do not, and the last two cells are
    // empty. An empty cell and an unflagged prize both read false here, which is why the pointers
    // are checked next.
    EXPECT_EQ(badges, (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_NE(items[3]->getBadge(), nullptr) << "the fourth is a prize without the flag";
    EXPECT_EQ(items[4]->getBadge(), nullptr);
    EXPECT_EQ(dal::gMagicalEgg->pool.size(), 20u);
    EXPECT_EQ(dal::gMagicalEgg->lucky.size(), 3u);
    EXPECT_EQ(egg->getCountdown()->getText(), shared::MachTimer::formatDay(3 * 86400));
}

// A smash click disables the buttons before the question is answered, so a refusal has to enable
// them again, or the window could not be used any more.
TEST_F(MagicalEggWindowTest, ACancelledQuestionEnablesTheButtons) {
    MagicalEggWindow* egg = openEgg(0, 3600);
    click(egg->getSmashButton(1));
    answerTipBox(false);
    EXPECT_TRUE(sentBodies().empty());
    EXPECT_TRUE(smashEnabled(egg));
}

TEST_F(MagicalEggWindowTest, BeforeTheOpeningEveryButtonSaysEnded) {
    // With both times given, the countdown runs to the opening first: it shows 120 seconds and not
    // 3600.
    MagicalEggWindow* egg = openEgg(120, 3600);
    EXPECT_EQ(egg->getCaption()->getText(), GameUtils::getLocalizedString("magicalegg.active.opentime"));
    EXPECT_EQ(egg->getCountdown()->getText(), shared::MachTimer::formatDay(120));
    for (std::size_t i = 0; i < 3; ++i) click(egg->getSmashButton(i));
    // Three toasts for three clicks show that a refused click leaves the other buttons working.
    EXPECT_EQ(toasts(), std::vector<std::string>(3, GameUtils::getLocalizedString("magicalegg.active.end")));
    EXPECT_TRUE(sentBodies().empty());
    EXPECT_TRUE(smashEnabled(egg));
}

TEST_F(MagicalEggWindowTest, AnOpeningPassedMidCountdownRunsOnToTheEndAndTheButtonsWork) {
    MagicalEggWindow* egg = openEgg(2, 3600);
    // Passes the opening at 2 seconds with no new message from the server, so the window has to
    // switch to the end time by itself.
    wait(3);
    engine::testing::TestClock::runFrames(2);
    EXPECT_EQ(egg->getCaption()->getText(), GameUtils::getLocalizedString("magicalegg.active.enttime"));
    EXPECT_TRUE(egg->getCountdown()->isVisible());
    EXPECT_NE(egg->getCountdown()->getText(), "00:00:00");
    click(egg->getSmashButton(0));
    EXPECT_TRUE(toasts().empty()) << "the reached opening time no longer reads as ended";
    // The fixture's bag holds no hammer, so a working button leads to the question.
    EXPECT_NE(tipBox(), nullptr);
}

TEST_F(MagicalEggWindowTest, WithoutTimesTheCountdownIsHiddenAndReadsEnded) {
    // An end time of 0 counts as over: the label is hidden but still carries the zero text.
    MagicalEggWindow* egg = openEgg(0, 0);
    EXPECT_EQ(egg->getCaption()->getText(), GameUtils::getLocalizedString("magicalegg.active.end"));
    EXPECT_FALSE(egg->getCountdown()->isVisible());
    EXPECT_EQ(egg->getCountdown()->getText(), "00:00:00");
}

// Mend: an info reply after the end left the countdown stopped on "ended".
TEST_F(MagicalEggWindowTest, AnInfoReplyRestartsTheCountdown) {
    MagicalEggWindow* egg = openEgg(0, 0);
    // The window stays open while this arrives, so the reply itself must set the caption, show the
    // label and start the ticking again.
    deliver(R"({"message": "egg_info", "eggs": [[2001, 1]], "open_in": 0, "end_in": 3600})");
    EXPECT_EQ(egg->getCaption()->getText(), GameUtils::getLocalizedString("magicalegg.active.enttime"));
    EXPECT_TRUE(egg->getCountdown()->isVisible());
    EXPECT_EQ(egg->getCountdown()->getText(), shared::MachTimer::formatDay(3600));
    wait(2);
    EXPECT_NE(egg->getCountdown()->getText(), shared::MachTimer::formatDay(3600)) << "and it ticks";
}

TEST_F(MagicalEggWindowTest, ARefusedSmashToastsAndEnablesTheButtons) {
    MagicalEggWindow* egg = openEgg(0, 3600);
    // Replaces the server's answer to the smash with a fixed refusal, so the outcome does not
    // depend on what the account holds.
    server.command(R"({"cmd": "on", "opcode": 2902, "packets": [{"message": "egg_prize_result", "result": 1}]})");
    click(egg->getSmashButton(0));
    answerTipBox(true);
    sentBodies();
    EXPECT_EQ(toasts(), std::vector<std::string>{GameUtils::getLocalizedString("diamond_not_enough")});
    EXPECT_TRUE(smashEnabled(egg));
}

TEST_F(MagicalEggWindowTest, ASuccessPlaysTheEggThenToastsThenShowsTheEgg) {
    // Exactly the price of one egg, so the server accepts the smash with nothing to spare.
    hold(0, 20);
    MagicalEggWindow* egg = openEgg(0, 3600);
    click(egg->getSmashButton(0));
    answerTipBox(true);
    sentBodies();  // the game server answers the smash with its prizes
    EXPECT_FALSE(egg->getEgg()->isVisible());
    EXPECT_TRUE(toasts().empty());
    // The egg is hidden as soon as the answer comes. At 0.6 seconds the toast is out but the
    // effect still runs, so the buttons stay off; at 2.2 seconds the egg is back.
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
    // The default eggs are two prizes, the first flagged and the second not, which leaves the
    // cells 2 to 5 empty.
    MagicalEggWindow* egg = openEgg(0, 3600);
    const auto items = engine::testing::findAll<ui::magicalegg::Item>(egg->getFeaturedBox());
    ASSERT_EQ(items.size(), MagicalEggWindow::kFeatured);
    ASSERT_NE(items[0]->getBadge(), nullptr);
    EXPECT_TRUE(items[0]->getBadge()->isVisible());
    // An unflagged prize does have a badge, just hidden, while an empty cell has none.
    ASSERT_NE(items[1]->getBadge(), nullptr);
    EXPECT_FALSE(items[1]->getBadge()->isVisible());
    for (std::size_t i = 2; i < items.size(); ++i) EXPECT_EQ(items[i]->getBadge(), nullptr) << i;
}

TEST_F(MagicalEggWindowTest, TheToastIsCutOnACharacterBoundary) {
    openEgg(0, 3600);
    const entities::ItemTpl* tpl = entities::TemplateLoader::getInstance()->findItemTpl(2001);
    ASSERT_NE(tpl, nullptr);
    entities::ItemTpl wide = *tpl;
    // The name ends in two characters of three bytes each in UTF-8, so a cut at a fixed byte could
    // fall inside one. Eight such prizes give far more text than the toast takes.
    wide.name = std::string(200, 'a') + "\xE6\x98\x9F\xE6\x98\x9F";
    dal::gMagicalEgg->lastPrizes.assign(8, entities::MagicalEggPrize{&wide, 1, false});
    const std::string words = MagicalEggWindow::rewardText();
    EXPECT_LE(words.size(), MagicalEggWindow::kToastBytes);
    // Stepping back to a character boundary gives up at most three bytes, so a much shorter text
    // would mean that too much was cut.
    EXPECT_GT(words.size(), MagicalEggWindow::kToastBytes - 4);
    // A character cut in half would decode to the replacement character U+FFFD.
    EXPECT_EQ(engine::utf8::decode(words).find(U'\uFFFD'), std::u32string::npos) << "no split character";
    // The prizes point at `wide`, a local of this test, so the list is emptied before that goes
    // out of scope.
    dal::gMagicalEgg->lastPrizes.clear();
}

}  // namespace
