/*
 * Feeds chat messages to the small chat ticker of the main screen and checks its labels, its
 * new-chat glow, its sliding panel and the button that opens the chat window. Messages arrive
 * through the service as they would in play, and the newest one is written to the first label
 * while the older one moves down. The glow is worked out from the character's level and the
 * new-chat flag when lastChatEvent fires, so a test sets both before it triggers the event.
 */
#include "scene/main/ChatLayer.h"

#include "ui/BaseWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/Character.h"
#include "dal/Friends.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/DramaScene.h"
#include "support/LogLines.h"
#include "testing/TestClock.h"
#include "ui/Button.h"
#include "ui/friends/ChatItem.h"

namespace {

using scene::main::ChatLayer;

class ChatLayerTest : public support::DramaSceneTest {
protected:
    // Level 20 lies above the glow's limit of 15; the glow test sets its own levels.
    std::string character() const override { return R"({"level": 20})"; }
    // The base fixture has to run first, since it provides the scene that the ticker is added to.
    void SetUp() override {
        support::DramaSceneTest::SetUp();
        ticker = ChatLayer::create();
        ASSERT_NE(ticker, nullptr);
        scene->addChild(ticker);
    }
    ChatLayer* ticker = nullptr;
};

TEST_F(ChatLayerTest, OneLineFillsTheFirstLabelAndTheGlowFollowsNewLines) {
    deliver(R"({"message": "chat", "type": 7, "uid": 0, "nickname": "", "text": "The arena opens"})");
    // Held by reference, so the same variable shows the lines after both deliveries.
    const auto& labels = ticker->getLabels();
    // A notice has no sender part and uses the full-width colon without a space. A team line names
    // the sender and uses a plain colon followed by a space.
    EXPECT_EQ(labels[0]->getText(), "[Notice]：The arena opens");
    EXPECT_EQ(labels[0]->getColor(), (engine::Rgb{255, 150, 0}));
    EXPECT_EQ(labels[1]->getText(), "");
    EXPECT_EQ(labels[2]->getText(), "");
    deliver(R"({"message": "chat", "type": 2, "uid": 9, "nickname": "Bren", "text": "ready?"})");
    EXPECT_EQ(labels[0]->getText(), "[Team][Bren]: ready?");
    EXPECT_EQ(labels[0]->getColor(), (engine::Rgb{0, 138, 255}));
    EXPECT_EQ(labels[1]->getText(), "[Notice]：The arena opens");
}

TEST_F(ChatLayerTest, ALongLineIsCutLikeTheChatWindowCutsIt) {
    // Together within one packet.
    const std::string name(30000, 'n');
    deliver(R"({"message": "chat", "type": 2, "uid": 9, "nickname": ")" + name + R"(", "text": ")" + name + R"("})");
    // Room for the channel tag and the separator around the cut name and text.
    constexpr std::size_t kFrame = 64;
    // The limit applies to the name and the text separately, hence twice kShownBytes. With 30000
    // bytes in both, leaving either one uncut would break the bound.
    EXPECT_LE(ticker->getLabels()[0]->getText().size(), 2 * ui::friends::ChatItem::kShownBytes + kFrame);
}

TEST_F(ChatLayerTest, TheNewChatGlowShowsFromLevelFifteenAndGoesOnceSeen) {
    // The level guards only the lighting. At 14 a dark glow stays dark, yet one that is already
    // lit stays lit, while at 15 the glow simply follows the flag.
    const struct {
        std::uint16_t level;
        bool newChat;
        bool glowBefore;
        bool glowAfter;
    } cases[] = {{14, true, false, false}, {15, true, false, true}, {15, false, true, false}, {14, true, true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        dal::gCharacter->selfInfo.level = row.level;
        ticker->getGlow()->setVisible(row.glowBefore);
        dal::gFriends->hasNewChat = row.newChat;
        dal::gFriends->lastChatEvent.trigger();
        EXPECT_EQ(ticker->getGlow()->isVisible(), row.glowAfter);
    }
}

TEST_F(ChatLayerTest, HiddenPanelsStillSlideAndTheButtonOpensTheChat) {
    ticker->setVisible(false);
    // Hiding the ticker hides the panel and the button but leaves the layer's own flag true, so
    // isVisible on the layer does not tell whether the player sees the chat.
    EXPECT_TRUE(ticker->isVisible()) << "the layer's own flag stays";
    EXPECT_FALSE(ticker->getPanel()->isVisible());
    EXPECT_FALSE(ticker->getChatButton()->isVisible());
    // The panel's resting places are measured in button heights: two heights up for false, half a
    // height down for true. 0.4 s is enough for the slide to finish.
    ticker->setToolBarState(false);
    engine::testing::TestClock::advance(0.4f);
    float height = ticker->getChatButton()->getContentSize().height;
    EXPECT_EQ(ticker->getPanel()->getPosition(), engine::Point(0, 2 * height));
    ticker->setToolBarState(true);
    engine::testing::TestClock::advance(0.4f);
    EXPECT_EQ(ticker->getPanel()->getPosition(), engine::Point(0, -height / 2));
    ticker->onMenuClick(ticker->getChatButton());
    auto* window = dynamic_cast<ui::BaseWindow*>(scene->getChildByTag(ui::BaseWindow::kTag));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWindowsType(), ui::WINDOW_FRIEND);
    // A sender other than the chat button has to be tolerated; here it comes while the window is
    // already open.
    ticker->onMenuClick(ticker);
}

}  // namespace
