/*
 * Checks the building service in both directions: the bytes its requests send, and the rows, flags
 * and events that come out of server messages. Level messages go through a table lookup, so what
 * is held afterwards are pointers to table rows rather than the numbers sent. The fixture attaches
 * one recorder to three events, and the tests compare its single list to see which events came and
 * in what order.
 */
#include "dal/Building.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "SentRequest.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "engine/Log.h"

namespace {

struct BuildingEvents {
    void onBuildings() { order.push_back("buildings"); }
    void onResFlags() { order.push_back("res flags"); }
    void onTechnologies() { order.push_back("technologies"); }
    std::vector<std::string> order;
};

// Reduces held rows to (type, level) pairs, so one comparison covers content and order for
// buildings and technologies alike. It dereferences every pointer, so a null row in the list would
// crash here.
template <class Row>
std::vector<std::pair<int, int>> levels(const std::vector<const Row*>& rows) {
    std::vector<std::pair<int, int>> result;
    for (const Row* row : rows) result.emplace_back(row->type, row->level);
    return result;
}

class BuildingTest : public support::ServiceFixture {
protected:
    void SetUp() override {
        support::ServiceFixture::SetUp();
        building = dal::gBuilding;
        ASSERT_NE(building, nullptr);
        building->buildingUpdateEvent.attach(shared::bind(&BuildingEvents::onBuildings, &events));
        building->resFlagEvent.attach(shared::bind(&BuildingEvents::onResFlags, &events));
        building->technologyUpdateEvent.attach(shared::bind(&BuildingEvents::onTechnologies, &events));
    }

    dal::Building* building = nullptr;
    BuildingEvents events;
};

}  // namespace

TEST_F(BuildingTest, RequestsMatchTheirGoldenBytes) {
    // A row gives a name, the call, the expected opcode and the body in hex: building type 2
    // travels as the single byte 02, and collecting the tax has an empty body.
    support::expectGoldenRequests(server, {
        {"upgrade the institute", [&] { building->upgrade(entities::BuildingType(2)); }, 101, "02"},
        {"collect the tax", [&] { building->councilImpose(); }, 102, ""},
        {"gather", [&] { building->resGather(entities::BuildingResType(1)); }, 104, "01"},
        {"research", [&] { building->technologyUpgrade(entities::TechnologyType(2)); }, 106, "02"},
    });
}

// Mend: a level inside the table whose slot is empty is skipped like one outside it.
TEST_F(BuildingTest, LevelRepliesKeepOneRowPerTypeAndSkipLevelsWithoutARow) {
    struct Case {
        const char* message;
        const char* list;
        const char* badLog;
        std::vector<std::pair<int, int>> (*held)(const dal::Building&);
    } cases[] = {
        {"buildings", "buildings", "bad building data from server",
         [](const dal::Building& b) { return levels(b.buildings); }},
        {"technologies", "technologies", "bad technology data from server",
         [](const dal::Building& b) { return levels(b.technologies); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string head = std::string(R"({"message": ")") + c.message + R"(", ")" + c.list + R"(": [)";
        // Drops earlier log lines, so the bad-row lines expected below come from this case's two
        // messages.
        engine::logcapture::clear();
        deliver(head + R"({"type": 2, "level": 1}, {"type": 1, "level": 1}]})");
        // type 20 and level 40 lie outside the table; level 2 of type 2 is an empty slot
        deliver(head + R"({"type": 20, "level": 1}, {"type": 2, "level": 40}, {"type": 2, "level": 2},
            {"type": 1, "level": 2}, {"type": 2, "level": 3}]})");
        // The first message stores types 2 and 1 at level 1. The second names type 1 before type
        // 2, yet type 2 stays in front: a new level replaces the row in its place. The three bad
        // rows leave no trace but a log line apiece.
        EXPECT_EQ(c.held(*building), (std::vector<std::pair<int, int>>{{2, 3}, {1, 2}}));
        EXPECT_TRUE(support::loggedInOrder({c.badLog, c.badLog, c.badLog}));
    }
    ASSERT_NE(building->findBuilding(entities::BuildingType(2)), nullptr);
    EXPECT_EQ(building->findBuilding(entities::BuildingType(2))->level, 3);
    EXPECT_EQ(building->findBuilding(entities::BuildingType(0)), nullptr);
    // A message raises its event once however many rows it carries or skips, hence two entries for
    // two messages.
    EXPECT_EQ(events.order,
              (std::vector<std::string>{"buildings", "buildings", "technologies", "technologies"}));
}

TEST_F(BuildingTest, TheResourceFlagsAreKeptAsSent) {
    deliver(R"({"message": "res_flags", "flags": [1, 0, 1]})");
    EXPECT_EQ(building->resFlags, (std::array<std::uint32_t, 3>{1, 0, 1}));
    // The 2 shows that a flag is kept as a number and not reduced to 0 or 1.
    deliver(R"({"message": "res_flags", "flags": [0, 2, 0]})");
    EXPECT_EQ(building->resFlags, (std::array<std::uint32_t, 3>{0, 2, 0}));
    EXPECT_EQ(events.order, (std::vector<std::string>{"res flags", "res flags"}));
}
