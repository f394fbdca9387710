/*
 * Checks the long war service: the bytes of its requests, the ranking and inspire data it takes
 * from delivered messages, and the events it raises. The fixture attaches one recorder to three
 * events, which appends a name for each in the order raised. take() hands over that record and
 * empties it, so a check covers what happened since the one before.
 */
#include "dal/Rivalry.h"

#include <string>
#include <vector>

#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

using Names = std::vector<std::string>;

struct Raised {
    void onInfo() { names.push_back("info"); }
    void onInspire() { names.push_back("inspire"); }
    // Stores the flag as it is while the event runs, which shows whether it was set before the
    // event was raised.
    void onShare() { names.push_back(std::string("share:") + (dal::gRivalry->hasShared ? "set" : "unset")); }
    Names names;
};

class RivalryTest : public support::ServiceFixture {
protected:
    void SetUp() override {
        support::ServiceFixture::SetUp();
        rivalry = dal::gRivalry;
        ASSERT_NE(rivalry, nullptr);
        rivalry->longWarInfoEvent.attach(shared::bind(&Raised::onInfo, &raised));
        rivalry->longWarInspireEvent.attach(shared::bind(&Raised::onInspire, &raised));
        rivalry->longWarShareEvent.attach(shared::bind(&Raised::onShare, &raised));
    }
    Names take() {
        Names names;
        names.swap(raised.names);
        return names;
    }

    dal::Rivalry* rivalry = nullptr;
    Raised raised;
};

}  // namespace

TEST_F(RivalryTest, EveryRequestMatchesItsBytes) {
    // Only the inspire request has a body, a single byte with the type.
    support::expectGoldenRequests(server, {
        {"longWarFetchInfo", [&] { rivalry->longWarFetchInfo(); }, 1850, ""},
        {"longWarInspire", [&] { rivalry->longWarInspire(entities::InspireType(2)); }, 1852, "02"},
        {"longWarStart", [&] { rivalry->longWarStart(); }, 1860, ""},
        {"fbShare", [&] { rivalry->fbShare(); }, 1861, ""},
    });
}

TEST_F(RivalryTest, TheRankingRowsComeFromTheXmlText) {
    // The cases run on one service, so the two rows of the first must be gone when the second ends
    // with 0. In the broken text a whole row comes before the break, yet no row is kept. The
    // summary fields are read either way.
    struct Case {
        const char* name;
        std::string ranking;
        std::size_t rows;
    } cases[] = {
        {"rows", R"("rows": [{"nickname": "a", "profession": 2, "uid": 7, "wave": 9, "time": 60, "vip": 3}, {"uid": 8}])", 2},
        {"empty text", R"("xml": "")", 0},
        {"broken text", R"("xml": "<rank><row uid='1'/><row")", 0},
        {"a root without rows", R"("xml": "<rank><other uid='1'/></rank>")", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(R"({"message": "long_war_info", "ranking": 3, "wave": 9, "seconds": 61, "entry": 1,
            "rewards": [1, 2, 3, 4], )" + c.ranking + "}");
        EXPECT_EQ(take(), (Names{"info"})) << "raised also without rows";
        EXPECT_EQ(rivalry->rows.size(), c.rows);
        EXPECT_EQ(rivalry->ranking, 3);
        EXPECT_EQ(rivalry->bestWave, 9);
        EXPECT_EQ(rivalry->seconds, 61u);
        EXPECT_EQ(rivalry->entryState, 1);
        EXPECT_EQ(rivalry->rewards, (std::array<std::uint32_t, 4>{1, 2, 3, 4}));
    }
    EXPECT_TRUE(support::logged("long war ranking is no XML, no rows"));
    deliver(R"({"message": "long_war_info", "rows": [{"nickname": "a", "profession": 2, "uid": 7, "wave": 9, "time": 60,
        "vip": 3}, {"uid": 8}]})");
    const dal::Rivalry::RankRow& full = *rivalry->rows[0];
    EXPECT_EQ(full.nickname, "a");
    EXPECT_EQ(full.profession, 2);
    EXPECT_EQ(full.uid, 7u);
    EXPECT_EQ(full.wave, 9u);
    EXPECT_EQ(full.time, 60u);
    EXPECT_EQ(full.vip, 3u);
    const dal::Rivalry::RankRow& bare = *rivalry->rows[1];
    EXPECT_EQ(bare.nickname, "") << "a missing attribute reads empty";
    EXPECT_EQ(bare.profession, 0);
    EXPECT_EQ(bare.wave, 0u);
}

TEST_F(RivalryTest, InspiresAreReplacedAndTheShareFlagFollowsTheServer) {
    // Two messages in one delivery: each raises its event, and the single entry of the second
    // replaces both of the first.
    deliver(R"({"message": "long_war_inspire", "inspires": [[1, 2], [2, 3]]}, {"message": "long_war_inspire", "inspires": [[2, 4]]})");
    EXPECT_EQ(take(), (Names{"inspire", "inspire"}));
    ASSERT_EQ(rivalry->inspires.size(), 1u);
    EXPECT_EQ(rivalry->inspires[0].kind, entities::InspireType(2));
    EXPECT_EQ(rivalry->inspires[0].level, 4);
    // The call sets the flag itself and raises the event at once. The replies below then change
    // the flag alone, first to unset and then to set again, without an event.
    rivalry->fbShare();
    EXPECT_EQ(take(), (Names{"share:set"})) << "before any reply";
    deliver(R"({"message": "long_war_share", "shared": 0})");
    EXPECT_FALSE(rivalry->hasShared);
    deliver(R"({"message": "long_war_share", "shared": 1})");
    EXPECT_TRUE(rivalry->hasShared);
    EXPECT_EQ(take(), Names{});
}
