#pragma once

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/Action.h"
#include "engine/Node.h"
#include "testing/TestClock.h"

// An interval action that writes what the action machinery does to it into the fixture's journal
// as "<name> start@<f>", "<name> t=<t>@<f>" (t to 3 digits) and "<name> stop@<f>", where f is the
// number of frames completed when it happened.
class ActionRecorder : public engine::IntervalAction {
public:
    static ActionRecorder* create(const std::string& name, float seconds) {
        return engine::autoreleased(make(name, seconds));
    }
    void startWithTarget(engine::Node* target) override {
        IntervalAction::startWithTarget(target);
        write("start");
    }
    void update(float t) override {
        ts.push_back(t);
        char text[32];
        std::snprintf(text, sizeof text, "t=%.3g", static_cast<double>(t));
        write(text);
    }
    void stop() override {
        write("stop");
        IntervalAction::stop();
    }
    ActionRecorder* copy() const override { return make(name_, getDuration()); }
    ActionRecorder* reverse() const override { return create(name_ + "'", getDuration()); }

    std::vector<float> ts;

private:
    static ActionRecorder* make(const std::string& name, float seconds) {
        auto* recorder = new ActionRecorder();
        recorder->name_ = name;
        recorder->setDuration(seconds);
        return recorder;
    }
    void write(const std::string& what) {
        CoreFixture::journal.push_back(name_ + " " + what + "@" +
                                       std::to_string(engine::testing::TestClock::frameCount()));
    }
    std::string name_;
};

// A running node whose position setter counts its calls, to show actions go through it.
class CountingNode : public engine::Node {
public:
    static CountingNode* create() {
        auto* node = new CountingNode();
        node->init();
        return engine::autoreleased(node);
    }
    void setPosition(const engine::Point& position) override {
        ++positionCalls;
        Node::setPosition(position);
    }
    int positionCalls = 0;
};
