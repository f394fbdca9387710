/*
 * Follows the horoscope guide from the menu button through divination, pick-up and the star bag to
 * a star worn by dragging. The guide moves on by events it watches: windows opening, updates of
 * the star list and updates of the bag. Steps that follow a window opening run only after the step
 * delay, so the tests move the clock past it before they look. Server messages are delivered by
 * hand where a test needs an exact state, and requests are recognised by their opcode. The last
 * test raises the guide through its card and message entry and checks that a restart does not
 * repeat it.
 */
#include "ui/weaknovice/NoviceHoroscope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Horoscope.h"
#include "dal/Novice.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "scene/MainMenuContainer.h"
#include "scene/Monitor.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/horoscope/StarFortuneItem.h"
#include "ui/horoscope/StarFortuneLayer.h"
#include "ui/horoscope/StarFortuneWindow.h"
#include "ui/weaknovice/FunctionOpen.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/NoviceDrag.h"
#include "ui/weaknovice/WeakNoviceMessage.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;
using ui::horoscope::HoroscopeWindow;
using ui::horoscope::StarFortuneWindow;
using ui::weaknovice::NoviceHoroscope;

struct Ends {
    int count = 0;
    void on() { ++count; }
};

template <class T>
T* findIn(engine::Node* root) {
    return engine::testing::findByType<T>(root);
}

class NoviceHoroscopeTest : public support::CitySceneTest {
protected:
    NoviceHoroscopeTest() : CitySceneTest({"--guide-account"}) {}

    // The 4000 gold is just enough for the first divination source; with 3999 the guide would end
    // at that step.
    std::string character() const override {
        return R"({"uid": 4018, "nickname": "Demo", "level": 31, "gold": 4000, "soul": 40, "crystal": 0,
                   "diamonds": 12})";
    }
    std::string startState() const override {
        return R"({"step": 22, "buildings": [{"type": 0, "level": 2}, {"type": 1, "level": 1}, {"type": 2, "level": 3},
                   {"type": 3, "level": 1}]})";
    }
    NoviceHoroscope* showGuide() {
        // Cleared on each call, so a test can show the guide several times even though an earlier
        // showing recorded it.
        dal::gNovice->flags.reset(dal::WEAK_NOVICE_HOROSCOPE_OPEN);
        NoviceHoroscope* guide = NoviceHoroscope::create();
        hold = shared::Retainer(guide);
        guide->finishEvent.attach(shared::bind(&Ends::on, &ends));
        guide->show(city->getMenuLayer());
        return guide;
    }
    static HoroscopeWindow* horoscopeWindow() {
        // Null when the window is not open, which some callers use to decide whether there is
        // anything to close.
        return dynamic_cast<HoroscopeWindow*>(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_HOROSCOPE));
    }
    static StarFortuneWindow* starFortuneWindow() {
        return dynamic_cast<StarFortuneWindow*>(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_STAR_FORTUNE));
    }
    // Whether the guide's hole lies on the node: a tap at its centre reaches it. The tap is made.
    bool tapThrough(engine::Node* node, NoviceHoroscope* guide) { return tapThrough(centreOf(node), guide); }
    bool tapThrough(const engine::Point& at, NoviceHoroscope* guide) {
        for (const auto& offer : TouchInput::tap(at).offers)
            if ((offer.handler == guide || offer.handler == guide->getMask()) && offer.claimed) return false;
        return true;
    }
    static engine::Point centreOf(const engine::Node* node) {
        // Half the content size is added without scaling. A node of 80 by 40 with its origin at
        // (100, 200) gives (140, 220).
        return engine::testing::worldOrigin(node) +
               engine::Point(node->getContentSize().width / 2, node->getContentSize().height / 2);
    }
    static std::vector<std::string> withOpcode(const std::vector<std::string>& requests, const std::string& opcode) {
        std::vector<std::string> found;
        // The trailing space makes the whole number match, not just its beginning.
        for (const std::string& request : requests)
            if (request.find("opcode=" + opcode + " ") != std::string::npos) found.push_back(request);
        return found;
    }
    // The star bag opened over a bag holding a star at place 10, the drag shown.
    NoviceHoroscope* reachWearingStep() {
        // The star has to be in the bag before its window opens, because the guide ends at once
        // when it finds nothing to wear.
        deliver(R"({"message": "horoscope_bag", "stones": [{"position": 10, "tplid": 101}]})");
        NoviceHoroscope* guide = showGuide();
        StarFortuneWindow::open();
        TestClock::advance(NoviceHoroscope::StepDelay + 0.01f);
        return guide;
    }
    void restart() {
        // The city and the held guide go first, while the services they use still exist. The new
        // city is built after the login, so it starts from what the server stored. It is added
        // with the menu container's tag so it can be found as the old one was.
        city->removeFromParent();
        city = nullptr;
        hold = shared::Retainer();
        ServiceFixture::TearDown();
        logIn();
        city = scene::MainScene::create();
        scene->addChild(city, 0, scene::MainMenuContainer::kTag);
    }

    shared::Retainer hold;
    Ends ends;
};

