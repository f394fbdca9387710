/*
 * Checks the character carousel of the registration screen: how swipes and direct choices turn it,
 * and how the start button registers against a scripted server. The fixture joins a live service
 * session to a UI scene, and open puts a new layer into it. A turn locks the carousel for
 * kSwitchSeconds, so tests call settle before the next input that has to count. Outcomes are read
 * from the layer's state, the requests that deliver returns, the recorded message boxes and the
 * recorded Java calls.
 */
#include "scene/loading/RegisterCharacterLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "scene/loading/CharacterSelector.h"
#include "support/ServiceFixture.h"
#include "support/UiResources.h"
#include "testing/JavaHandlers.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;
using scene::loading::RegisterCharacterLayer;

// Counts the requests that start with the opcode. The space that ends the prefix keeps opcode 3
// from also matching 30 or 301.
int countOf(const std::vector<std::string>& requests, int opcode) {
    const std::string prefix = "opcode=" + std::to_string(opcode) + " ";
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const std::string& r) { return r.rfind(prefix, 0) == 0; }));
}

// The carousel on a live session, laid out at the screen centre as the loading scene shows it.
class RegisterCharacterLayerTest : public support::ServiceFixture {
protected:
    void SetUp() override {
        support::ServiceFixture::SetUp();
        engine::testing::setLenientResources({140, 320});
        scene = support::startUiScene();
        // The record of shown boxes is shared between tests, and the refusal test expects exactly
        // one entry, at index 0.
        engine::clearShownMessageBoxes();
    }
    void TearDown() override {
        support::ServiceFixture::TearDown();
        support::stopUiScene();
        // The subtitle view is a single shared instance that belongs to no fixture, so it is
        // destroyed here to keep one test's view out of the next.
        ui::rollingsubtitle::RollingSubtitleView::destroyInstance();
    }
    RegisterCharacterLayer* open() {
        RegisterCharacterLayer* layer = RegisterCharacterLayer::create();
        layer->setPosition(480, 320);
        scene->addChild(layer);
        TestClock::runFrames(1);
        return layer;
    }
    // Moves past the switching lock with 0.1 s to spare, so that rounding in the clock cannot
    // leave it on.
    static void settle() { TestClock::advance(RegisterCharacterLayer::kSwitchSeconds + 0.1f); }
    // Counts the analytics events of one name among the recorded Java calls. The name is the first
    // argument, so the list is tested for being empty before it is indexed.
    static int analyticsOf(const std::string& name) {
        int count = 0;
        for (const auto& call : engine::testing::javaCalls())
            count += call.method == "appsflyer_event" && !call.args.empty() && call.args[0].asString() == name;
        return count;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(RegisterCharacterLayerTest, SwipesOfAHundredPointsTurnTheCarouselShorterOnesAreTaps) {
    struct Case {
        float dx, dy;
        entities::ProfessionType profession;
    };
    // The limit is inclusive: 99 points leave the warrior, 100 to the left bring the mage and 100
    // to the right the archer. The last row moves about 103 points in a slanted line (50 across,
    // 90 up) and still does not turn, so the horizontal part alone decides.
    const Case cases[] = {{-99, 0, entities::PROFESSION_WARRIOR}, {-100, 0, entities::PROFESSION_MAGE},
                          {100, 0, entities::PROFESSION_ARCHER}, {-50, 90, entities::PROFESSION_WARRIOR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        // The layer of the previous row goes first, or it would stand in the scene beside the new
        // one and could take the touches.
        scene->removeAllChildren();
        RegisterCharacterLayer* layer = open();
        settle();
        TouchInput::touchDown({480, 600});
        TouchInput::touchMove({480 + c.dx, 600 + c.dy});
        TouchInput::touchUp({480 + c.dx, 600 + c.dy});
        EXPECT_EQ(layer->getProfession(), c.profession);
    }
}

TEST_F(RegisterCharacterLayerTest, ChoosingTheArcherTurnsEveryFigureOneSlotAndLocksForAWhile) {
    RegisterCharacterLayer* layer = open();
    settle();
    layer->onCharacterSelect(entities::PROFESSION_ARCHER, entities::GENDER_MALE);
    // The chosen figure stands at slot 0. The warrior, in front at the start, moves from 0 to 1,
    // and the mage takes the free slot at -1.
    EXPECT_EQ(layer->getCharacterSelectorByProfessionType(entities::PROFESSION_ARCHER)->getSlot(), 0);
    EXPECT_EQ(layer->getCharacterSelectorByProfessionType(entities::PROFESSION_MAGE)->getSlot(), -1);
    EXPECT_EQ(layer->getCharacterSelectorByProfessionType(entities::PROFESSION_WARRIOR)->getSlot(), 1);
    layer->onCharacterSelect(entities::PROFESSION_MAGE, entities::GENDER_MALE);
    EXPECT_EQ(layer->getProfession(), entities::PROFESSION_ARCHER) << "a second choice within 0.6 s";
    settle();
    EXPECT_FALSE(layer->isSwitching());
    // The same profession with another gender changes the gender alone. As nothing turns, no
    // settling is needed before the checks.
    layer->onCharacterSelect(entities::PROFESSION_ARCHER, entities::GenderType(0));
    EXPECT_EQ(layer->getGender(), 0u);
    EXPECT_EQ(layer->getCharacterSelectorByProfessionType(entities::PROFESSION_ARCHER)->getSlot(), 0) << "no turn";
}

TEST_F(RegisterCharacterLayerTest, OneRequestWhilePendingAndAnotherAfterARefusal) {
    // The outcome is in register_result, where 1 refuses and 0 accepts; the account result stays 1
    // in both answers.
    server.command(R"({"cmd": "account", "result": 1, "register_result": 1})");
    RegisterCharacterLayer* layer = open();
    settle();
    layer->onStartClick(nullptr);
    layer->onStartClick(nullptr);
    EXPECT_TRUE(layer->isRegistering());
    EXPECT_EQ(countOf(deliver(""), 3), 1) << "the second press waits for the answer";
    // The pending flag falls on a refusal as well as on a success. If it stayed up after a
    // refusal, the next press would be ignored.
    ASSERT_TRUE(server.runUntil([&] { return !layer->isRegistering(); }));
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "register characeter fail!");
    EXPECT_EQ(analyticsOf("registration"), 0);

    server.command(R"({"cmd": "account", "result": 1, "register_result": 0})");
    layer->onStartClick(nullptr);
    // The count is 1 again and not 2, because deliver hands back just the requests made since its
    // last call.
    EXPECT_EQ(countOf(deliver(""), 3), 1) << "a refusal lets the player try again";
    ASSERT_TRUE(server.runUntil([&] { return !layer->isRegistering(); }));
    EXPECT_EQ(analyticsOf("registration"), 1) << "one success reaches the analytics once";
}

}  // namespace
