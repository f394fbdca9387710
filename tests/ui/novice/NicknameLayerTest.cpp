/*
 * Drives the naming layer against the fixture's scripted server, both as a first naming, shown
 * with a callback, and as a rename card, shown with true. Taken names are scripted before the
 * layer is shown; settle then waits for the random button to come back before a name is confirmed.
 * Requests are judged by opcode, 13 for the name checks and 5 for the set, and deliver("") hands
 * over those sent since its last call. A retainer keeps the layer readable after it has left the
 * scene.
 */
#include "ui/novice/NicknameLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FBInterface.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "engine/EditBox.h"
#include "engine/JavaBridge.h"
#include "engine/MenuItemSprite.h"
#include "scene/MessageQueue.h"
#include "shared/Retainer.h"
#include "support/ServiceSceneFixture.h"
#include "testing/JavaHandlers.h"
#include "testing/WidgetHooks.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TextCut.h"
#include "ui/fb/FbMessage.h"

namespace {

using ui::novice::NicknameLayer;

struct Continuation {
    int calls = 0;
    void on() { ++calls; }
};

// Matches only at the start of a request, so the same text inside a body does not count. The space
// that ends the head keeps opcode 5 from also matching opcode=51.
std::size_t countOf(const std::vector<std::string>& requests, int opcode) {
    const std::string head = "opcode=" + std::to_string(opcode) + " ";
    std::size_t count = 0;
    for (const std::string& request : requests) count += request.rfind(head, 0) == 0 ? 1 : 0;
    return count;
}

class NicknameLayerTest : public support::ServiceSceneFixture {
protected:
    std::string character() const override { return R"({"nickname": "hero", "gender": 1})"; }
    void TearDown() override {
        // The user name sits in a shared instance that outlasts the test, so the next naming could
        // start from it.
        FBInstance()->setFbUserName("");
        support::ServiceSceneFixture::TearDown();
    }

    // A first naming drawing from one boy name and one last name, so every proposal is "Aldo Stone".
    NicknameLayer* firstNaming() {
        NicknameLayer* layer = NicknameLayer::create();
        hold = shared::Retainer(layer);
        // Must come before show, which already makes the first proposal. The lists are last names,
        // boy names and girl names, so Cara goes unused here.
        layer->setNameLists({"Stone"}, {"Aldo"}, {"Cara"});
        layer->show(shared::bind(&Continuation::on, &next));
        return layer;
    }
    // Runs until the layer gives the random button back (a check was free or the tries ran out).
    void settle(NicknameLayer* layer) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(server.runUntil([&] { return layer->getRandomButton()->isEnabled(); }));
    }
    // names is the text of a whole JSON array, brackets included.
    void takenNames(const std::string& names) {
        server.command(R"({"cmd": "account", "taken_names": )" + names + "}");
    }
    void confirm(NicknameLayer* layer, const std::string& typed) {
        layer->getEditBox()->setText(typed);
        layer->getConfirmItem()->activate();
    }
    // Call it before the layer is shown, because show already takes up the Facebook name.
    static void asFacebook(const char* userName) {
        dal::gCharacter->loginSdkName = "fb";
        FBInstance()->setFbUserName(userName);
    }
    static bool loggedName() {
        for (const auto& call : engine::testing::javaCalls())
            if (call.method == "ga_eventLog" && !call.args.empty() && call.args[0].asString() == "Name") return true;
        return false;
    }

    Continuation next;
    shared::Retainer hold;
};

