/*
 * Checks the friend card: which buttons, marks and texts it shows for a friend or a stranger, and
 * what its give, accept and delete actions send. Friend state comes in through delivered server
 * messages and reaches the card when setData is called again. The action tests call the card's
 * handlers directly and compare the requests, toasts and confirm box that follow. Counters in
 * dal::gFriends and the energy in dal::gCharacter are shared state, which the limit test writes
 * before every case.
 */
#include "ui/friends/FriendInfoLayer.h"

#include <string>
#include <vector>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Friends.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/FriendInfo.h"
#include "support/GoldenRequests.h"
#include "support/ServiceSceneFixture.h"
#include "testing/NodeQueries.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"

namespace {

using ui::friends::FriendInfoLayer;


// Friend 2002 is online; 4004 is a world player only.
class FriendInfoLayerTest : public support::ServiceSceneFixture {
protected:
    std::string startState() const override {
        return R"({"friends": [{"uid": 2002, "nickname": "rival", "state": 1, "level": 9}]})";
    }
    void SetUp() override {
        support::ServiceSceneFixture::SetUp();
        card = FriendInfoLayer::create();
        engine::Director::getInstance()->getRunningScene()->addChild(card);
        // Toast checks compare the whole list, so the record has to start empty.
        ui::TipText::clearShownRecord();
    }
    // Reads the front friend afresh on each call and needs a list that is not empty.
    void showRival() { card->setData(*dal::gFriends->friends.front()); }
    // Sends one gift entry for uid 2002 and refills the card from it. gifts(1, 0, 2), for example,
    // delivers [[2002, 1, 0, 2]].
    void gifts(int sent, int state, int days) {
        deliver(R"({"message": "energy_list", "gifts": [[2002, )" + std::to_string(sent) + ", " + std::to_string(state) +
                ", " + std::to_string(days) + "]]}");
        showRival();
    }
    bool boxShown() const {
        return engine::testing::findByTag(engine::Director::getInstance()->getRunningScene(), ui::TipBox::kTag, false);
    }

