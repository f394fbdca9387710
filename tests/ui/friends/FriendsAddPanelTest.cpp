/*
 * Tests the panel that recommends players and searches for them by name. The recommendations come
 * from the server after the panel is created, so SetUp runs the server until the first row is
 * visible. Adding and searching both send the same apply request, which carries only a name, and
 * the tests compare its bytes and the toasts that follow. Answers to a batch share one toast
 * through dal::gFriends->applyResultSkip.
 */
#include "ui/friends/FriendsAddPanel.h"

#include <string>
#include <vector>

#include "GameUtils.h"
#include "dal/Friends.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Scene.h"
#include "support/GoldenRequests.h"
#include "support/ServiceSceneFixture.h"
#include "ui/Button.h"
#include "ui/TipText.h"
#include "ui/friends/AddFriendItem.h"

namespace {

using ui::friends::FriendsAddPanel;



// Three recommended players; "rival" is a friend already.
class FriendsAddPanelTest : public support::ServiceSceneFixture {
protected:
    std::string startState() const override {
        return R"({"friends": [{"uid": 2002, "nickname": "rival", "state": 1}],
                   "recommends": [{"uid": 5001, "nickname": "ann"}, {"uid": 2002, "nickname": "rival"},
                                  {"uid": 5003, "nickname": "cid", "gender": 0}]})";
    }
    void SetUp() override {
        support::ServiceSceneFixture::SetUp();
        panel = FriendsAddPanel::create();
        engine::Director::getInstance()->getRunningScene()->addChild(panel);
        ASSERT_TRUE(server.runUntil([&] { return panel->getRow(0)->isVisible(); }));
        ui::TipText::clearShownRecord();
    }
    FriendsAddPanel* panel = nullptr;
};

TEST_F(FriendsAddPanelTest, AFriendAmongTheRecommendedIsDroppedAndAddAllSendsTheRestWithOneToast) {
    EXPECT_TRUE(panel->getRow(1)->isVisible());
    // Three players were recommended and the friend among them is left out, so the rows close up:
    // 5003 moves to row 1 and row 2 stays hidden.
    EXPECT_FALSE(panel->getRow(2)->isVisible()) << "rival became a friend";
    EXPECT_EQ(panel->getRow(1)->getUid(), 5003u);
    ASSERT_TRUE(panel->getAddAllButton()->isEnabled());
    // Takes away the requests sent so far, so that the next deliver returns only those of the
    // button press.
    server.deliver("");
    panel->getAddAllButton()->activate(nullptr);
    const std::vector<std::string> sent = server.deliver("");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].substr(0, 19), "opcode=1015 length=");
    EXPECT_EQ(sent[0].substr(sent[0].find("body=")), "body=0300616E6E") << "ann";
    EXPECT_EQ(sent[1].substr(sent[1].find("body=")), "body=0300636964") << "cid";
    // Waiting for the skip counter to reach 0 as well makes sure the whole batch is answered. The
    // extra frames after it give a second toast time to appear.
    ASSERT_TRUE(server.runUntil([&] { return toasts().size() == 1 && dal::gFriends->applyResultSkip == 0; }));
    server.runFrames(5);
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("apply_send")}) << "one toast for the batch";
    EXPECT_FALSE(panel->getAddAllButton()->isEnabled());
    EXPECT_FALSE(panel->getRow(0)->getAddButton()->isEnabled());

    // Names are compared with their case, so "Rival" is not taken for the friend "rival" and the
    // request goes out.
    panel->getEditBox()->setText("Rival");
    panel->editBoxEditingDidEnd(panel->getEditBox());
    support::expectGoldenRequests(server, {
        {"search differing in case", [&] { panel->getSearchButton()->activate(nullptr); }, 1015, "0500 526976616c"},
    });
    // The skip counter from the batch must not swallow the answer to this single request.
    ASSERT_TRUE(server.runUntil([&] { return toasts().size() == 2; })) << "a later apply still toasts";
}

TEST_F(FriendsAddPanelTest, SearchingAFriendsExactNameToastsAndSendsNothing) {
    // Search stays disabled until a name has been entered and editing has ended.
    EXPECT_FALSE(panel->getSearchButton()->isEnabled());
    panel->getEditBox()->setText("rival");
    panel->editBoxEditingDidEnd(panel->getEditBox());
    ASSERT_TRUE(panel->getSearchButton()->isEnabled());
    support::expectGoldenRequests(server, {
        {"search a friend", [&] { panel->getSearchButton()->activate(nullptr); }, support::NoRequest, ""},
    });
    EXPECT_EQ(toasts(), std::vector<std::string>{"rival" + localized("friend_already_friend")});
}

}  // namespace