TEST_F(NoviceHoroscopeTest, WalkedFromTheMenuToAWornStarByTaps) {
    NoviceHoroscope* guide = showGuide();
    engine::Node* menuButton = city->getMenuLayer()->getItem(scene::main::MainMenuLayer::ITEM_HOROSCOPE);
    ASSERT_NE(guide->getMask(), nullptr);
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), engine::testing::worldOrigin(menuButton));
    EXPECT_EQ(guide->getArrow()->getRotation(), 90);

    // The tap opens the horoscope window, but the guide points into it only after the delay below.
    ASSERT_TRUE(tapThrough(menuButton, guide));
    HoroscopeWindow* window = horoscopeWindow();
    ASSERT_NE(window, nullptr);
    TestClock::advance(NoviceHoroscope::StepDelay + 0.01f);
    EXPECT_EQ(guide->getParent(), engine::Director::getInstance()->getRunningScene()) << "lifted above the window";
    ui::Button* source = window->getSourceButton(0);
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), engine::testing::worldOrigin(source));

    ASSERT_TRUE(tapThrough(source, guide));
    // Settling also brings in the server's answer, and the new star in the list is what turns the
    // guide to the pick-up button.
    EXPECT_EQ(withOpcode(settle(), "1503").size(), 1u);
    ASSERT_TRUE(guide->isPickPointed());
    EXPECT_EQ(ends.count, 0);
    // The pick-up button draws centred on its origin, and so does its hole.
    ASSERT_TRUE(tapThrough(engine::testing::worldOrigin(window->getPickupBtn()), guide));
    EXPECT_EQ(withOpcode(settle(), "1512").size(), 1u);
    ASSERT_TRUE(guide->isStarBagPointed());
    // The picked star has left the list, and the update that emptied it points the guide at the
    // star bag button.
    EXPECT_TRUE(dal::gHoroscope->pool.empty());

    // Pressing this button replaces the horoscope window with the star window. The guide must not
    // take that closing for the player leaving.
    ASSERT_TRUE(tapThrough(window->getButtonByTag(HoroscopeWindow::kStarBagTag), guide));
    EXPECT_EQ(horoscopeWindow(), nullptr) << "its closing is ignored";
    ASSERT_NE(starFortuneWindow(), nullptr);
    TestClock::advance(NoviceHoroscope::StepDelay + 0.01f);
    ASSERT_NE(guide->getDrag(), nullptr);
    EXPECT_TRUE(guide->getDrag()->isPlaying());
    ui::horoscope::StarFortuneLayer* layer = starFortuneWindow()->getLayer();
    // From bag place 10 to place 0, one of the places where a star is worn.
    TouchInput::drag(centreOf(layer->getItemByIndex(10)), centreOf(layer->getItemByIndex(0)), 4);
    EXPECT_EQ(withOpcode(settle(), "1509").size(), 1u);
    EXPECT_TRUE(dal::gHoroscope->bag.count(0));
    // With the star worn, the guide drops its hand and mask and only waits for one more touch
    // anywhere before it ends.
    EXPECT_TRUE(guide->isFinishOnTouch());
    EXPECT_EQ(guide->getDrag(), nullptr);
    EXPECT_EQ(guide->getMask(), nullptr);
    EXPECT_EQ(ends.count, 0);

    TouchInput::tap(engine::Point(480, 320));
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(withOpcode(settle(), "1203").size(), 1u) << "again at its end";
}

TEST_F(NoviceHoroscopeTest, DivinationNeedsTheFirstSourcesGold) {
    struct Case {
        int gold;
        bool pointed;
    };
    // The two amounts lie on either side of the price: 3999 ends the guide and 4000 lets it point
    // at the source.
    for (const Case c : {Case{3999, false}, Case{4000, true}}) {
        deliver(R"({"message": "wallet", "gold": )" + std::to_string(c.gold) + "}");
        ends.count = 0;
        NoviceHoroscope* guide = showGuide();
        HoroscopeWindow::open();
        // Opening the window decides nothing yet; the gold is checked in the delayed step.
        EXPECT_EQ(ends.count, 0) << c.gold;
        TestClock::advance(NoviceHoroscope::StepDelay + 0.01f);
        EXPECT_EQ(ends.count, c.pointed ? 0 : 1) << c.gold;
        if (c.pointed) {
            ASSERT_NE(guide->getMask(), nullptr);
            EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(),
                      engine::testing::worldOrigin(horoscopeWindow()->getSourceButton(0)));
            // With enough gold the guide is still running and has to be ended by hand before the
            // next round; with too little it has already ended itself.
            guide->finish();
        }
        if (HoroscopeWindow* window = horoscopeWindow()) window->closeWindow(false);
        TestClock::runFrames(2);
    }
}

