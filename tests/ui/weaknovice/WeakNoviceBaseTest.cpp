/*
 * Tests the life cycle that guides share: show, lift, finish and leaving the scene. ProbeGuide
 * makes holdQueue() and lift() callable, start() attaches the two counters in Ends, and
 * flagRequests() picks the flag messages out of what settle() returns. The cases keep two endings
 * apart: finish() raises finishEvent, while being taken off the scene unfinished raises leftEvent.
 * Either one has to release the message queue if the guide was holding it.
 */
#include "ui/weaknovice/WeakNoviceBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/MessageQueue.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"

namespace {

// The base as a guide of its own, to drive its protocol.
class ProbeGuide : public ui::weaknovice::WeakNoviceBase {
public:
    static ProbeGuide* create(dal::WeakNoviceType guideType) {
        auto* guide = engine::createAutoreleased<ProbeGuide>();
        if (guide) guide->type = guideType;
        return guide;
    }
    using WeakNoviceBase::holdQueue;
    using WeakNoviceBase::lift;
};

struct Ends {
    int finished = 0;
    int left = 0;
    void onFinish() { ++finished; }
    void onLeft() { ++left; }
};

class WeakNoviceBaseTest : public support::CitySceneTest {
protected:
    ProbeGuide* start(dal::WeakNoviceType guideType, engine::Node* node) {
        ProbeGuide* guide = ProbeGuide::create(guideType);
        // Both listeners are attached before show(), so nothing raised during it is missed. The
        // returned guide is not retained here: a test that reads it after it has left the scene
        // holds a Retainer.
        guide->finishEvent.attach(shared::bind(&Ends::onFinish, &ends));
        guide->leftEvent.attach(shared::bind(&Ends::onLeft, &ends));
        guide->show(node);
        return guide;
    }
    // Guide-flag requests sent since.
    std::vector<std::string> flagRequests() {
        std::vector<std::string> found;
        for (const std::string& request : settle())
            if (request.find("opcode=1203 ") != std::string::npos) found.push_back(request);
        return found;
    }
    Ends ends;
};

TEST_F(WeakNoviceBaseTest, ShowRecordsTheFlagAndFinishEndsOnce) {
    dal::gNovice->flags.reset(dal::WEAK_NOVICE_STORY_SWEEP);
    ProbeGuide* guide = start(dal::WEAK_NOVICE_STORY_SWEEP, city);
    shared::Retainer hold(guide);
    EXPECT_EQ(guide->getParent(), city);
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_STORY_SWEEP)) << "done as soon as shown";
    EXPECT_EQ(flagRequests().size(), 1u);

    // Set by hand, so the check further down shows that finish() clears it.
    dal::gNovice->guideTargetFlag = true;
    guide->finish();
    // The second call must change nothing: one finishEvent and one more request in total.
    guide->finish();
    EXPECT_EQ(ends.finished, 1);
    EXPECT_EQ(ends.left, 0) << "a finished guide leaving is no loss";
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_FALSE(dal::gNovice->guideTargetFlag);
    EXPECT_EQ(flagRequests().size(), 1u) << "finish sends the flag again, once";
}

TEST_F(WeakNoviceBaseTest, TypeNoneSendsNoFlagAndNullShowsOnTheScene) {
    ProbeGuide* guide = start(dal::WEAK_NOVICE_NONE, nullptr);
    EXPECT_EQ(guide->getParent(), engine::Director::getInstance()->getRunningScene());
    guide->finish();
    EXPECT_TRUE(flagRequests().empty());
}

TEST_F(WeakNoviceBaseTest, LeavingTheSceneUnendedFreesTheQueueButLiftingDoesNot) {
    scene::MessageQueue* queue = scene::MessageQueue::getInstance();
    ProbeGuide* guide = start(dal::WEAK_NOVICE_NONE, city);
    shared::Retainer hold(guide);
    guide->holdQueue();
    EXPECT_TRUE(queue->paused);
    // The parent changes from the city to the running scene here, and that move must not count as
    // leaving.
    guide->lift();
    EXPECT_EQ(guide->getParent(), engine::Director::getInstance()->getRunningScene());
    EXPECT_EQ(guide->getPosition(), engine::Point(0, 0));
    EXPECT_TRUE(queue->paused) << "lifted above the windows, still running";
    EXPECT_EQ(ends.left, 0);

    // Removed without finish(), so this is the lost case: the queue resumes and only leftEvent is
    // raised.
    guide->removeFromParent();
    EXPECT_FALSE(queue->paused);
    EXPECT_FALSE(guide->isHoldingQueue());
    EXPECT_EQ(ends.left, 1);
    EXPECT_EQ(ends.finished, 0);
}

TEST_F(WeakNoviceBaseTest, FinishingReleasesTheQueueItHeld) {
    scene::MessageQueue* queue = scene::MessageQueue::getInstance();
    ProbeGuide* guide = start(dal::WEAK_NOVICE_NONE, city);
    guide->holdQueue();
    // No reference is held, so the guide is not touched after this call; the queue and the
    // counters tell the result.
    guide->finish();
    EXPECT_FALSE(queue->paused);
    EXPECT_EQ(ends.left, 0);
}

}  // namespace