// The length is not a byte count: a 3-byte character counts 2, so six of them give 12 and pass,
// while twelve give 24 and are refused.
TEST_F(NicknameLayerTest, TheRulesRefuseInTheirOrder) {
    const std::string han = "\xE4\xB8\xAD";  // one 3-byte character
    std::string twelveHan;
    std::string sixHan;
    for (int i = 0; i < 12; ++i) twelveHan += han;
    for (int i = 0; i < 6; ++i) sixHan += han;
    struct Case {
        std::string name;
        const char* refusal;
    } cases[] = {
        {"", "novice_nickname_empty"},
        {"hero", "novice_nickname_exist"},
        {"\xC3\xA9", "novice_input_tip2"},
        {twelveHan, "novice_input_tip4"},
        {sixHan, nullptr},
        // 268 counts 12 once the count wraps at 8 bits
        {std::string(268, 'a'), "novice_input_tip4"},
        // the emoji test lets every text through
        {"ab\xF0\x9F\x98\x80", nullptr},
        {"Aldo Stone", nullptr},
    };
    for (const Case& c : cases) {
        // Null means the name is accepted. Both sides turn it into an empty text, since a
        // std::string must not be built from a null pointer.
        const char* refusal = NicknameLayer::refusal(c.name, "hero");
        EXPECT_EQ(refusal ? std::string(refusal) : "", c.refusal ? std::string(c.refusal) : "") << c.name.size();
    }
    EXPECT_EQ(NicknameLayer::getLength(twelveHan), 24u);
}

TEST_F(NicknameLayerTest, AFirstNamingProposesACheckedNameAndContinuesAfterTheSet) {
    NicknameLayer* layer = firstNaming();
    EXPECT_FALSE(layer->getCloseButton()->isVisible());
    settle(layer);
    EXPECT_EQ(layer->getEditBox()->getText(), "Aldo Stone");

    confirm(layer, "hero");
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("novice_nickname_exist")});
    EXPECT_EQ(countOf(deliver(""), 5), 0u) << "the current nickname is not sent";

    // The name is typed in an editing session this time, and finishing it trims the spaces on both
    // sides.
    layer->getEditBox()->setText("");
    layer->getEditBox()->openEditing();
    engine::testing::typeText(layer->getEditBox(), "  Aldo Stone  ");
    engine::testing::finishEditing(layer->getEditBox());
    EXPECT_EQ(layer->getEditBox()->getText(), "Aldo Stone");
    layer->getConfirmItem()->activate();
    ASSERT_TRUE(server.runUntil([&] { return next.calls > 0; }));
    EXPECT_EQ(next.calls, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_TRUE(loggedName());
    EXPECT_EQ(toasts().back(), localized("novice_set_nickname_success"));
}

// Mend: a double tap on confirm sent two sets.
TEST_F(NicknameLayerTest, ConfirmSendsOnceUntilItsAnswer) {
    NicknameLayer* layer = firstNaming();
    settle(layer);
    deliver("");
    toasts();
    // Both taps come before the server runs again, so the second one meets a set still waiting for
    // its answer.
    server.command(R"({"cmd": "account", "nickname_result": 1})");
    layer->getConfirmItem()->activate();
    layer->getConfirmItem()->activate();
    ASSERT_TRUE(server.runUntil([&] { return !toasts().empty(); }));
    EXPECT_EQ(countOf(deliver(""), 5), 1u);
    EXPECT_TRUE(layer->getConfirmItem()->isEnabled()) << "a refused name may be changed and sent again";
}

TEST_F(NicknameLayerTest, RefusedProposalsStopAfterTheirTriesAndTheRollStaysUsable) {
    // The only name the lists can give is taken, so each check is refused until the tries are used
    // up.
    takenNames(R"(["Aldo Stone"])");
    NicknameLayer* layer = firstNaming();
    settle(layer);
    EXPECT_EQ(countOf(deliver(""), 13), std::size_t{NicknameLayer::MaxProposals});
    EXPECT_TRUE(layer->getEditBox()->getText().empty()) << "only checked names are shown";

    layer->getRandomButton()->activate(nullptr);
    // settle depends on the button going off at the tap: it would return at once if the button
    // were still enabled from the round before.
    EXPECT_FALSE(layer->getRandomButton()->isEnabled());
    settle(layer);
    EXPECT_EQ(countOf(deliver(""), 13), std::size_t{NicknameLayer::MaxProposals}) << "a tap starts a new round";
}

// Without a last name no full name can be built. settle cannot be used here, as the button does
// not come back.
TEST_F(NicknameLayerTest, EmptyNameListsProposeNothing) {
    NicknameLayer* layer = NicknameLayer::create();
    shared::Retainer keep(layer);
    layer->setNameLists({}, {"Aldo"}, {});
    layer->show(shared::bind(&Continuation::on, &next));
    EXPECT_EQ(countOf(deliver(""), 13), 0u);
    EXPECT_FALSE(layer->getRandomButton()->isEnabled());
}

