/*
 * Checks actions that finish within one step: visibility switches, placement, calls on an object
 * and removal from the scene. The tests add a sprite to the fixture's scene, run an action on it
 * and step the test clock, since running an action changes nothing until the next frame. Callee
 * counts the calls it gets, which shows whether a call ran once, ran again or was skipped. Callees
 * are made and released by hand, so their lifetime can be ended while an action still refers to
 * them.
 */
#include "engine/InstantActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"

namespace et = engine::testing;

namespace {

// Records calls; the node form also records which node it was given.
class Callee : public engine::Node {
public:
    // The new node starts with one reference, which belongs to the caller and must be released by
    // it.
    static Callee* make() { return new Callee(); }
    void hit() { ++calls; }
    void hitWith(engine::Node* node) {
        ++calls;
        given = node;
    }
    int calls = 0;
    engine::Node* given = nullptr;
};

class InstantActionsTest : public CoreFixture {
protected:
    engine::Sprite* addSprite() {
        engine::Sprite* sprite = engine::Sprite::create();
        scene->addChild(sprite);
        return sprite;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) et::TestClock::step(kFrame);
    }
};

TEST_F(InstantActionsTest, VisibilityAndPlacement) {
    struct Case {
        const char* name;
        bool visibleBefore;
        // A factory rather than a ready action, so the action is created only when its row is run.
        engine::Action* (*make)();
        bool visibleAfter;
    };
    const Case cases[] = {
        {"show", false, []() -> engine::Action* { return engine::Show::create(); }, true},
        {"hide", true, []() -> engine::Action* { return engine::Hide::create(); }, false},
        {"toggle on", false, []() -> engine::Action* { return engine::ToggleVisibility::create(); }, true},
        {"toggle off", true, []() -> engine::Action* { return engine::ToggleVisibility::create(); }, false},
        {"show reversed", true, []() -> engine::Action* { return engine::Show::create()->reverse(); }, false},
        {"hide reversed", false, []() -> engine::Action* { return engine::Hide::create()->reverse(); }, true},
    };
    for (const Case& c : cases) {
        engine::Sprite* sprite = addSprite();
        sprite->setVisible(c.visibleBefore);
        sprite->runAction(c.make());
        EXPECT_EQ(sprite->isVisible(), c.visibleBefore) << c.name;  // performs at the first step
        frames(1);
        EXPECT_EQ(sprite->isVisible(), c.visibleAfter) << c.name;
        EXPECT_EQ(sprite->runningActionCount(), 0u) << c.name;
    }
    engine::Sprite* sprite = addSprite();
    sprite->runAction(engine::Place::create(engine::Point(7, 8)));
    frames(1);
    EXPECT_EQ(sprite->getPosition(), engine::Point(7, 8));
}

TEST_F(InstantActionsTest, CallsRunOnceAndTheNodeFormGetsTheTarget) {
    Callee* callee = Callee::make();
    engine::Sprite* sprite = addSprite();
    sprite->runAction(engine::CallFunction::create(callee, &Callee::hit));
    // The first frame makes the call; the other two would expose an action that stays on the node
    // and calls again.
    frames(3);
    EXPECT_EQ(callee->calls, 1);

    sprite->runAction(engine::CallFunctionWithNode::create(callee, &Callee::hitWith));
    frames(1);
    EXPECT_EQ(callee->calls, 2);
    EXPECT_EQ(callee->given, sprite);

    // The reverse and the copy make the same call.
    engine::CallFunction* call = engine::CallFunction::create(callee, &Callee::hit);
    // copy() hands the test a reference of its own, which is released once the sprite runs the
    // copy. The reversed call and the copy then run in the same frame and take the count from 2 to
    // 4.
    engine::CallFunction* copy = call->copy();
    sprite->runAction(call->reverse());
    sprite->runAction(copy);
    copy->release();
    frames(1);
    EXPECT_EQ(callee->calls, 4);
    callee->release();
}

TEST_F(InstantActionsTest, CallToADestroyedCalleeIsSkipped) {
    Callee* callee = Callee::make();
    callee->retain();  // kept alive past the first release to check its count
    engine::Sprite* sprite = addSprite();
    engine::CallFunction* call = engine::CallFunction::create(callee, &Callee::hit);
    EXPECT_EQ(callee->referenceCount(), 2u);  // not retained by the action
    sprite->runAction(engine::Sequence::create(engine::Delay::create(0.1f), call));
    callee->release();
    callee->release();  // destroyed before the call comes due
    // Copied after the callee is gone, so the copy too has to cope with a dead callee and not only
    // the call already waiting in the sequence.
    engine::CallFunction* lateCopy = call->copy();
    frames(10);
    EXPECT_EQ(sprite->runningActionCount(), 0u);
    sprite->runAction(lateCopy);
    lateCopy->release();
    frames(1);  // nothing to check but that nothing touches the dead callee (sanitizers)
}

TEST_F(InstantActionsTest, RemoveSelfEndsASequenceSafely) {
    Callee* callee = Callee::make();
    engine::Sprite* sprite = addSprite();
    // Leaving the scene drops the parent's reference, so the test needs its own to read the sprite
    // afterwards.
    sprite->retain();
    sprite->runAction(engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Point(5, 0)),
                                               engine::RemoveSelf::create(),
                                               engine::CallFunction::create(callee, &Callee::hit)));
    // The first step has elapsed time 0, so after six frames only 5/60 s of the 0.1 s move has
    // passed. The seventh frame reaches 6/60 s and ends it.
    frames(6);
    EXPECT_EQ(sprite->getParent(), scene);
    frames(1);  // the move ends and the node leaves in the same frame
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(sprite->getPosition(), engine::Point(5, 0));
    EXPECT_EQ(sprite->runningActionCount(), 0u);
    EXPECT_EQ(callee->calls, 0);  // the clean-up stopped the rest of the sequence
    sprite->release();
    callee->release();
}

TEST_F(InstantActionsTest, RemoveSelfWithoutCleanupDetachesTheNode) {
    engine::Sprite* sprite = addSprite();
    sprite->retain();
    // With false the node is only required to leave its parent; what becomes of its actions is not
    // checked here.
    sprite->runAction(engine::RemoveSelf::create(false));
    frames(1);
    EXPECT_EQ(sprite->getParent(), nullptr);
    sprite->release();
}

}  // namespace