TEST_F(NoviceHoroscopeTest, ListUpdatesAfterThePickUpPointTheStarBagOnce) {
    NoviceHoroscope* guide = showGuide();
    HoroscopeWindow::open();
    TestClock::advance(NoviceHoroscope::StepDelay + 0.01f);
    // Pressed directly instead of by a tap, since the mask and its hole are not the subject here.
    horoscopeWindow()->getSourceButton(0)->activate(nullptr);
    settle();
    ASSERT_TRUE(guide->isPickPointed());
    // An empty list stands for the star having been picked up.
    deliver(R"({"message": "horoscope_pool", "stones": []})");
    ASSERT_TRUE(guide->isStarBagPointed());
    // The pointer is kept because a repeated step would build another mask, and comparing
    // addresses reveals that.
    ui::weaknovice::HighlightMask* starBagMask = guide->getMask();
    // A star appearing again would suit the pick-up step, but the guide has already gone past it.
    deliver(R"({"message": "horoscope_pool", "stones": [{"key": 4, "tplid": 2}]})");
    EXPECT_EQ(guide->getMask(), starBagMask) << "later updates change nothing";
    EXPECT_EQ(ends.count, 0);
}

TEST_F(NoviceHoroscopeTest, ADivinationWithNothingToPickUpEndsIt) {
    showGuide();
    HoroscopeWindow::open();
    TestClock::advance(NoviceHoroscope::StepDelay + 0.01f);
    // The list holds a star, yet none that can be picked up, so the guide has no next step and
    // ends.
    deliver(R"({"message": "horoscope_pool", "stones": [{"key": 1, "tplid": 1}]})");
    EXPECT_EQ(ends.count, 1) << "a first-quality star is sold, not picked up";
}

TEST_F(NoviceHoroscopeTest, TheListIsWatchedOnceHoweverOftenTheWindowOpens) {
    NoviceHoroscope* guide = showGuide();
    // Two openings, with only the first one closed again, so the guide meets the window twice and
    // the second window stays for the divination.
    for (int opening = 0; opening < 2; ++opening) {
        HoroscopeWindow::open();
        TestClock::advance(NoviceHoroscope::StepDelay + 0.01f);
        if (opening == 0) {
            horoscopeWindow()->closeWindow(false);
            TestClock::runFrames(2);
        }
    }
    horoscopeWindow()->getSourceButton(0)->activate(nullptr);
    settle();
    EXPECT_TRUE(guide->isPickPointed());
    // If the second opening had added another listener, the single update would have run two steps
    // and the star bag would already be pointed at.
    EXPECT_FALSE(guide->isStarBagPointed()) << "one list update, one step";
    EXPECT_EQ(ends.count, 0);
}

TEST_F(NoviceHoroscopeTest, WhileWearingADropOnABagPlaceIsRefused) {
    NoviceHoroscope* guide = reachWearingStep();
    ASSERT_NE(guide->getDrag(), nullptr);
    ui::horoscope::StarFortuneLayer* layer = starFortuneWindow()->getLayer();
    // Place 11 belongs to the bag, so this move would only rearrange the star and not wear it.
    TouchInput::drag(centreOf(layer->getItemByIndex(10)), centreOf(layer->getItemByIndex(11)), 4);
    // Refused on the client: no move request leaves, and the star is put back at its place.
    EXPECT_TRUE(withOpcode(settle(), "1509").empty());
    EXPECT_EQ(layer->getItemByIndex(10)->getPosition(), engine::Point(30, 143)) << "back at its place";
    EXPECT_FALSE(guide->isFinishOnTouch());

    guide->finish();
    // The same drag once more, now with the guide gone, shows that the refusal came from the guide
    // and not from the bag.
    TouchInput::drag(centreOf(layer->getItemByIndex(10)), centreOf(layer->getItemByIndex(11)), 4);
    EXPECT_EQ(withOpcode(settle(), "1509").size(), 1u) << "the guide's end frees the bag";
}

