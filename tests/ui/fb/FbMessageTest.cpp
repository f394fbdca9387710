/*
 * Runs the Facebook share prompt the way its queue would and checks what reaches the Java side.
 * Executing the message shows a tip box if the share has a template; confirming calls the share
 * method with the template's fields, cancelling calls nothing, and either answer ends the prompt.
 * Without a template it ends at once. Share 1 also has to release the tutorial, which would
 * otherwise keep waiting.
 */
#include "ui/fb/FbMessage.h"

#include <string>
#include <vector>

#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/JavaBridge.h"
#include "engine/Scene.h"
#include "support/ServiceSceneFixture.h"
#include "testing/JavaHandlers.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"

namespace {

using ui::fb::FbMessage;

// The sample share table holds share 15.
constexpr std::uint32_t kShare = 15;

class FbMessageTest : public support::ServiceSceneFixture {
protected:
    ui::TipBox* box() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return static_cast<ui::TipBox*>(engine::testing::findByTag(running, ui::TipBox::kTag, false));
    }
    static std::vector<engine::JavaBridge::Call> shares() {
        // Other Java calls may be recorded as well, so only the share method is counted.
        std::vector<engine::JavaBridge::Call> found;
        for (const auto& call : engine::testing::javaCalls()) {
            if (call.method == "sdk_fbShare") found.push_back(call);
        }
        return found;
    }
    // Runs the message as the queue would and answers its box.
    FbMessage* run(std::uint32_t shareId, bool confirm) {
        FbMessage* message = FbMessage::create(shareId, 1);
        // The extra reference keeps the message readable after the prompt has ended. Each caller
        // has to release what it gets back.
        message->retain();
        message->onExecute();
        // A share without a template shows no box, so there is nothing to answer and the confirm
        // flag has no effect.
        if (ui::TipBox* shown = box()) {
            (confirm ? shown->getConfirmButton() : shown->getCancelButton())->activate(nullptr);
            engine::testing::TestClock::runFrames(2);
        }
        return message;
    }
};

TEST_F(FbMessageTest, ConfirmingSharesTheFiveTemplateFieldsInOrder) {
    FbMessage* message = run(kShare, true);
    const auto calls = shares();
    ASSERT_EQ(calls.size(), 1u);
    std::vector<std::string> fields;
    // The fields are compared as a list because the Java method takes them by position.
    for (const engine::JavaValue& value : calls[0].args) fields.push_back(value.asString());
    EXPECT_EQ(fields, (std::vector<std::string>{"Level up", "I reached a new level", "Come and play with me",
                                                 "http://127.0.0.1/share", "http://127.0.0.1/share.png"}));
    EXPECT_TRUE(message->isDone()) << "the box went, so the prompt ended";
    message->release();
}

TEST_F(FbMessageTest, CancellingSharesNothingButEndsThePrompt) {
    FbMessage* message = run(kShare, false);
    EXPECT_TRUE(shares().empty());
    EXPECT_TRUE(message->isDone());
    message->release();
}

TEST_F(FbMessageTest, WithoutATemplateThePromptEndsAtOnceAndShareOneReleasesTheTutorial) {
    struct Counter {
        int steps = 0;
        void onStep() { ++steps; }
    } counter;
    // The counter stays attached through both runs, so a total of one step also shows that share
    // 9999 raised no event.
    dal::gNovice->stepEvent.attach(shared::bind(&Counter::onStep, &counter));
    dal::gNovice->waitingQuestUpdate = true;
    FbMessage* other = run(9999, true);
    EXPECT_TRUE(other->isDone());
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(dal::gNovice->waitingQuestUpdate) << "only share 1 waits for the tutorial";

    FbMessage* nickname = run(FbMessage::kNicknameShare, true);
    EXPECT_TRUE(nickname->isDone());
    EXPECT_FALSE(dal::gNovice->waitingQuestUpdate);
    EXPECT_EQ(counter.steps, 1);
    EXPECT_TRUE(shares().empty());
    other->release();
    nickname->release();
}

}  // namespace
