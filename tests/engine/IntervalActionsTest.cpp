/*
 * Checks actions that last for a time, the containers that combine them, and Follow. The tests run
 * an action on a node in the fixture's scene and step a test clock by fixed amounts, so the frame
 * in which something happens can be worked out exactly. ActionRecorder stands in for a real action
 * where timing matters: it keeps the progress values it was given and writes its start, progress
 * and stop to the shared journal. Tables of KindCase cover the real actions by comparing a node
 * property, as text, at the start, middle and end. An action's first step has elapsed time 0, and
 * the expected frame counts rest on that.
 */
#include "engine/IntervalActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ActionRecorder.h"
#include "CoreFixture.h"
#include "engine/ColorLayer.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using engine::Point;
namespace et = engine::testing;

namespace {

class IntervalActionsTest : public CoreFixture {
protected:
    void TearDown() override {
        for (engine::Object* object : kept) object->release();
    }
    // Keeps a finished action readable after the manager lets it go.
    template <class T>
    T* keep(T* object) {
        // Takes a reference that TearDown gives back. Returning the same pointer lets a test wrap
        // the creation of a recorder in this call.
        object->retain();
        kept.push_back(object);
        return object;
    }
    // Holds one reference per entry, so an object kept twice is also released twice.
    std::vector<engine::Object*> kept;

