/*
 * Plays dramas on the shared layer and follows them from the slide-in, through one tap per line,
 * to the slide-out that takes the layer off the scene. The line callback gets the index of each
 * line as a tap leaves it, and -1 once the slide-out is over. Further tests cover portraits and
 * icon paths, pausing, the drama chosen by the tutorial step, and dramas that cannot play. Those
 * still have to report their end, because a script or the tutorial may be waiting for it.
 */
#include "ui/drama/DramaLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "dal/Character.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/MainMenuContainer.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "support/DramaScene.h"
#include "support/LogLines.h"
#include "testing/ActionQueries.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"

namespace {

using ui::drama::DramaLayer;

// Collects what the line callback reports, in order, with -1 standing for the end of the drama. It
// must outlive the playing drama, as the callback is bound to its address.
struct Lines {
    void onLine(signed char index) { seen.push_back(index); }
    std::vector<int> seen;
};

class DramaLayerTest : public support::DramaSceneTest {
protected:
    DramaLayer* layer() { return DramaLayer::sharedDramaLayer(); }
    // The callback is set after playStory because playStory clears it; the other way round nothing
    // would be recorded. This works even for a drama that ends at once, since -1 comes only with
    // the end of the slide-out.
    void playWith(unsigned short id, Lines& lines) {
        layer()->playStory(id);
        layer()->lineCallback = shared::bind(&Lines::onLine, &lines);
        waitSlideIn();
    }
};

TEST_F(DramaLayerTest, ThreeLinesCallBackEachLineThenMinusOneAfterTheSlideOut) {
    Lines lines;
    playWith(2, lines);
    EXPECT_EQ(layer()->getParent(), scene);
    EXPECT_EQ(layer()->getTextLabel()->getText(), "The gate has held for a hundred winters.");
    for (int tap = 0; tap < 3; ++tap) tapScreen();
    EXPECT_EQ(lines.seen, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(layer()->isDialogueActive());
    tapScreen();
    tapScreen();
    EXPECT_EQ(layer()->getLineIndex(), 2) << "taps during the slide-out read no line past the end";
    waitSlideOut();
    EXPECT_EQ(lines.seen, (std::vector<int>{0, 1, 2, -1}));
    EXPECT_FALSE(layer()->getParent());
}

TEST_F(DramaLayerTest, PortraitsEnterOnANewSpeakerOrSideOnly) {
    Lines lines;
    playWith(2, lines);
    engine::Sprite* elder = layer()->getPortrait();
    ASSERT_NE(elder, nullptr);
    EXPECT_EQ(elder->getAnchorPoint(), engine::Point(0, 0));
    float barHeight = layer()->getBottomBar()->getContentSize().height;
    EXPECT_EQ(elder->getPosition(), engine::Point(0, barHeight - 40));
    EXPECT_EQ(layer()->getNameLabel()->getText(), "Elder");
    // The entrance has run out after 0.4 seconds, so an action found on the sprite later must come
    // from a new entrance.
    engine::testing::TestClock::advance(0.4f);
    EXPECT_FLOAT_EQ(elder->getScale(), 1.0f);
    tapScreen();
    EXPECT_EQ(layer()->getPortrait(), elder);
    EXPECT_TRUE(engine::testing::actionsOf(elder).empty()) << "same speaker, same side: no entrance";
    EXPECT_EQ(layer()->getTextLabel()->getText(), "Tonight it may fall.");
    tapScreen();
    engine::Sprite* own = layer()->getPortrait();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(layer()->getIconName(), "0");
    EXPECT_NE(engine::testing::findSprite(layer(), "ui/drama/warrior_man_half.png"), nullptr);
    // A portrait on the right is anchored at its lower right corner, placed at x 960 and mirrored;
    // one on the left sits at x 0 with its lower left corner. Both start 40 below the top of the
    // bottom bar.
    EXPECT_EQ(own->getAnchorPoint(), engine::Point(1, 0));
    EXPECT_EQ(own->getPosition(), engine::Point(960, barHeight - 40));
    EXPECT_TRUE(own->isFlipX());
    EXPECT_EQ(layer()->getNameLabel()->getText(), "hero") << "role \"0\" is the player's nickname";
    EXPECT_EQ(layer()->getNamePlate()->getPositionX(),
              960 - layer()->getNamePlate()->getContentSize().width - 40);
}

// The sprite is kept when only the side changes, but its anchor moves from (0, 0) to (1, 0) and
// the entrance runs again.
TEST_F(DramaLayerTest, TheSameSpeakerChangingSidesEntersAgain) {
    Lines lines;
    playWith(3, lines);
    engine::Sprite* elder = layer()->getPortrait();
    engine::testing::TestClock::advance(0.4f);
    tapScreen();
    EXPECT_EQ(layer()->getPortrait(), elder);
    EXPECT_EQ(elder->getAnchorPoint(), engine::Point(1, 0));
    EXPECT_FALSE(engine::testing::actionsOf(elder).empty());
}

// An icon name may contain a folder, as "a/b" does, but a leading slash or a climb out of the
// folder gives an empty path and no portrait. Icon "0" is built from the player's profession and
// gender: 2 and 2 give master_woman_half, while profession 3 has no picture and logs an assertion.
TEST_F(DramaLayerTest, IconsThatAreNoPlainNameOrNoKnownProfessionShowNoPortrait) {
    Lines lines;
    playWith(4, lines);
    EXPECT_EQ(layer()->getPortrait(), nullptr);
    EXPECT_TRUE(support::loggedStartingWith("drama icon is not a plain name: ../../../etc/passwd"));
    EXPECT_EQ(DramaLayer::iconPath("npc_elder"), "ui/drama/npc_elder");
    EXPECT_EQ(DramaLayer::iconPath("a/b"), "ui/drama/a/b");
    EXPECT_EQ(DramaLayer::iconPath("/abs"), "");
    dal::gCharacter->selfInfo.profession = 3;
    EXPECT_EQ(DramaLayer::iconPath("0"), "");
    EXPECT_FALSE(engine::logcapture::assertionLines().empty());
    dal::gCharacter->selfInfo.profession = 2;
    dal::gCharacter->selfInfo.gender = 2;
    EXPECT_EQ(DramaLayer::iconPath("0"), "ui/drama/master_woman_half");
}

// The second playStory replaces the first drama before any tap. The two taps and the end of the
// second run must then not reach the first callback, so its list stays empty.
TEST_F(DramaLayerTest, PlayClearsTheCallbackOfThePreviousDrama) {
    Lines first;
    playWith(3, first);
    layer()->playStory(3);
    waitSlideIn();
    for (int tap = 0; tap < 2; ++tap) tapScreen();
    waitSlideOut();
    EXPECT_TRUE(first.seen.empty());
}

TEST_F(DramaLayerTest, AnUnknownDramaEndsAtOnce) {
    Lines lines;
    playWith(999, lines);
    EXPECT_FALSE(layer()->isDialogueActive());
    waitSlideOut();
    EXPECT_EQ(lines.seen, (std::vector<int>{-1}));
    EXPECT_TRUE(support::logged("drama 999 not in the table"));
}

TEST_F(DramaLayerTest, ALayerWithoutItsBarArtEndsLikeAnUnknownDrama) {
    // Strict resources have to be on before the test first asks for the layer, because its bars
    // are made when the layer is built.
    engine::testing::setStrictResources();
    Lines lines;
    playWith(2, lines);
    waitSlideOut();
    EXPECT_EQ(lines.seen, (std::vector<int>{-1})) << "a script waiting for the end is told";
    EXPECT_FALSE(layer()->getParent());
    EXPECT_TRUE(support::logged("drama layer: cannot play drama 2 without its bars"));
}

TEST_F(DramaLayerTest, TouchesWhilePausedAreSwallowedAndResumeShowsTheNextLine) {
    Lines lines;
    playWith(2, lines);
    layer()->pause();
    EXPECT_FALSE(layer()->isVisible());
    tapScreen();
    EXPECT_EQ(layer()->getLineIndex(), 0);
    EXPECT_TRUE(lines.seen.empty());
    layer()->resume();
    EXPECT_TRUE(layer()->isVisible());
    EXPECT_EQ(layer()->getLineIndex(), 1);
}

TEST_F(DramaLayerTest, TheTutorialStepChoosesTheDrama) {
    const struct {
        int step;
        int drama;  // 0: none
    } cases[] = {{0, 1}, {3, 2}, {4, 3}, {6, 4}, {8, 5}, {13, 7}, {5, 0}, {14, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.step);
        dal::gNovice->step = row.step;
        // Drama 100 is started as a marker. When the step has no drama, as with 5 and 14, the id
        // stays 100 and the layer still counts as started from a script; step 3 replaces it with
        // drama 2.
        layer()->playStory(100);
        EXPECT_EQ(layer()->checkAndPlayDrama(), row.drama != 0);
        EXPECT_EQ(layer()->getDramaId(), row.drama ? row.drama : 100);
        EXPECT_EQ(layer()->isFromScript(), row.drama == 0);
    }
}

// Mend: a layer first built without its art never played again in the process, and the
// tutorial waited for ever on a drama that could not start.
TEST_F(DramaLayerTest, ALayerBuiltWithoutItsArtEndsTheStepAndIsBuiltAgainOnceTheArtIsThere) {
    deliver(R"({"message": "quests", "quests": []})");
    // Dropping the shared layer makes the next layer() call build a new one, this time under
    // strict resources and so without bars.
    DramaLayer::destroyInstance();
    engine::testing::setStrictResources();
    dal::gNovice->step = 3;
    EXPECT_FALSE(layer()->checkAndPlayDrama());
    EXPECT_TRUE(support::logged("drama layer: cannot play drama 2 without its bars"));
    EXPECT_EQ(dal::gNovice->step, 4u) << "the step goes on without its drama";
    engine::testing::setLenientResources(engine::Size(120, 160));
    // The step is now 4, which has drama 3. It can play only if the layer without bars was not
    // kept.
    EXPECT_TRUE(layer()->checkAndPlayDrama());
    EXPECT_EQ(layer()->getParent(), scene);
}

TEST_F(DramaLayerTest, TheCityMenuHidesWhileTheDramaIsOnTheScene) {
    scene::MainScene* city = scene::MainScene::create();
    scene->addChild(city, 0, scene::MainMenuContainer::kTag);
    Lines lines;
    playWith(3, lines);
    EXPECT_FALSE(city->getMenuLayer()->isVisible());
    // Drama 3 has two lines, so two taps finish it. The menu is checked after the slide-out, when
    // the layer has left the scene.
    for (int tap = 0; tap < 2; ++tap) tapScreen();
    waitSlideOut();
    EXPECT_TRUE(city->getMenuLayer()->isVisible());
}

}  // namespace
