/*
 * Gives the slave window tests a common start: a player who is a master, the cages, losers and
 * rescues of the server's state, and helpers that change it. becomeSlave() and result() deliver
 * messages as if the server had sent them, while answerNext() scripts the reply to a request the
 * test has yet to trigger. The remaining helpers look at the running scene, so they do not see a
 * window that a test merely keeps alive after its removal.
 */
#pragma once

// The capture-mode windows over loopback: a master of level 50 with one cage of each state, or a
// slave held by Ann; named messages change the state as the server would.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "testing/NodeQueries.h"
#include "ui/CityWindowFixture.h"
#include "ui/slave/SlaveWindow.h"

namespace support {

class SlaveFixture : public CityWindowFixture {
protected:
    // The player's own uid: the slave view is opened with it, and log records that carry it as
    // uid1 or uid2 concern the player. Ann's uid is written out again as 7 in becomeSlave(), so
    // the two must change together.
    static constexpr std::uint32_t Own = 1001;
    static constexpr std::uint32_t Master = 7;

    std::string character() const override { return R"({"level": 50, "diamonds": 12})"; }
    // Identity 2 is a master. Cage state 2 is occupied, 1 empty and 0 locked; cages 2 and 3 share
    // state 0 but are displayed differently. Many expected numbers in the tests come from here,
    // such as Bob's level 28 and servitude of 7200 seconds.
    std::string startState() const override {
        return R"({"slave": {"info": {"identity": 2, "catches": 2, "bought": 1, "interactions": 3, "resists": 2,
            "experience": 500},
            "cages": [{"index": 0, "state": 2, "uid": 9, "nickname": "Bob", "profession": 2, "gender": 1,
                       "level": 28, "guild": "Owls", "servitude": 7200, "cooldown": 0, "experience": 40},
                      {"index": 1, "state": 1}, {"index": 2, "state": 0}, {"index": 3, "state": 0}],
            "losers": [{"uid": 21, "nickname": "Cid", "level": 25, "value": 1},
                       {"uid": 22, "nickname": "Dan", "level": 26, "value": 2},
                       {"uid": 23, "nickname": "Eve", "level": 27, "value": 3}],
            "rescues": [{"captive": {"uid": 31, "nickname": "Fay", "level": 20},
                         "master": {"uid": 32, "nickname": "Gus", "level": 33, "guild": "Bats"}}]}})";
    }

    ui::slave::SlaveWindow* slaveWindow() { return static_cast<ui::slave::SlaveWindow*>(window(ui::WINDOW_SLAVE)); }
    ui::slave::SlaveWindow* openSlaveWindow() {
        ui::slave::SlaveWindow* opened = ui::slave::SlaveWindow::open();
        EXPECT_NE(opened, nullptr);
        engine::testing::TestClock::runFrames(1);
        return opened;
    }
    // Becomes a slave of Ann (uid 7) with that much servitude and interaction cool-down.
    void becomeSlave(int servitude, int cooldown = 0, int interactions = 3, int resists = 2, int bought = 0) {
        // Identity 3 is a slave. Here the servitude and cool-down belong to the player and travel
        // in slave_info, whereas a master finds those of a slave in the cage entry.
        deliver(R"({"message": "slave_info", "identity": 3, "interactions": )" + std::to_string(interactions) +
                R"(, "resists": )" + std::to_string(resists) + R"(, "bought": )" + std::to_string(bought) +
                R"(, "master": {"uid": 7, "nickname": "Ann", "level": 40, "guild": "Hawks", "profession": 1,
                "gender": 0}, "servitude": )" + std::to_string(servitude) + R"(, "cooldown": )" +
                std::to_string(cooldown) + "}");
    }
    // The server's next answer to that request.
    void answerNext(int opcode, const std::string& packet) {
        // Has to be called before the click that sends the request. The packet must be one
        // complete JSON object, as it is pasted into the array unchanged.
        server.command(R"({"cmd": "on", "opcode": )" + std::to_string(opcode) + R"(, "packets": [)" + packet + "]}");
    }
    void result(const std::string& message, int value) {
        deliver(R"({"message": ")" + message + R"(", "result": )" + std::to_string(value) + "}");
    }
    // The texts of the labels inside the open message box.
    static std::vector<std::string> tipTexts() {
        // Stays empty when no box is open, so tipSays() is then simply false.
        std::vector<std::string> texts;
        if (ui::TipBox* box = tipBox())
            for (engine::Label* label : engine::testing::findAll<engine::Label>(box)) texts.push_back(label->getText());
        return texts;
    }
    static bool tipSays(const std::string& text) {
        const std::vector<std::string> texts = tipTexts();
        // Compares whole label texts; a part of a label's text does not match.
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static int tipBoxes() {
        return static_cast<int>(
            engine::testing::findAll<ui::TipBox>(engine::Director::getInstance()->getRunningScene()).size());
    }
    // Counts windows by their declared kind, which lets a test prove both that one was opened and
    // that no second one was.
    static int windowsOf(ui::WindowsType kind) {
        int count = 0;
        for (ui::BaseWindow* open : engine::testing::findAll<ui::BaseWindow>(engine::Director::getInstance()->getRunningScene()))
            count += open->getWindowsType() == kind ? 1 : 0;
        return count;
    }
};

}  // namespace support