    engine::Sprite* addSprite() {
        engine::Sprite* sprite = engine::Sprite::create();
        scene->addChild(sprite);
        return sprite;
    }
    // The frame count when the action was run; its first step comes in the frame after.
    uint64_t run(engine::Node* node, engine::Action* action) {
        node->runAction(action);
        return et::TestClock::frameCount();
    }
    static void frames(int n, float dt = kFrame) {
        // A larger dt makes a step overshoot the end of an action, which the tests of left-over
        // time need.
        for (int i = 0; i < n; ++i) et::TestClock::step(dt);
    }
    // The journal without the in-between progress lines.
    static std::vector<std::string> milestones() {
        std::vector<std::string> kept;
        // The "@" is part of the search so that only exact ends match: "A t=0@5" and "A t=1@11"
        // stay, while "A t=0.5@8" is dropped. Lines without a progress value, such as starts,
        // stops and calls, stay as well.
        for (const std::string& line : journal)
            if (line.find(" t=") == std::string::npos || line.find(" t=0@") != std::string::npos ||
                line.find(" t=1@") != std::string::npos)
                kept.push_back(line);
        return kept;
    }
    // Builds a line in the journal's own form, for example "A start@12", so expected lists can be
    // compared with it directly.
    static std::string at(const std::string& what, uint64_t frame) { return what + "@" + std::to_string(frame); }
    // Matches anywhere in the line, so the part must be specific: "A start" does not count the "A'
    // start" of a reversed recorder.
    static int countLines(const std::string& part) {
        return static_cast<int>(
            std::count_if(journal.begin(), journal.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

// Because the first step has elapsed time 0, an action of k frames needs k + 1 steps: 0.5 s is 30
// frames and ends in the 31st. A zero-length action ends in its first step.
TEST_F(IntervalActionsTest, StandaloneTimingAtSixtyFrames) {
    struct Case {
        float duration;
        int lastFrame;  // frames after the run frame
    };
    const Case cases[] = {{0.5f, 31}, {0.1f, 7}, {1.0f, 61}, {kFrame, 2}, {0, 1}};
    for (const Case& c : cases) {
        engine::Sprite* sprite = addSprite();
        ActionRecorder* recorder = keep(ActionRecorder::create("a", c.duration));
        run(sprite, recorder);
        // Stops one frame short of the end, so the two counts below pin the finish to exactly one
        // frame.
        frames(c.lastFrame - 1);
        EXPECT_EQ(sprite->runningActionCount(), 1u) << c.duration;
        frames(1);
        EXPECT_EQ(sprite->runningActionCount(), 0u) << c.duration;
        ASSERT_EQ(static_cast<int>(recorder->ts.size()), c.lastFrame) << c.duration;
        // An action with a length begins at 0, while a zero-length one goes straight to 1 and
        // never reports 0.
        EXPECT_EQ(recorder->ts.front(), c.duration > 0 ? 0.0f : 1.0f);
        // The final value must arrive exactly once; a second 1 would apply the end state twice.
        EXPECT_EQ(std::count(recorder->ts.begin(), recorder->ts.end(), 1.0f), 1) << c.duration;
        EXPECT_TRUE(std::is_sorted(recorder->ts.begin(), recorder->ts.end()));
    }
}

// A reaches 0.1 s in the seventh step, journaled as n + 6, and B starts in that same step without
// losing a frame. B therefore ends at n + 12, and the call, having no length, runs in that step
// too. Thirteen frames cover it all.
TEST_F(IntervalActionsTest, SequenceHandsOnWithinTheStepAndCallsInTheEndFrame) {
    engine::Sprite* sprite = addSprite();
    struct Callee : engine::Node {
        void done() { journal.push_back(at("call", et::TestClock::frameCount())); }
    };
    auto* callee = new Callee();
    const uint64_t n = run(sprite, engine::Sequence::create(ActionRecorder::create("A", 0.1f),
                                                             ActionRecorder::create("B", 0.1f),
                                                             engine::CallFunction::create(callee, &Callee::done)));
    frames(13);
    // Frame k after the run is journaled as n + k - 1: the frames completed when it happened.
    EXPECT_EQ(milestones(), (std::vector<std::string>{at("A start", n), at("A t=0", n), at("A t=1", n + 6),
                                                      at("A stop", n + 6), at("B start", n + 6), at("B t=0", n + 6),
                                                      at("B t=1", n + 12), at("B stop", n + 12), at("call", n + 12)}));
    EXPECT_EQ(sprite->runningActionCount(), 0u);
    callee->release();
}

// The fourth step is at 0.3 s, 0.05 s past the end of A. B is first given 0 and then, still in
// that step, 0.05 / 0.25 = 0.2. The next steps give 0.15 / 0.25 = 0.6 and 0.25 / 0.25 = 1, so the
// whole sequence ends at 0.5 s with no time lost.
TEST_F(IntervalActionsTest, LeftOverTimeCarriesIntoTheNextAction) {
    engine::Sprite* sprite = addSprite();
    ActionRecorder* a = keep(ActionRecorder::create("A", 0.25f));
    ActionRecorder* b = keep(ActionRecorder::create("B", 0.25f));
    run(sprite, engine::Sequence::create(a, b));
    frames(6, 0.1f);  // elapsed 0, 0.1 ... 0.5
    const std::vector<float> expectA = {0, 0.4f, 0.8f, 1};
    const std::vector<float> expectB = {0, 0.2f, 0.6f, 1};
    ASSERT_EQ(a->ts.size(), expectA.size());
    ASSERT_EQ(b->ts.size(), expectB.size());
    for (size_t i = 0; i < expectA.size(); ++i) EXPECT_NEAR(a->ts[i], expectA[i], 1e-5) << i;
    for (size_t i = 0; i < expectB.size(); ++i) EXPECT_NEAR(b->ts[i], expectB[i], 1e-5) << i;
    EXPECT_EQ(sprite->runningActionCount(), 0u);
}

TEST_F(IntervalActionsTest, RepeatRestartsEachLoopAndCarriesTime) {
    engine::Sprite* sprite = addSprite();
    ActionRecorder* a = keep(ActionRecorder::create("A", 0.25f));
    run(sprite, engine::Repeat::create(a, 3));
    frames(8, 0.1f);  // elapsed 0.7
    EXPECT_EQ(sprite->runningActionCount(), 1u);
    frames(1, 0.1f);  // 0.8 passes the end at 0.75
    EXPECT_EQ(sprite->runningActionCount(), 0u);
    // Three loops mean three full start and stop pairs, and one final 1 in each, even though the
    // loop ends fall between frames.
    EXPECT_EQ(countLines("A start"), 3);
    EXPECT_EQ(countLines("A stop"), 3);
    // Index 4 in the milestones is the second start, after the first loop's start, t=0, t=1 and
    // stop. Nine frames have run, so the fourth step was journaled six below the current count. In
    // the recorder, index 5 follows 0, 0.4, 0.8, 1 and the new 0.
    EXPECT_EQ(std::count(a->ts.begin(), a->ts.end(), 1.0f), 3);
    // Loop 2 starts in the fourth step (elapsed 0.3) with 0.05 already gone: t = 0.2 in that same step.
    EXPECT_EQ(milestones()[4], "A start@" + std::to_string(et::TestClock::frameCount() - 6));
    EXPECT_NEAR(a->ts[5], 0.2f, 1e-5);
}

// Zero-length actions are the edge case for containers: a finite list of them must finish within
// one step, but an endless repeat of one must give control back after each pass instead of looping
// inside the step.
TEST_F(IntervalActionsTest, ZeroLengthActionsAndRepeats) {
    struct Counter : engine::Node {
        int calls = 0;
        void hit() { ++calls; }
    };
    auto* counter = new Counter();
    engine::Sprite* sprite = addSprite();
    run(sprite, engine::Sequence::create(engine::CallFunction::create(counter, &Counter::hit),
                                         engine::CallFunction::create(counter, &Counter::hit),
                                         engine::Repeat::create(engine::CallFunction::create(counter, &Counter::hit), 3)));
    frames(1);
    EXPECT_EQ(counter->calls, 5);  // every zero-length action runs in the first step
    EXPECT_EQ(sprite->runningActionCount(), 0u);

    // Reset so that the count below belongs to the endless repeat alone.
    counter->calls = 0;
    run(sprite, engine::RepeatForever::create(engine::CallFunction::create(counter, &Counter::hit)));
    frames(4);
    EXPECT_EQ(counter->calls, 4);  // once per step, never done
    EXPECT_EQ(sprite->runningActionCount(), 1u);
    counter->release();
}

// An endless action never finishes, so the sequence cannot move past it. A loop takes six frames,
// so starts fall in steps 1, 7 and so on up to 115, which makes 20 in 120 frames; the 21st would
// come in step 121.
TEST_F(IntervalActionsTest, RepeatForeverHoldsUpASequence) {
    engine::Sprite* sprite = addSprite();
    run(sprite, engine::Sequence::create(engine::RepeatForever::create(ActionRecorder::create("A", 0.1f)),
                                         ActionRecorder::create("B", 0.1f)));
    frames(120);
    EXPECT_EQ(countLines("A start"), 20);
    EXPECT_EQ(countLines("B start"), 0);
    EXPECT_EQ(sprite->runningActionCount(), 1u);
}

// Both inner actions start before either gets its first progress value. A then stops at n + 6
// while B goes on to n + 18, so A must not be stretched to the length of the spawn or stopped
// again when it ends.
TEST_F(IntervalActionsTest, SpawnEndsEachInnerActionOnItsOwnAndLastsTheLongest) {
    engine::Sprite* sprite = addSprite();
    engine::Spawn* spawn = engine::Spawn::create(ActionRecorder::create("A", 0.1f), ActionRecorder::create("B", 0.3f));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.3f);
    const uint64_t n = run(sprite, spawn);
    frames(19);
    EXPECT_EQ(milestones(), (std::vector<std::string>{at("A start", n), at("B start", n), at("A t=0", n),
                                                      at("B t=0", n), at("A t=1", n + 6), at("A stop", n + 6),
                                                      at("B t=1", n + 18), at("B stop", n + 18)}));
    EXPECT_EQ(sprite->runningActionCount(), 0u);
}

// After three frames A is under way and B has not begun. Stopping from outside must reach A
// exactly once and must not start B on the way out.
TEST_F(IntervalActionsTest, StopMidSequenceStopsTheRunningInnerAction) {
    engine::Sprite* sprite = addSprite();
    run(sprite, engine::Sequence::create(ActionRecorder::create("A", 0.1f), ActionRecorder::create("B", 0.1f)));
    frames(3);
    sprite->stopAllActions();
    EXPECT_EQ(countLines("A stop"), 1);
    EXPECT_EQ(countLines("B start"), 0);
}

// One node property as text, for the tables below.
using Reader = std::function<std::string(engine::Sprite*)>;
// "%g" drops trailing zeros and rounds to six significant digits, so table entries can be written
// as "55,30" and tiny float errors do not show.
std::string text(float a) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(a));
    return buffer;
}
std::string position(engine::Sprite* s) { return text(s->getPosition().x) + "," + text(s->getPosition().y); }
std::string scales(engine::Sprite* s) { return text(s->getScaleX()) + "," + text(s->getScaleY()); }
std::string rotation(engine::Sprite* s) { return text(s->getRotation()); }
// Opacity and colour channels are whole numbers, so halfway values appear cut down: 127.5 reads as
// "127".
std::string opacity(engine::Sprite* s) { return std::to_string(s->getOpacity()); }
std::string colour(engine::Sprite* s) {
    const engine::Rgb c = s->getColor();
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// One row of a table test. prepare sets the node's state before the action runs, make builds a new
// action at each call, and read turns the checked property into text. The reverse test compares
// only with atStart, so its rows leave the other two texts empty.
struct KindCase {
    const char* name;
    std::function<void(engine::Sprite*)> prepare;
    std::function<engine::Action*()> make;
    Reader read;
    const char* atStart;
    const char* atMiddle;
    const char* atEnd;
};

// Each row lasts one second. FadeIn and FadeOut start from 0 and 255 whatever the opacity was
// before. With two jumps the middle falls between them, so only the 4 of the overall rise is left.
// TintBy keeps channels in range: blue goes 50, 200 and then 255 rather than 350. Speed plays a
// two-second move at double rate, and Repeat has done two of its four loops at the middle, giving
// 8.
std::vector<KindCase> kindCases() {
    return {
        {"MoveTo", [](auto* s) { s->setPosition(Point(10, 10)); }, [] { return engine::MoveTo::create(1, Point(100, 50)); },
         position, "10,10", "55,30", "100,50"},
        {"MoveBy", [](auto* s) { s->setPosition(Point(10, 10)); }, [] { return engine::MoveBy::create(1, Point(20, -10)); },
         position, "10,10", "20,5", "30,0"},
        {"JumpBy", [](auto*) {}, [] { return engine::JumpBy::create(1, Point(40, 0), 20, 1); }, position, "0,0", "20,20",
         "40,0"},
        {"JumpBy twice", [](auto*) {}, [] { return engine::JumpBy::create(1, Point(40, 8), 20, 2); }, position, "0,0",
         "20,4", "40,8"},
        {"ScaleTo", [](auto*) {}, [] { return engine::ScaleTo::create(1, 3); }, scales, "1,1", "2,2", "3,3"},
        {"ScaleTo xy", [](auto*) {}, [] { return engine::ScaleTo::create(1, 2, 0.5f); }, scales, "1,1", "1.5,0.75",
         "2,0.5"},
        {"ScaleBy", [](auto* s) { s->setScale(1.5f); }, [] { return engine::ScaleBy::create(1, 2); }, scales, "1.5,1.5",
         "2.25,2.25", "3,3"},
        {"RotateTo", [](auto* s) { s->setRotation(350); }, [] { return engine::RotateTo::create(1, 10); }, rotation,
         "350", "360", "370"},
        {"RotateBy", [](auto* s) { s->setRotation(30); }, [] { return engine::RotateBy::create(1, 90); }, rotation, "30",
         "75", "120"},
        {"FadeIn", [](auto* s) { s->setOpacity(200); }, [] { return engine::FadeIn::create(1); }, opacity, "0", "127",
         "255"},
        {"FadeOut", [](auto* s) { s->setOpacity(10); }, [] { return engine::FadeOut::create(1); }, opacity, "255", "127",
         "0"},
        {"FadeTo", [](auto*) {}, [] { return engine::FadeTo::create(1, 55); }, opacity, "255", "155", "55"},
        {"TintTo", [](auto*) {}, [] { return engine::TintTo::create(1, 0, 100, 255); }, colour, "255,255,255",
         "127,177,255", "0,100,255"},
        {"TintBy", [](auto* s) { s->setColor({200, 0, 50}); }, [] { return engine::TintBy::create(1, -100, 50, 300); },
         colour, "200,0,50", "150,25,200", "100,50,255"},
        {"Delay", [](auto* s) { s->setPosition(Point(3, 4)); }, [] { return engine::Delay::create(1); }, position, "3,4",
         "3,4", "3,4"},
        {"Speed", [](auto*) {}, [] { return engine::Speed::create(engine::MoveBy::create(2, Point(100, 0)), 2); },
         position, "0,0", "50,0", "100,0"},
        {"Sequence", [](auto*) {},
         [] { return engine::Sequence::create(engine::MoveBy::create(0.5f, Point(10, 0)), engine::MoveBy::create(0.5f, Point(0, 10))); },
         position, "0,0", "10,0", "10,10"},
        {"Spawn", [](auto*) {},
         [] { return engine::Spawn::create(engine::MoveBy::create(1, Point(10, 0)), engine::ScaleTo::create(0.5f, 2)); },
         [](auto* s) { return position(s) + " " + scales(s); }, "0,0 1,1", "5,0 2,2", "10,0 2,2"},
        {"Repeat", [](auto*) {}, [] { return engine::Repeat::create(engine::MoveBy::create(0.25f, Point(4, 0)), 4); },
         position, "0,0", "8,0", "16,0"},
    };
}

// Steps of 0.5 s over one second: t = 0, 0.5 and 1.
TEST_F(IntervalActionsTest, EachKindAtStartMiddleAndEnd) {
    // Finished sprites stay in the scene from row to row, but their actions are over, so they do
    // not disturb the next row.
    for (const KindCase& c : kindCases()) {
        engine::Sprite* sprite = addSprite();
        c.prepare(sprite);
        run(sprite, c.make());
        const char* expected[] = {c.atStart, c.atMiddle, c.atEnd};
        for (const char* value : expected) {
            // The first of these steps gives elapsed time 0 although the clock moves on by 0.5 s,
            // which is why it shows the start value.
            frames(1, 0.5f);
            EXPECT_EQ(c.read(sprite), value) << c.name;
        }
        // One more frame after the end must leave the value alone.
        frames(1, 0.5f);
        EXPECT_EQ(c.read(sprite), c.atEnd) << c.name;
    }
}

// The copy is taken while the original is halfway, at 0.5 s, so elapsed time or start values
// carried over from the running action would show in the copied sprite's first step.
TEST_F(IntervalActionsTest, CopiesAreUnstartedAndIndependent) {
    for (const KindCase& c : kindCases()) {
        engine::Sprite* original = addSprite();
        engine::Sprite* copied = addSprite();
        c.prepare(original);
        c.prepare(copied);
        engine::Action* action = c.make();
        // A tag other than -1 is set so that the check below can tell that copies do not take it
        // over.
        action->setTag(7);
        run(original, action);
        frames(2, 0.5f);
        engine::Action* copy = action->copy();
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(copy->getTag(), -1) << c.name;
        EXPECT_EQ(copy->getTarget(), nullptr) << c.name;
        EXPECT_EQ(copy->referenceCount(), 1u) << c.name;
        run(copied, copy);
        // The running action is held elsewhere from here on, so the test gives back the one
        // reference it got from copy().
        copy->release();
        frames(1, 0.5f);
        EXPECT_EQ(c.read(copied), c.atStart) << c.name;
        // Two steps bring the copy to 1 s. The original finished one frame after the copy was made
        // and must not move when the copy does.
        frames(2, 0.5f);
        EXPECT_EQ(c.read(original), c.atEnd) << c.name;
        EXPECT_EQ(c.read(copied), c.atEnd) << c.name;
    }
}

// Runs an action and then its reverse in one sequence and expects the starting value back. The
// tint row stays between 50 and 150, so no channel is cut off at the ends of its range, where the
// change could not simply be subtracted again.
TEST_F(IntervalActionsTest, ReversesUndoTheirAction) {
    const std::vector<KindCase> cases = {
        {"MoveBy", [](auto*) {}, [] { return engine::MoveBy::create(1, Point(20, -10)); }, position, "0,0", "", ""},
        {"JumpBy", [](auto*) {}, [] { return engine::JumpBy::create(1, Point(20, 5), 9, 3); }, position, "0,0", "", ""},
        {"ScaleBy", [](auto*) {}, [] { return engine::ScaleBy::create(1, 4, 0.5f); }, scales, "1,1", "", ""},
        {"RotateBy", [](auto*) {}, [] { return engine::RotateBy::create(1, 270); }, rotation, "0", "", ""},
        {"TintBy", [](auto* s) { s->setColor({100, 100, 100}); }, [] { return engine::TintBy::create(1, 50, -50, 10); },
         colour, "100,100,100", "", ""},
        {"FadeOut", [](auto*) {}, [] { return engine::FadeOut::create(1); }, opacity, "255", "", ""},
        {"Sequence", [](auto*) {},
         [] { return engine::Sequence::create(engine::MoveBy::create(0.5f, Point(10, 0)), engine::RotateBy::create(0.5f, 45)); },
         [](auto* s) { return position(s) + " " + rotation(s); }, "0,0 0", "", ""},
        {"Spawn", [](auto*) {},
         [] { return engine::Spawn::create(engine::MoveBy::create(1, Point(10, 0)), engine::ScaleBy::create(0.5f, 2)); },
         [](auto* s) { return position(s) + " " + scales(s); }, "0,0 1,1", "", ""},
        {"Repeat", [](auto*) {}, [] { return engine::Repeat::create(engine::MoveBy::create(0.5f, Point(3, 1)), 2); },
         position, "0,0", "", ""},
    };
    for (const KindCase& c : cases) {
        engine::Sprite* sprite = addSprite();
        c.prepare(sprite);
        engine::Action* forward = c.make();
        // The reverse is made before the forward action has run, so it cannot depend on values
        // read from a node at the start.
        engine::Action* backward = forward->reverse();
        ASSERT_NE(backward, nullptr) << c.name;
        // The casts are needed because make returns the base Action, while a sequence takes
        // actions with a finite length. Rows in this table must therefore build only such actions.
        run(sprite, engine::Sequence::create(static_cast<engine::FiniteTimeAction*>(forward),
                                             static_cast<engine::FiniteTimeAction*>(backward)));
        // Forward and back take two seconds together: elapsed 0, 0.5, 1, 1.5 and 2.
        frames(5, 0.5f);
        EXPECT_EQ(c.read(sprite), c.atStart) << c.name;
    }
}

TEST_F(IntervalActionsTest, SequenceReverseRunsReversesBackwards) {
    engine::Sprite* sprite = addSprite();
    engine::Sequence* sequence =
        engine::Sequence::create(ActionRecorder::create("A", 0.1f), ActionRecorder::create("B", 0.1f));
    run(sprite, sequence->reverse());
    frames(13);
    // The first eight characters are the name with its reverse mark and "start", without the frame
    // number. Milestone 4 is the second action's start, after the first one's start, t=0, t=1 and
    // stop.
    const std::vector<std::string> starts = {journal[0].substr(0, 8), milestones()[4].substr(0, 8)};
    EXPECT_EQ(starts, (std::vector<std::string>{"B' start", "A' start"}));
}

// Actions that go to an absolute value, never end or follow a node have no reverse. One such
// action inside a sequence is enough to leave the whole sequence without one, as the last entry
// shows.
TEST_F(IntervalActionsTest, KindsWithoutReverseAnswerNullWithALogLine) {
    engine::Sprite* sprite = addSprite();
    const std::vector<engine::Action*> actions = {
        engine::MoveTo::create(1, Point()), engine::RotateTo::create(1, 5), engine::ScaleTo::create(1, 2),
        engine::FadeTo::create(1, 3), engine::TintTo::create(1, 1, 2, 3),
        engine::RepeatForever::create(engine::Delay::create(1)), engine::Follow::create(sprite),
        engine::Sequence::create(engine::Delay::create(1), engine::MoveTo::create(1, Point()))};
    for (engine::Action* action : actions) {
        // Cleared for each action, so a line logged by an earlier one cannot satisfy the check.
        engine::logcapture::clear();
        EXPECT_EQ(action->reverse(), nullptr);
        EXPECT_FALSE(engine::logcapture::lines().empty());
    }
}

TEST_F(IntervalActionsTest, MovesGoThroughTheVirtualPositionSetter) {
    CountingNode* node = CountingNode::create();
    scene->addChild(node);
    // Reset after the set-up so that only the actions' own writes are counted.
    node->positionCalls = 0;
    run(node, engine::Sequence::create(engine::MoveTo::create(0.1f, Point(5, 5)),
                                       engine::JumpBy::create(0.1f, Point(1, 0), 3, 1), engine::Place::create(Point(9, 9))));
    frames(13);
    // Thirteen frames must each write the position at least once. The exact number is left open
    // because a step that hands over to the next action may write more than once.
    EXPECT_GE(node->positionCalls, 13);
    EXPECT_EQ(node->getPosition(), Point(9, 9));
}

// The end angle is the start plus a turn of at most 180 degrees, so it may leave the range 0 to
// 360: 350 to 10 turns by +20 and ends at 370, and 10 to 350 turns by -20 and ends at -10. An
// exact half turn goes the positive way, as with 0 to -180. Full turns in the start are dropped
// first: 750 counts as 30 and ends at 60.
TEST_F(IntervalActionsTest, RotateToTakesTheShortWay) {
    const struct {
        float start, angle, end;
    } cases[] = {{350, 10, 370}, {10, 350, -10}, {0, 180, 180}, {0, -180, 180}, {750, 60, 60}, {-90, 90, 90}};
    for (const auto& c : cases) {
        engine::Sprite* sprite = addSprite();
        sprite->setRotation(c.start);
        run(sprite, engine::RotateTo::create(0.1f, c.angle));
        frames(7);
        EXPECT_FLOAT_EQ(sprite->getRotation(), c.end) << c.start << " to " << c.angle;
    }
}

TEST_F(IntervalActionsTest, FadesAndTintsReachColourLayers) {
    engine::ColorLayer* layer = engine::ColorLayer::create(engine::Rgba{10, 20, 30, 40});
    scene->addChild(layer);
    run(layer, engine::Spawn::create(engine::FadeIn::create(0.1f), engine::TintTo::create(0.1f, 200, 200, 200)));
    frames(7);
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_EQ(layer->getColor(), (engine::Rgb{200, 200, 200}));

    // A node without opacity is left alone and the start says why.
    engine::Node* plain = engine::Node::create();
    scene->addChild(plain);
    engine::logcapture::clear();
    run(plain, engine::FadeOut::create(0.1f));
    frames(7);
    // Seven frames but one line: the message comes once and not again at each step.
    EXPECT_EQ(engine::logcapture::lines().size(), 1u);
}

// The layer goes to half the window minus the followed position, limited so that the boundary
// keeps covering the window. In the far corner, w / 2 - 2w = -1.5w is held at -w. With the offset
// boundary the left edge is at -50, so the layer may move to 50 at most. A boundary narrower than
// the window cannot cover it and is centred instead: w / 2 - w / 4 = w / 4.
TEST_F(IntervalActionsTest, FollowKeepsTheFollowedNodeCentredWithinItsBoundary) {
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    const float w = window.width, h = window.height;
    const struct {
        const char* name;
        engine::Rect boundary;
        Point followed;
        Point expected;
    } cases[] = {
        {"no boundary", engine::Rect(), Point(100, 50), Point(w / 2 - 100, h / 2 - 50)},
        {"inside", engine::Rect(0, 0, 2 * w, 2 * h), Point(w, h), Point(-w / 2, -h / 2)},
        {"near origin", engine::Rect(0, 0, 2 * w, 2 * h), Point(0, 0), Point(0, 0)},
        {"far corner", engine::Rect(0, 0, 2 * w, 2 * h), Point(2 * w, 2 * h), Point(-w, -h)},
        {"offset boundary", engine::Rect(-50, -20, 2 * w, 2 * h), Point(0, 0), Point(50, 20)},
        {"narrower than window", engine::Rect(0, 0, w / 2, 2 * h), Point(0, h), Point(w / 4, -h / 2)},
    };
    for (const auto& c : cases) {
        CountingNode* layer = CountingNode::create();
        engine::Node* followed = engine::Node::create();
        scene->addChild(layer);
        // The followed node is a child of the layer, so its position is relative to the layer and
        // does not change when the layer moves.
        layer->addChild(followed);
        followed->setPosition(c.followed);
        layer->positionCalls = 0;
        run(layer, engine::Follow::create(followed, c.boundary));
        frames(3);
        EXPECT_FLOAT_EQ(layer->getPosition().x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(layer->getPosition().y, c.expected.y) << c.name;
        // Follow has no end of its own and is still running after three frames, with one position
        // write per frame even though the node stands still.
        EXPECT_EQ(layer->runningActionCount(), 1u) << c.name;
        EXPECT_EQ(layer->positionCalls, 3) << c.name;
    }
}

// An empty list, a null entry, a null inner action and a null array each give null and exactly one
// log line, so four lines in all.
TEST_F(IntervalActionsTest, BadListsAreRefusedWithALogLine) {
    engine::logcapture::clear();
    EXPECT_EQ(engine::Sequence::createWithList({}), nullptr);
    EXPECT_EQ(engine::Spawn::createWithList({engine::Delay::create(1), nullptr}), nullptr);
    EXPECT_EQ(engine::Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(engine::Sequence::createWithArray(nullptr), nullptr);
    EXPECT_EQ(engine::logcapture::lines().size(), 4u);
}

}  // namespace
