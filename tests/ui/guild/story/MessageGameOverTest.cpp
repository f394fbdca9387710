/*
 * Checks the notice that tells a player the guild battle's final place, from its entry in the
 * message queue to the confirm click. An entry waits until the queue's context allows it, then
 * shows a layer after a delay, and is done once that layer is confirmed or removed. The queue is a
 * singleton, so the fixture destroys it around each test, and time moves only by steps of the test
 * clock.
 */
#include "ui/guild/story/MessageGameOver.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "scene/MessageQueue.h"
#include "shared/Retainer.h"
#include "testing/TestClock.h"
#include "ui/Scale9Button.h"
#include "ui/guild/story/MessageGameOverMessage.h"
#include "ui/guild/story/StoryFixture.h"

namespace {

using ui::guild::story::MessageGameOver;
using ui::guild::story::MessageGameOverMessage;

class MessageGameOverTest : public storytest::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        scene::MessageQueue::destroyInstance();
    }
    void TearDown() override {
        scene::MessageQueue::destroyInstance();
        StoryFixture::TearDown();
    }
    static scene::MessageQueue* queue() { return scene::MessageQueue::getInstance(); }
    // One queue check and the notice's delayed show.
    static MessageGameOver* notice() {
        queue()->checkMessage();
        engine::testing::TestClock::step(scene::MessageQueue::CheckInterval);
        engine::testing::TestClock::step(MessageGameOver::kShowDelay);
        return engine::testing::findByType<MessageGameOver>(engine::Director::getInstance()->getRunningScene());
    }
};

TEST_F(MessageGameOverTest, TheNoticeWaitsForTheCityAndFinishesOnConfirm) {
    MessageGameOverMessage* message = MessageGameOverMessage::create(3);
    // Held by the test so that isDone can still be read after the queue has finished with the
    // entry.
    const shared::Retainer keep(message);
    EXPECT_EQ(message->getOrder(), 1);
    EXPECT_EQ(message->getContextMask(), 1);
    queue()->addOrderMessage(message);
    queue()->setContext(scene::MESSAGE_CONTEXT_MAP);
    EXPECT_EQ(notice(), nullptr) << "never over the world map";
    queue()->setContext(scene::MESSAGE_CONTEXT_MAIN);
    MessageGameOver* shown = notice();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getTextLabel(), nullptr);
    EXPECT_EQ(shown->getTextLabel()->getText(), "The guild battle is over: your guild took place 3.");
    // Being shown is not enough; only the confirm click below finishes the entry.
    EXPECT_FALSE(message->isDone());
    shown->onMenuHandler(shown->getConfirmButton());
    EXPECT_TRUE(message->isDone());
    // A finished entry must not be shown a second time.
    EXPECT_EQ(notice(), nullptr);
}

// Mend: a scene change took the layer away unconfirmed and the queue waited for it for good.
TEST_F(MessageGameOverTest, ALayerLeavingUnconfirmedFinishesItsEntry) {
    MessageGameOverMessage* message = MessageGameOverMessage::create(1);
    const shared::Retainer keep(message);
    queue()->addOrderMessage(message);
    queue()->setContext(scene::MESSAGE_CONTEXT_MAIN);
    MessageGameOver* shown = notice();
    ASSERT_NE(shown, nullptr);
    // Removing the layer stands for a scene change: no confirm click happens, yet the entry must
    // be done so that later ones can follow.
    shown->removeFromParent();
    EXPECT_TRUE(message->isDone());
}

TEST_F(MessageGameOverTest, TheTextIsCutAtACharacterBoundary) {
    // 65535 is the largest 16-bit number, so the place takes five digits. The text must stay
    // within kTextBytes and still hold all of them.
    MessageGameOverMessage* message = MessageGameOverMessage::create(65535);
    const shared::Retainer keep(message);
    MessageGameOver* layer = MessageGameOver::create(message, 65535);
    layer->show();
    // The layer is shown without the queue here, so only its own delay has to pass before the
    // label exists.
    engine::testing::TestClock::step(MessageGameOver::kShowDelay);
    ASSERT_NE(layer->getTextLabel(), nullptr);
    EXPECT_LE(layer->getTextLabel()->getText().size(), MessageGameOver::kTextBytes);
    EXPECT_NE(layer->getTextLabel()->getText().find("65535"), std::string::npos) << "%u of the number";
}

}  // namespace