    FriendInfoLayer* card = nullptr;
};

TEST_F(FriendInfoLayerTest, EnergyStateBySentGiftAndDays) {
    struct Case {
        int s, a, d;
        bool giveShown, giveOn, acceptShown, acceptOn, sentMark, acceptedMark;
        // The second number is the received gift's state: 1 can be accepted, 0 shows the accepted
        // mark in place of the button, and 2 leaves the button visible but disabled. The text
        // counts one day more than the message does, so 0 days reads 1 and 2 reads 3, and at 3
        // days it is empty.
        std::string text;
    } cases[] = {
        {0, 1, 0, true, true, true, true, false, false, GameUtils::formatLocalized("friend_last_send_energy", "d", 1)},
        {1, 0, 2, false, false, false, false, true, true, GameUtils::formatLocalized("friend_last_send_energy", "d", 3)},
        {0, 2, 3, true, true, true, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << c.a << c.d);
        gifts(c.s, c.a, c.d);
        EXPECT_EQ(card->getGiveButton()->isVisible(), c.giveShown);
        EXPECT_EQ(card->getGiveButton()->isEnabled(), c.giveOn);
        EXPECT_EQ(card->getAcceptButton()->isVisible(), c.acceptShown);
        EXPECT_EQ(card->getAcceptButton()->isEnabled(), c.acceptOn);
        EXPECT_EQ(card->getSentMark()->isVisible(), c.sentMark);
        EXPECT_EQ(card->getAcceptedMark()->isVisible(), c.acceptedMark);
        EXPECT_EQ(card->getGiftText()->getText(), c.text);
        EXPECT_FALSE(card->getAddButton()->isEnabled());
        EXPECT_TRUE(card->getDeleteButton()->isEnabled());
        EXPECT_TRUE(card->getMessageButton()->isEnabled());
    }
    // The last case left the give button enabled and the gift text empty, so these checks also
    // prove that setData replaces what the former friend had set.
    entities::FriendInfo stranger;
    stranger.publicInfo.uid = 4004;
    stranger.publicInfo.nickname = "walker";
    card->setData(stranger);
    EXPECT_FALSE(card->getGiveButton()->isEnabled());
    EXPECT_FALSE(card->getAcceptButton()->isEnabled());
    EXPECT_FALSE(card->getMessageButton()->isEnabled()) << "offline";
    EXPECT_TRUE(card->getAddButton()->isEnabled());
    EXPECT_EQ(card->getGiftText()->getText(), localized("friend_last_send_energy_3"));
}

// Limits are tried on both sides: 19 and 20 gifts sent, 14 and 15 accepted, and energy at 198, 199
// and 200. At 199 the accept waits for a confirmation, and at 200 it is refused.
TEST_F(FriendInfoLayerTest, GiftLimitsAndTheEnergyCapDecideBeforeAnyRequest) {
    gifts(0, 1, 0);
    struct Case {
        const char* name;
        unsigned sent, accepted, energy;
        bool give;
        std::uint16_t opcode;
        std::string toast;
        bool box;
    } cases[] = {
        {"give under the limit", 19, 0, 100, true, 1022, "", false},
        {"give at the limit", 20, 0, 100, true, support::NoRequest, localized("friend_send_energy_max"), false},
        {"accept below 199", 0, 14, 198, false, 1024, "", false},
        {"accept at 199 asks first", 0, 14, 199, false, support::NoRequest, "", true},
        {"accept at 200", 0, 14, 200, false, support::NoRequest, localized("main.energy_full"), false},
        {"accept at the limit", 0, 15, 100, false, support::NoRequest, localized("friend_accept_energy_max"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::TipText::clearShownRecord();
        // Both counters and the energy are set in every case, so no case depends on what an
        // earlier request or its answer left behind.
        dal::gFriends->energySendCount = static_cast<std::uint8_t>(c.sent);
        dal::gFriends->energyAcceptCount = static_cast<std::uint8_t>(c.accepted);
        dal::gCharacter->energy = static_cast<std::uint16_t>(c.energy);
        // Both requests carry just the friend's uid as four little-endian bytes: 2002 is 0x07D2,
        // hence d2070000.
        support::expectGoldenRequests(server, {{c.name, [&] {
            if (c.give) {
                card->onGiveEnergy(nullptr);
            } else {
                card->onAcceptEnergy(nullptr);
            }
        }, c.opcode, c.opcode == support::NoRequest ? "" : "d2070000"}});
        // A request's answer toasts too; a refusal is the only toast.
        if (!c.toast.empty()) {
            EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        }
        // The case after the confirmed one expects no box, so confirming must also have closed it.
        EXPECT_EQ(boxShown(), c.box);
        if (c.box) {
            auto* box = static_cast<ui::TipBox*>(
                engine::testing::findByTag(engine::Director::getInstance()->getRunningScene(), ui::TipBox::kTag, false));
            // The request held back at 199 goes out on confirmation, with the same opcode and body
            // as a direct accept.
            support::expectGoldenRequests(server, {{"confirmed", [&] { box->getConfirmButton()->activate(nullptr); }, 1024, "d2070000"}});
        }
    }
}

TEST_F(FriendInfoLayerTest, DeleteAsksFirstAndLooksTheFriendUpAgain) {
    showRival();
    card->onDelete(nullptr);
    auto* box = static_cast<ui::TipBox*>(
        engine::testing::findByTag(engine::Director::getInstance()->getRunningScene(), ui::TipBox::kTag, false));
    ASSERT_NE(box, nullptr);
    // The friend leaves the list while the box is still open. Confirming must look the uid up
    // again and send nothing, not act on the friend the card was filled with.
    deliver(R"({"message": "friend_update", "removed": [2002]})");
    support::expectGoldenRequests(server, {{"friend already gone", [&] { box->getConfirmButton()->activate(nullptr); },
                                            support::NoRequest, ""}});
}

}  // namespace
