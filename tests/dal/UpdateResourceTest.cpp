/*
 * Tests the reward flags of downloadable asset sections. dal::gUpdateResource sends the claims and
 * handles the replies, but the flags live in the section records of the AssetsLoader singleton,
 * which is where the tests read them. Its update event is counted to tell applied replies from
 * refused ones.
 */
#include "dal/UpdateResource.h"

#include "dal/AssetsLoader.h"
#include "entities/AssetsSectionInfo.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/ServiceFixture.h"

namespace {

struct Counter {
    void onUpdate() { ++count; }
    int count = 0;
};

// The login pushes the flags of sections 1 (taken) and 2 (not taken).
class UpdateResourceTest : public support::ServiceFixture {
protected:
    std::string startState() const override { return R"({"reward_flags": [[1, 1], [2, 0]]})"; }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        ASSERT_NE(dal::gUpdateResource, nullptr);
        // The login's flags were handled in the base set-up, so they are not in the count.
        dal::gUpdateResource->rewardUpdateEvent.attach(shared::bind(&Counter::onUpdate, &raised));
    }
    void TearDown() override {
        support::ServiceFixture::TearDown();
        // The loader is a singleton and would carry its flags into the next test. It goes last,
        // after the service that writes to it has been shut down.
        dal::AssetsLoader::destroyInstance();
    }
    // Gives null for a section the loader has no record of, so tests assert the pointer before
    // using sections that a reply should have added.
    static const entities::AssetsSectionInfo* section(int type) {
        return dal::AssetsLoader::getInstance()->findSectionInfo(type);
    }

    Counter raised;
};

}  // namespace

TEST_F(UpdateResourceTest, EveryRequestMatchesItsBytes) {
    // The section travels as one byte and the second argument of downloadComplete as four, lowest
    // first.
    support::expectGoldenRequests(server, {
        {"gainReward", [] { dal::gUpdateResource->gainReward(5); }, 2801, "05"},
        {"downloadComplete", [] { dal::gUpdateResource->downloadComplete(2, 0x01020304); }, 2803, "02 04030201"},
    });
}

TEST_F(UpdateResourceTest, TheFlagsReplyWritesEverySection) {
    ASSERT_NE(section(1), nullptr);
    EXPECT_TRUE(section(1)->rewardDrawn);
    EXPECT_FALSE(section(2)->rewardDrawn);
    // A flag other than 0 counts as drawn, as the 7 for section 2 shows.
    deliver(R"({"message": "reward_flags", "sections": [[1, 0], [2, 7], [9, 1]]})");
    EXPECT_FALSE(section(1)->rewardDrawn);
    EXPECT_TRUE(section(2)->rewardDrawn);
    ASSERT_NE(section(9), nullptr) << "a section the loader had not seen gets its record";
    EXPECT_TRUE(section(9)->rewardDrawn);
    EXPECT_EQ(section(9)->state.load(), entities::AssetsSectionInfo::STATE_COMPLETE);
    // One event for the whole reply, not one per section.
    EXPECT_EQ(raised.count, 1);
}

TEST_F(UpdateResourceTest, AClaimSetsTheFlagOnlyWhenItSucceeded) {
    // Result 0 means success. The order matters: the refusal must come while section 2 is still
    // undrawn, because the next case sets its flag.
    struct Case {
        const char* name;
        int section;
        int result;
        bool drawn;
        int raised;
    } cases[] = {
        {"refused", 2, 1, false, 0},
        {"taken", 2, 0, true, 1},
        {"taken for an unseen section", 12, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.count = 0;
        deliver(R"({"message": "reward_result", "section": )" + std::to_string(c.section) + R"(, "result": )" +
                std::to_string(c.result) + "}");
        ASSERT_NE(section(c.section), nullptr);
        EXPECT_EQ(section(c.section)->rewardDrawn, c.drawn);
        EXPECT_EQ(raised.count, c.raised);
    }
}

TEST_F(UpdateResourceTest, TheServerAnswersAClaim) {
    // Section 2 is the one the login left undrawn, so the flag can only come from the server's
    // answer.
    dal::gUpdateResource->gainReward(2);
    ASSERT_TRUE(server.runUntil([] { return section(2)->rewardDrawn; }));
    EXPECT_EQ(raised.count, 1);
}