TEST_F(NoviceHoroscopeTest, OnlyAStarWornAtThePlacesAroundThePortraitEndsTheWearing) {
    struct Case {
        int position;
        bool advances;
    };
    // The worn places reach up to 7, and the pairs test both sides of that limit: 8 and 9 leave
    // the drag showing, while 7 and 0 advance. Each round starts with a new guide and a star at
    // place 10.
    for (const Case c : {Case{8, false}, Case{9, false}, Case{7, true}, Case{0, true}}) {
        NoviceHoroscope* guide = reachWearingStep();
        ASSERT_NE(guide->getDrag(), nullptr) << c.position;
        // One message adds the star at its new place and removes it from place 10, as a finished
        // move would.
        deliver(R"({"message": "horoscope_bag", "stones": [{"position": )" + std::to_string(c.position) +
                R"(, "tplid": 2}], "removed": [10]})");
        EXPECT_EQ(guide->isFinishOnTouch(), c.advances) << c.position;
        EXPECT_EQ(guide->getDrag() != nullptr, !c.advances) << c.position;
        // Needed in all four rounds, because even an advanced guide is still waiting for its
        // closing touch.
        guide->finish();
        // Takes the star away again, so the next round's bag holds only the star at place 10.
        deliver(R"({"message": "horoscope_bag", "removed": [)" + std::to_string(c.position) + "]}");
        if (StarFortuneWindow* window = starFortuneWindow()) window->closeWindow(false);
        TestClock::runFrames(2);
    }
}

TEST_F(NoviceHoroscopeTest, AnEmptyStarBagOrAnotherWindowEndsIt) {
    NoviceHoroscope* guide = showGuide();
    StarFortuneWindow::open();
    TestClock::advance(NoviceHoroscope::StepDelay + 0.01f);
    // The bag was empty when the delayed step looked, so the guide ended without showing the hand.
    EXPECT_EQ(ends.count, 1) << "no star to wear";
    EXPECT_EQ(guide->getParent(), nullptr);
    starFortuneWindow()->closeWindow(false);
    TestClock::runFrames(2);

    // The first guide's end has been counted, so the count starts again for the second guide.
    ends.count = 0;
    showGuide();
    TestClock::runFrames(2);
    EXPECT_EQ(ends.count, 0) << "closings are ignored";
    ui::horoscope::HoroscopeWindow::open();
    // Closed with no clock step after opening, before the delayed step could point at a source.
    // The guide stays and waits for another opening.
    horoscopeWindow()->closeWindow(false);
    TestClock::runFrames(2);
    EXPECT_EQ(ends.count, 0);
}

TEST_F(NoviceHoroscopeTest, RaisedThroughTheCardStoredAndNotShownAfterARestart) {
    // Empties the queue of earlier requests, so the flag request counted later can only come from
    // the guide.
    settle();
    auto* entry = ui::weaknovice::WeakNoviceMessage::create(dal::WEAK_NOVICE_HOROSCOPE_OPEN);
    shared::Retainer held(entry);
    // Running the entry shows the card first; the guide follows once the card has been touched.
    entry->onExecute();
    auto* card = findIn<ui::weaknovice::FunctionOpen>(city->getMenuLayer());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getKind(), ui::weaknovice::FUNCTION_OPEN_HOROSCOPE);
    // Runs one frame past the one in which the card is built, so the tap meets a finished card.
    TestClock::runFrames(ui::weaknovice::FunctionOpen::BuildFrame + 1);
    TouchInput::tap(engine::Point(480, 320));
    // The guide does not appear in the same frame as the tap, so the test waits for it, up to a
    // limit.
    ASSERT_TRUE(TestClock::runUntil(
        [] { return findIn<NoviceHoroscope>(engine::Director::getInstance()->getRunningScene()) != nullptr; }, 200));
    const std::vector<std::string> flags = withOpcode(settle(), "1203");
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_NE(flags[0].find("body=1200"), std::string::npos) << flags[0];
    EXPECT_FALSE(entry->isDone()) << "the entry waits for the guide";
    // The guide's end is what marks the entry as done, which lets the entry leave the queue.
    findIn<NoviceHoroscope>(engine::Director::getInstance()->getRunningScene())->finish();
    EXPECT_TRUE(entry->isDone());

    restart();
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_HOROSCOPE_OPEN)) << "stored by the server";
    auto* again = ui::weaknovice::WeakNoviceMessage::create(dal::WEAK_NOVICE_HOROSCOPE_OPEN);
    shared::Retainer heldAgain(again);
    again->onExecute();
    // With the flag stored, the entry finishes as soon as it runs, so it cannot hold up entries
    // behind it.
    EXPECT_TRUE(again->isDone());
    EXPECT_EQ(findIn<ui::weaknovice::FunctionOpen>(city->getMenuLayer()), nullptr);
    EXPECT_EQ(findIn<NoviceHoroscope>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_TRUE(settle().empty()) << "nothing sent";
}

}  // namespace