TEST_F(NicknameLayerTest, ProposalsAreCutOnCharacterBoundaries) {
    std::string longName;
    for (int i = 0; i < 30; ++i) longName += "\xE4\xB8\xAD";
    NicknameLayer* layer = NicknameLayer::create();
    shared::Retainer keep(layer);
    layer->setNameLists({longName}, {longName}, {longName});
    layer->show(shared::bind(&Continuation::on, &next));
    const std::string& proposed = layer->getProposedName();
    EXPECT_LE(proposed.size(), NicknameLayer::MaxProposalBytes);
    // Each character of the names takes 3 bytes, so a remainder means a split one: a cut at 31
    // bytes would leave 1 over.
    EXPECT_EQ(proposed.size() % 3, 0u);
    EXPECT_EQ(ui::TextCut::head(proposed, proposed.size()), proposed);
}

TEST_F(NicknameLayerTest, AFacebookNameIsProposedOnceThenRandomNamesFollow) {
    asFacebook("Fbname");
    takenNames(R"(["Fbname"])");
    NicknameLayer* layer = firstNaming();
    // The proposal can be read before the server answers, while the edit box waits for a passed
    // check.
    EXPECT_EQ(layer->getProposedName(), "Fbname");
    settle(layer);
    // One check for the taken Facebook name and one for the random name that passed.
    EXPECT_EQ(countOf(deliver(""), 13), 2u);
    EXPECT_EQ(layer->getEditBox()->getText(), "Aldo Stone");
}

TEST_F(NicknameLayerTest, AFacebookNamingHoldsTheTutorialOnlyForAQueuedSharePrompt) {
    asFacebook("hero");
    NicknameLayer* layer = firstNaming();
    settle(layer);
    dal::gNovice->waitingQuestUpdate = false;
    confirm(layer, "Aldo Stone");
    ASSERT_TRUE(server.runUntil([&] { return layer->getParent() == nullptr; }));
    EXPECT_EQ(next.calls, 1) << "no share 1: nothing would release a hold";
    EXPECT_FALSE(dal::gNovice->waitingQuestUpdate);

    // The same naming again, now with a share of id 1 in the table. The continuation count stays
    // at 1 from the first round, because the queued prompt takes over.
    tables.write("tpl/fbshare.xml", R"(<?xml version="1.0"?><shares>
        <share id="1" name="Named" caption="c" description="d" link="l" picture="p" tips="t"/></shares>)");
    ASSERT_TRUE(tables.parse());
    layer = firstNaming();
    settle(layer);
    confirm(layer, "Cara Stone");
    ASSERT_TRUE(server.runUntil([&] { return layer->getParent() == nullptr; }));
    EXPECT_EQ(next.calls, 1) << "the prompt continues the tutorial";
    EXPECT_TRUE(dal::gNovice->waitingQuestUpdate);
    scene::MessageQueue* queue = scene::MessageQueue::getInstance();
    // The prompt may still be waiting or may already be the current message; either counts.
    const bool queued = !queue->queuedMessages().empty() || queue->getCurrentMessage();
    EXPECT_TRUE(queued);
}

// The rename card fills in the Facebook name at once and offers no random names. Result 3 brings
// the toast about the missing card and leaves the layer open.
TEST_F(NicknameLayerTest, TheRenameCardClosesFreelyAndStaysOnARefusal) {
    asFacebook("Fbname");
    NicknameLayer* layer = NicknameLayer::create();
    hold = shared::Retainer(layer);
    layer->show(true);
    EXPECT_TRUE(layer->getCloseButton()->isVisible());
    EXPECT_FALSE(layer->getRandomButton()->isVisible());
    EXPECT_EQ(layer->getEditBox()->getText(), "Fbname");

    server.command(R"({"cmd": "account", "nickname_result": 3})");
    layer->getConfirmItem()->activate();
    ASSERT_TRUE(server.runUntil([&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("nickname.no_rename_card")});
    EXPECT_NE(layer->getParent(), nullptr);

    layer->getCloseButton()->activate(nullptr);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(countOf(deliver(""), 5), 1u);
    EXPECT_EQ(countOf(deliver(""), 13), 0u);
}

}  // namespace
