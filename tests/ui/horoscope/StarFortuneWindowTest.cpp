/*
 * Tests the star bag window through its layer, with real touches at the places' world positions.
 * Places from 0 are worn and those from 10 are the bag, so one request, a move between two place
 * numbers, covers putting on, taking off and rearranging. Each test delivers the stars, opens the
 * window, taps or drags, and compares the complete request text along with toasts, boxes and
 * bubbles. Rows that share a test have to close the windows and remove the stars, because the
 * stars outlive the window.
 */
#include "ui/horoscope/StarFortuneWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "scene/Monitor.h"
#include "support/GrowthWindowFixture.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipInfo.h"
#include "ui/horoscope/StarFortuneItem.h"
#include "ui/horoscope/StarFortuneLayer.h"
#include "ui/horoscope/StartFortunelTip.h"

namespace {

using engine::testing::TouchInput;
using support::Texts;
using support::toasts;
using ui::horoscope::StarFortuneLayer;
using ui::horoscope::StarFortuneWindow;

// One star as the bag message describes it; locked is 0 or 1.
struct Placed {
    int position;
    int tplid;
    int level;
    int locked;
};

// Stars are joined with commas, and an empty vector gives a valid message with an empty list.
std::string bag(const std::vector<Placed>& stones) {
    std::string list;
    for (const Placed& s : stones)
        list += (list.empty() ? "" : ", ") + std::string(R"({"position": )") + std::to_string(s.position) +
                R"(, "tplid": )" + std::to_string(s.tplid) + R"(, "level": )" + std::to_string(s.level) +
                R"(, "locked": )" + std::to_string(s.locked) + "}";
    return R"({"message": "horoscope_bag", "stones": [)" + list + "]}";
}

// The length is a fixed 10 plus one for every two hex digits, so body 0B000A00 gives 14. A single
// space in the body does no harm: "0A00 0200" has 9 characters, and 9 / 2 is still 4.
std::string sent(int opcode, const std::string& body) {
    return "opcode=" + std::to_string(opcode) + " length=" + std::to_string(10 + body.size() / 2) +
           " magic=DC6E reserved=0 extra=0 body=" + body;
}

class StarFortuneWindowTest : public support::GrowthWindowFixture {
protected:
    // Reads the level field, so a derived class can change the level in its constructor. That
    // works as long as the fixture asks for the character after construction.
    std::string character() const override { return R"({"level": )" + std::to_string(level) + "}"; }

    // An empty state delivers nothing before opening. The layer is returned instead of the window,
    // and null means that the window did not open.
    StarFortuneLayer* open(const std::string& state) {
        if (!state.empty()) deliver(state);
        StarFortuneWindow::open();
        engine::testing::TestClock::runFrames(1);
        ui::TipText::clearShownRecord();
        auto* window = dynamic_cast<StarFortuneWindow*>(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_STAR_FORTUNE));
        return window ? window->getLayer() : nullptr;
    }
    // The middle of a place's box, in world space.
    engine::Point placePoint(int place) const {
        // Half of the 53 by 53 item in whole numbers. The item's position is in layer space, while
        // touches need world space.
        const ui::horoscope::StarFortuneItem* item = layer->getItemByIndex(static_cast<std::uint8_t>(place));
        return layerPoint(item->getPosition() + engine::Point(26, 26));
    }
    engine::Point layerPoint(const engine::Point& point) const { return layer->convertToWorldSpace(point); }
    // The whole distance is covered in one move, so the tap or drag decision sees exactly the
    // offset the test gives.
    void drag(const engine::Point& from, const engine::Point& to) {
        TouchInput::touchDown(from);
        TouchInput::touchMove(to);
        TouchInput::touchUp(to);
    }
    engine::Node* bubble() const {
        return engine::Director::getInstance()->getRunningScene()->getChildByTag(ui::TipInfo::kTag);
    }

    int level = 30;
    StarFortuneLayer* layer = nullptr;
};

class LevelTwentyNineTest : public StarFortuneWindowTest {
protected:
    LevelTwentyNineTest() { level = 29; }
};

// A spot in layer space away from the places, so a drop here lands on no star and no place.
const engine::Point Nowhere(-440, -230);

}  // namespace

// Place 2 opens at level 30, so at 29 it is closed and a tap names the level that is missing. The
// next test covers the boundary itself.
TEST_F(LevelTwentyNineTest, AClosedPlaceTellsItsLevel) {
    layer = open("");
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->getItemByIndex(2)->isOpen());
    TouchInput::tap(placePoint(2));
    EXPECT_EQ(toasts(), (Texts{"Opens at level 30"}));
}

// An open place without a star is hidden, and a tap there must give neither a toast nor a bubble.
TEST_F(StarFortuneWindowTest, AtThirtyThePlaceIsOpenAndEmpty) {
    layer = open("");
    EXPECT_TRUE(layer->getItemByIndex(2)->isOpen());
    EXPECT_FALSE(layer->getItemByIndex(2)->isVisible());
    TouchInput::tap(placePoint(2));
    EXPECT_EQ(toasts(), Texts{});
    EXPECT_EQ(bubble(), nullptr);
}

