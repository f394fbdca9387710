#pragma once

// The bench of the workshop: a level-40 warrior logged in over loopback with equipment of
// qualities 4 and 5 (holes closed, open and filled), strengthening stones, gemstones and holy
// stones in the bag, and helpers that open the window on a tab and pick items into its panels.

#include <string>

#include "dal/Workshop.h"
#include "engine/Audio.h"
#include "entities/ItemInfo.h"
#include "support/LogLines.h"
#include "testing/AudioRecord.h"
#include "ui/bag/BagScreen.h"
#include "ui/workshop/WorkshopWindow.h"

namespace workshoptest {

// The sample items the bench starts with, by instance id.
enum Uid : std::uint64_t {
    BLADE = 30,       // 1010, quality 4, strength 2: ruby inlaid, open, closed, last hole (no hole)
    PLATE = 31,       // 1011, quality 5, bound, three template rows: holes open, open, open, closed
    STONE = 32,       // 2201 strengthening stone x3, +5
    GREAT_STONE = 33, // 2203, +200
    ONYX = 34,        // 2040021, kind 2 level 1, x2
    RUBY = 35,        // 2001, kind 1 level 1, x4
    RUBY3 = 36,       // 2040013, kind 1 level 3, x5
    HELMET = 37,      // 1002, worn
    HOLY = 38,        // 2401 x20
};

class WorkshopScreenTest : public bagtest::BagScreenTest {
protected:
    std::string character() const override {
        return R"({"level": 40, "profession": 1, "gold": 500000, "diamonds": 300, "bound_diamonds": 50})";
    }
    std::string startState() const override {
        return R"({"open_count": 40, "bag": [
            {"tplid": 1010, "grid": 20, "uid": 30, "strength": 2, "attributes": [[24, 80], [7, 10]],
             "gems": [2001, 0, 4294967295, 0]},
            {"tplid": 1011, "grid": 21, "uid": 31, "bound": true, "attributes": [[2, 60], [6, 300], [8, 20]],
             "gems": [0, 0, 0, 4294967295]},
            {"tplid": 2201, "grid": 22, "uid": 32, "count": 3}, {"tplid": 2203, "grid": 23, "uid": 33, "count": 1},
            {"tplid": 2040021, "grid": 24, "uid": 34, "count": 2}, {"tplid": 2001, "grid": 25, "uid": 35, "count": 4},
            {"tplid": 2040013, "grid": 26, "uid": 36, "count": 5}, {"tplid": 1002, "grid": 1, "uid": 37},
            {"tplid": 2401, "grid": 27, "uid": 38, "count": 20}]})";
    }
    void SetUp() override {
        bagtest::BagScreenTest::SetUp();
        engine::testing::AudioRecord::reset();
    }
    ui::workshop::WorkshopWindow* openOn(int tab, signed char menu = -1) {
        ui::workshop::WorkshopWindow::open(tab, menu);
        frames(1);
        return bagtest::findIn<ui::workshop::WorkshopWindow>(scene);
    }
    static entities::ItemInfo* item(std::uint64_t uid) { return dal::gBag->findItemByItemId(uid); }
    static bool played(const std::string& file) {
        for (const auto& call : engine::testing::AudioRecord::callsOf("playEffect"))
            if (call.file == file) return true;
        return false;
    }
    // The requests the client sent since the last delivery, once the server answered them.
    std::vector<std::string> sent() { return deliver(""); }
};

}  // namespace workshoptest
