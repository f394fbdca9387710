/*
 * Tests the guide of quest 1007, which has two stops: the quest button in the city, then the go
 * button in the quest window. A touch let through by the mask also presses the button, so the
 * swallowed() calls move the guide along and must keep their order. Opening and closing another
 * window in between must leave the first stop as it was. After a restart the stored flag has to
 * keep the guide from coming back.
 */
#include "ui/weaknovice/QuestIcon.h"

#include <gtest/gtest.h>

#include "dal/Novice.h"
#include "dal/Quest.h"
#include "engine/MenuItemSprite.h"
#include "scene/main/MainMenuLayer.h"
#include "shared/Retainer.h"
#include "scene/SceneMgr.h"
#include "ui/Scale9Button.h"
#include "ui/mail/MailWindow.h"
#include "ui/quest/ContentPanel.h"
#include "ui/quest/QuestWindow.h"
#include "ui/weaknovice/GuideCity.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::QuestIcon;

class QuestIconTest : public weaknovicetest::GuideCityTest {
protected:
    // Quest 1007 newly listed after the tutorial: its guide runs from the popup queue.
    QuestIcon* raise() {
        server.command(R"({"cmd": "guide_quest", "quest": 1007, "target": 1})");
        settle();
        runQueue();
        QuestIcon* guide = onScene<QuestIcon>();
        // Holds the guide past its end, when the test still asks for isFinished() and getParent().
        held = shared::Retainer(guide);
        return guide;
    }
    engine::Node* questButton() { return city->getMenuLayer()->getItem(scene::main::MainMenuLayer::ITEM_QUEST); }
    shared::Retainer held;
};

TEST_F(QuestIconTest, AnotherWindowFirstChangesNothingThenTheQuestWindowsGoButtonEndsIt) {
    QuestIcon* guide = raise();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_QUEST_ICON), 1u) << "flagged as it shows";
    EXPECT_TRUE(swallowed(guide, engine::Point(20, 600)));

    ui::mail::MailWindow::open(ui::mail::MAIL_TAB_ALL);
    TestClock::advance(0.1f);
    EXPECT_FALSE(guide->hasPointedQuestWindow()) << "another window changes nothing";
    EXPECT_FALSE(guide->isFinished());
    // A guide that took every closing window for its own would end here, before the quest window
    // has been seen.
    scene::SceneMgr::closeAllBaseWindows();
    TestClock::advance(0.1f);
    EXPECT_FALSE(guide->isFinished()) << "nor does its closing";

    EXPECT_FALSE(swallowed(guide, questButton())) << "the quest button is free";
    TestClock::advance(0.1f);
    auto* window = onScene<ui::quest::QuestWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(guide->hasPointedQuestWindow());
    engine::Node* go = window->getContent()->getGoButton();
    // This button let the touch through a moment ago; being swallowed now shows that the hole has
    // moved.
    EXPECT_TRUE(swallowed(guide, questButton())) << "only the go button is free now";
    EXPECT_FALSE(guide->isFinished());
    EXPECT_FALSE(swallowed(guide, go));
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_QUEST_ICON), 1u) << "and again at its end";

    restart();
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_QUEST_ICON));
    // Brings up the quest's check again without the server listing it, so only the stored flag can
    // hold the guide back.
    dal::gQuest->checkWeakNovice(1007);
    runQueue();
    EXPECT_EQ(onScene<QuestIcon>(), nullptr);
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_QUEST_ICON), 0u);
}

}  // namespace