// The stars at 0 and 1 make up the 43. The one at place 12 is in the bag and adds nothing despite
// its level 9, though it is still shown.
TEST_F(StarFortuneWindowTest, PowerCountsWornStarsOnly) {
    layer = open(bag({{0, 105, 2, 0}, {1, 102, 1, 0}, {12, 102, 9, 0}}));
    EXPECT_EQ(layer->getPowerLabel()->getText(), "43");
    EXPECT_TRUE(layer->getItemByIndex(12)->isVisible());
    EXPECT_EQ(layer->getItemByIndex(12)->getName(), "Moon");
}

// Pins the threshold from both sides: 35 points still open the bubble, 36 do not. The second try
// goes upwards, so the distance counts in that direction too. The drag ends on no other place, so
// the star returns home and nothing is sent.
TEST_F(StarFortuneWindowTest, ThirtyFivePointsAreATapAndThirtySixADrag) {
    layer = open(bag({{10, 101, 1, 0}}));
    const engine::Point from = placePoint(10);
    drag(from, from + engine::Point(35, 0));
    EXPECT_NE(bubble(), nullptr);
    // Without this the bubble of the tap would still be found after the drag.
    bubble()->removeFromParent();
    drag(from, from + engine::Point(0, 36));
    EXPECT_EQ(bubble(), nullptr);
    EXPECT_EQ(layer->getItemByIndex(10)->getPosition(), (engine::Point(30, 143)));
    EXPECT_TRUE(deliver("").empty());
}

TEST_F(StarFortuneWindowTest, DropsByWhereTheyLand) {
    const struct {
        const char* what;
        std::vector<Placed> stones;
        int from;
        int onto;  // -1: the empty space on the left
        bool guide;
        std::vector<std::string> requests;
        Texts toasts;
    } cases[] = {
        {"fodder on a worn place", {{10, 2, 1, 0}}, 10, 2, false, {}, {}},
        {"a shared attribute", {{0, 101, 1, 0}, {10, 104, 1, 0}}, 10, 1, false, {}, {"A worn star already gives this attribute."}},
        {"onto an empty worn place", {{10, 105, 1, 0}}, 10, 2, false, {sent(1509, "0A00 0200")}, {}},
        {"onto an empty bag place", {{10, 105, 1, 0}}, 10, 13, false, {sent(1509, "0A00 0D00")}, {}},
        {"the guide keeps bag stars", {{10, 105, 1, 0}}, 10, 13, true, {}, {}},
        {"taken off to the first free bag place", {{0, 105, 1, 0}, {10, 101, 1, 0}}, 0, -1, false, {sent(1509, "0000 0B00")}, {}},
        {"put on from the bag", {{10, 105, 1, 0}}, 10, -1, false, {sent(1509, "0A00 0000")}, {}},
    };
    // A drop on a place names that place as the target, while a drop on empty space lets the layer
    // choose it. Taking off place 0 with 10 occupied goes to 11 (0B00), the first free bag place;
    // putting on from 10 goes to worn place 0. The same bag move from 10 to 13 is sent normally
    // but not while the guide is on.
    for (const auto& c : cases) {
        layer = open(bag(c.stones));
        layer->setGuide(c.guide);
        const engine::Point home = layer->getItemByIndex(static_cast<std::uint8_t>(c.from))->getPosition();
        drag(placePoint(c.from), c.onto < 0 ? layerPoint(Nowhere) : placePoint(c.onto));
        std::vector<std::string> requests = deliver("");
        // The table writes bodies with a space between the two places to keep them readable, so
        // spaces are stripped from both sides before comparing.
        for (std::string& request : requests) request.erase(std::remove(request.begin(), request.end(), ' '), request.end());
        std::vector<std::string> expected = c.requests;
        for (std::string& request : expected) request.erase(std::remove(request.begin(), request.end(), ' '), request.end());
        EXPECT_EQ(requests, expected) << c.what;
        EXPECT_EQ(toasts(), c.toasts) << c.what;
        // The star must be back home when nothing was sent, and also after a drop on empty space,
        // where the request alone does not move it. Rows that send a move onto a named place are
        // not checked for position.
        if (c.requests.empty() || c.onto < 0) {
            EXPECT_EQ(layer->getItemByIndex(static_cast<std::uint8_t>(c.from))->getPosition(), home) << c.what;
        }
        closeAllWindows();
        // The list covers the places the rows fill, so the next row starts with an empty bag.
        deliver(R"({"message": "horoscope_bag", "stones": [], "removed": [0, 1, 10, 11, 12, 13]})");
        ui::TipText::clearShownRecord();
    }
}

// Places 10 to 25 are the 16 bag places, and filling them leaves the worn star nowhere to go. It
// must return to its own place with a toast and no request.
TEST_F(StarFortuneWindowTest, TakingOffWithAFullBagIsRefused) {
    std::vector<Placed> stones{{0, 105, 1, 0}};
    for (int place = 10; place <= 25; ++place) stones.push_back({place, 2, 1, 0});
    layer = open(bag(stones));
    drag(placePoint(0), layerPoint(Nowhere));
    EXPECT_TRUE(deliver("").empty());
    EXPECT_EQ(toasts(), (Texts{"The star bag is full: the star cannot be taken off."}));
    EXPECT_EQ(layer->getItemByIndex(0)->getPosition(), (engine::Point(-300, 97)));
}

