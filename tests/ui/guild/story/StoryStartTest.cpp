/*
 * Checks the guild story window through the requests it sends and the nodes it leaves behind. A
 * test joins a guild, sets the battle state, opens the window and then closes it or presses go.
 * State must be set before opening, since the go button's behaviour depends on what was known then
 * and on changes that arrive later.
 */
#include "ui/guild/story/StoryStart.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/game/guild/UIGuildStoryLayer.h"
#include "shared/Retainer.h"
#include "ui/Scale9Button.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/story/StoryFixture.h"

namespace {

using ui::guild::story::StoryStart;

class StoryStartTest : public storytest::StoryFixture {
protected:
    StoryStart* openStart() {
        StoryStart* window = StoryStart::open();
        EXPECT_NE(window, nullptr);
        return window;
    }
};

TEST_F(StoryStartTest, CloseLeavesTheBattleAndReopensTheGuildWhileItRuns) {
    joinAs(3);
    const struct {
        int state;
        bool guild;
    } cases[] = {{4, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        state(c.state, 1);
        StoryStart* window = openStart();
        // Closing detaches the window from its parent, so a reference is held to keep the pointer
        // valid for the checks that follow.
        const shared::Retainer keep(window);
        deliver("");
        window->closeWindow(false);
        const std::vector<std::string> sent = sentRequests();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), "1765 ") << "the exit first";
        EXPECT_EQ(window->getParent(), nullptr);
        EXPECT_EQ(first<ui::guild::GuildInfoWindow>() != nullptr, c.guild);
        // Whatever the close reopened is removed, so the next case's search for a guild window
        // starts from none.
        for (engine::Node* opened : open<ui::BaseWindow>()) opened->removeFromParent();
    }
}

TEST_F(StoryStartTest, GoWithoutTheStartOnlyClosesAndAStateChangeDisablesIt) {
    joinAs(3);
    state(4, 0);
    StoryStart* window = openStart();
    const shared::Retainer keep(window);
    EXPECT_TRUE(window->getGoButton()->isEnabled());
    // Repeating the same state is no change, so the button has to stay enabled.
    state(4, 0);
    EXPECT_TRUE(window->getGoButton()->isEnabled());
    window->onMenuClick(window->getGoButton());
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_TRUE(sentOpcodes().empty()) << "no exit request";

    StoryStart* second = openStart();
    state(1);
    EXPECT_FALSE(second->getGoButton()->isEnabled());
    // Going from 4 to 1 and back to 4 leaves the button disabled, even with the start now set.
    state(4, 1);
    EXPECT_FALSE(second->getGoButton()->isEnabled()) << "never enabled again";
}

TEST_F(StoryStartTest, GoEntersTheGuildBattleScene) {
    joinAs(3);
    state(4, 1);
    StoryStart* window = openStart();
    window->onMenuClick(window->getGoButton());
    deliver("");
    deliver("");
    EXPECT_NE(engine::testing::findByType<scene::game::guild::UIGuildStoryLayer>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

}  // namespace
