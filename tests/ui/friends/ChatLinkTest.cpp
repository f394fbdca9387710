/*
 * Follows an item link in a chat line from tap to item tip. SetUp delivers a world line with a
 * link and opens the window on the world tab; the test then finds that row, taps it and watches
 * the running scene for the tip. The first tap asks the server for the item, and later taps use
 * the copy already fetched.
 */
#include <string>
#include <vector>

#include "dal/Bag.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "entities/ItemInfo.h"
#include "support/GoldenRequests.h"
#include "support/ServiceSceneFixture.h"
#include "testing/NodeQueries.h"
#include "ui/TipInfo.h"
#include "ui/friends/ChatItem.h"
#include "ui/friends/ChatItemList.h"
#include "ui/friends/ChatPanel.h"
#include "ui/friends/FriendWindow.h"

namespace {

using ui::friends::ChatItem;

// The second player shows item 900 (template 1001) on the world channel.
class ChatLinkTest : public support::ServiceSceneFixture {
protected:
    void SetUp() override {
        support::ServiceSceneFixture::SetUp();
        // In the link mark the template id comes before the bar and the item uid after it, so
        // getLinkedItem gives 900.
        deliver(R"({"message": "chat", "type": 1, "uid": 2002, "nickname": "rival", "text": "look {zs:1001|900} here"})");
        window = ui::friends::FriendWindow::open(ui::friends::FRIEND_TAB_WORLD, 0);
        ASSERT_NE(window, nullptr);
    }
    ChatItem* linkedLine() const {
        for (engine::Node* row : window->getChatPanel()->getChatList()->getScrollView()->getContainer()->getChildren()) {
            auto* line = dynamic_cast<ChatItem*>(row);
            if (line && line->getLinkLabel()) return line;
        }
        return nullptr;
    }
    static engine::Node* tip() {
        return engine::testing::findByTag(engine::Director::getInstance()->getRunningScene(), ui::TipInfo::kTag, false);
    }
    static void closeTip() {
        if (engine::Node* shown = tip()) shown->removeFromParent();
    }

    ui::friends::FriendWindow* window = nullptr;
};

TEST_F(ChatLinkTest, TheLinkFetchesOnceThenReusesTheItemAndIgnoresOtherLinesItems) {
    ChatItem* line = linkedLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getLinkedItem(), 900u);
    // The body is the item uid as eight little-endian bytes: 900 is 0x0384, hence 84 03 and six
    // zeros.
    support::expectGoldenRequests(server, {{"first tap", [&] { line->onLinkClick(nullptr); }, 60, "8403000000000000"}});
    ASSERT_TRUE(server.runUntil([] { return tip() != nullptr; }));
    // The tip has to go before the next delivery, or the null check after it would find the old
    // one.
    closeTip();

    // Same template 1001 but uid 901, so an answer must be matched by item uid and not by
    // template.
    deliver(R"({"message": "bag_show_item", "item": {"tplid": 1001, "uid": 901}})");
    EXPECT_EQ(tip(), nullptr) << "another line's item is not this link's";

    support::expectGoldenRequests(server, {{"second tap", [&] { line->onLinkClick(nullptr); }, support::NoRequest, ""}});
    EXPECT_NE(tip(), nullptr) << "shown from the kept item";
}

}  // namespace