// Place 12 lies two columns of 97 to the right of place 10, which is where the refused star has to
// return. The request names the dragged star first and the one that keeps second: 0B00 is place
// 11, 0A00 is place 10.
TEST_F(StarFortuneWindowTest, DroppingAStarOnAnotherProposesTheMerge) {
    layer = open(bag({{10, 101, 1, 0}, {11, 2, 1, 0}, {12, 3, 1, 0}}));
    drag(placePoint(12), placePoint(11));
    EXPECT_EQ(tipBoxText(), "") << "two fodder stars do not merge";
    EXPECT_EQ(layer->getItemByIndex(12)->getPosition(), (engine::Point(30 + 2 * 97, 143)));
    // The fodder bull dropped on the sun gives 0 + 20 + 200 = 220: level 1 again, counted from 0.
    drag(placePoint(11), placePoint(10));
    EXPECT_NE(tipBoxText().find(unspaced("Sun for 220 experience?")), std::string::npos) << tipBoxText();
    auto* box = static_cast<ui::TipBox*>(engine::Director::getInstance()->getRunningScene()->getChildByTag(ui::TipBox::kTag));
    click(box->getConfirmButton());
    EXPECT_EQ(deliver(""), (std::vector<std::string>{sent(1504, "0B000A00")}));
}

// A locked star may neither be consumed nor chosen as the target. The second half leaves just one
// unlocked star, so there is nothing to merge although the bag holds two.
TEST_F(StarFortuneWindowTest, TheBagMergeLeavesLockedStarsOut) {
    layer = open(bag({{10, 101, 1, 0}, {11, 102, 1, 1}, {12, 2, 1, 0}}));
    layer->getMergeButton()->activate(nullptr);
    // The moon is locked: the sun keeps and the bull gives 0 + 20 + 200 = 220.
    EXPECT_NE(tipBoxText().find(unspaced("Merge the unlocked bag stars into Sun for 220 experience?")),
              std::string::npos)
        << tipBoxText();
    auto* box = static_cast<ui::TipBox*>(engine::Director::getInstance()->getRunningScene()->getChildByTag(ui::TipBox::kTag));
    click(box->getConfirmButton());
    EXPECT_EQ(deliver(""), (std::vector<std::string>{sent(1511, "01")}));
    closeAllWindows();
    // The earlier stars are removed first, because the bull at place 12 is not in the next list
    // and would otherwise offer a merge again.
    deliver(R"({"message": "horoscope_bag", "stones": [], "removed": [10, 11, 12]})");
    layer = open(bag({{10, 101, 1, 0}, {11, 102, 1, 1}}));
    layer->getMergeButton()->activate(nullptr);
    EXPECT_EQ(toasts(), (Texts{"There is nothing to merge."}));
}

// The request carries the place in two bytes and then the state wanted, not the present one:
// 0A0001 locks place 10, 0B0000 unlocks place 11. The button's text likewise names the action it
// will do.
TEST_F(StarFortuneWindowTest, TheTipLocksAndUnlocks) {
    layer = open(bag({{10, 101, 1, 0}, {11, 104, 1, 1}}));
    const struct {
        int place;
        std::string text;
        std::string body;
    } cases[] = {{10, "Lock", "0A0001"}, {11, "Unlock", "0B0000"}};
    for (const auto& c : cases) {
        TouchInput::tap(placePoint(c.place));
        ASSERT_NE(bubble(), nullptr) << c.place;
        std::vector<ui::Scale9Button*> found;
        // The button lies somewhere inside the bubble, so the whole tree is searched with a stack.
        // Exactly one match is required before it is tapped.
        std::vector<engine::Node*> stack{bubble()};
        while (!stack.empty()) {
            engine::Node* node = stack.back();
            stack.pop_back();
            if (auto* button = dynamic_cast<ui::Scale9Button*>(node); button && button->getTag() == ui::horoscope::StartFortunelTip::kLockTag)
                found.push_back(button);
            for (engine::Node* child : node->getChildren()) stack.push_back(child);
        }
        ASSERT_EQ(found.size(), 1u) << c.place;
        EXPECT_EQ(found[0]->getLabel()->getText(), c.text);
        TouchInput::tapNode(found[0]);
        // The bubble is expected to be gone one frame after the tap, so the next row finds its
        // own.
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(deliver(""), (std::vector<std::string>{sent(1515, c.body)})) << c.place;
        EXPECT_EQ(bubble(), nullptr) << c.place;
    }
}

// The star bag has to be gone as well as the horoscope window present, which makes this the
// counterpart of the star bag button on the other window.
TEST_F(StarFortuneWindowTest, TheHoroscopeButtonGoesBackToTheDivination) {
    layer = open("");
    TouchInput::tapNode(layer->getHoroscopeButton());
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_STAR_FORTUNE), nullptr);
    EXPECT_NE(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_HOROSCOPE), nullptr);
}
