/*
 * Redeems codes through the statistic server client against a test hub and checks the number its
 * callback receives, the request the hub saw and the log. Requests finish later than the call:
 * redeem starts one, the test runs until HTTP is idle, and by then onResult has stored the answer
 * in results. The server id follows the area selected in ServerListLoader.
 */
#include "dal/StatisticServer.h"

#include "HubFixture.h"
#include "dal/ServerListLoader.h"

namespace {

using hubtest::HubFixture;

class StatisticServerTest : public HubFixture {
protected:
    // Drops the area list before the base clean-up, so an area selected in one test is not still
    // selected in the next, where server 0 may be expected.
    void TearDown() override {
        dal::ServerListLoader::destroyInstance();
        HubFixture::TearDown();
    }
    void onResult(dal::StatisticServer::RC_vcode code) { results.push_back(code); }

    // The callback is bound to this fixture, so a test has to wait for idle HTTP before it ends.
    void redeem(const char* code, unsigned uid = 4242) {
        dal::StatisticServer::getInstance()->useVcode(code, uid,
                                                      shared::bind(&StatisticServerTest::onResult, this));
    }

    std::vector<int> results;
};

TEST_F(StatisticServerTest, ResultCodesOfTheHub) {
    struct Case {
        const char* code;
        int result;
    };
    const Case cases[] = {{"WELCOME2024", 0}, {"USEDCODE", 1}, {"NOSUCHCODE", 2}, {"A B&C", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        results.clear();
        redeem(c.code);
        ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
        EXPECT_EQ(results, std::vector<int>{c.result});
    }
    std::vector<std::string> requests = hubLog();
    ASSERT_EQ(requests.size(), 4u);
    // No area is selected: server 0. The space and '&' arrive encoded, and the hub decoded them.
    EXPECT_EQ(requests[3], "0 /stat_use_vcode.php?server_id=0&uid=4242&vcode_value=A+B%26C");
    // Neither the code nor the user id may appear in the log. The success line counts answered
    // requests, results 1 and 2 included, hence 4.
    EXPECT_FALSE(hubtest::logHas("WELCOME2024"));
    EXPECT_FALSE(hubtest::logHas("4242"));
    EXPECT_EQ(hubtest::logCount("stat use_vcode success!"), 4);
}

TEST_F(StatisticServerTest, TheSelectedAreaAndAScriptedAnswer) {
    dal::ServerListLoader* areas = dal::ServerListLoader::getInstance();
    areas->load();
    ASSERT_TRUE(hubtest::runUntil([&] { return !areas->isLoading() && hubtest::httpIdle(); }));
    // The selected area 1009 goes out as server_id 9 below.
    ASSERT_EQ(areas->getSelectedUqid(), 1009u);
    reply("/stat_use_vcode.php", 200, "3");
    redeem("X", 7);
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    EXPECT_EQ(results, std::vector<int>{3});
    EXPECT_EQ(hubLog().back(), "0 /stat_use_vcode.php?server_id=9&uid=7&vcode_value=X");
}

TEST_F(StatisticServerTest, EachRequestIsAnsweredOnceByItsOwnAnswer) {
    // Failures answer their own request with a value outside 0 to 5 and a log line.
    reply("/stat_use_vcode.php", 500, "0");
    // The scripted body "0" would read as result 0, but with HTTP 500 it is ignored and the result
    // is -1.
    redeem("X");
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    reply("/stat_use_vcode.php", 200, "ok!");
    redeem("Y");
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    EXPECT_EQ(results, (std::vector<int>{-1, -1}));
    EXPECT_TRUE(hubtest::logHas("stat use_vcode failed: HTTP 500"));
    EXPECT_TRUE(hubtest::logHas("stat use_vcode failed: the answer is no number"));

    // A success after failures calls its own callback alone.
    results.clear();
    reply("/stat_use_vcode.php", 200, "4");
    redeem("Z");
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    EXPECT_EQ(results, std::vector<int>{4});
}

TEST_F(StatisticServerTest, TheHubAnswersEachResultItsTableHolds) {
    for (int code = 0; code <= 5; ++code) {
        SCOPED_TRACE(code);
        results.clear();
        // The last digit of the code is the result the hub gives for it, from GIFT00000000 to
        // GIFT00000005.
        redeem(("GIFT0000000" + std::to_string(code)).c_str());
        ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
        EXPECT_EQ(results, std::vector<int>{code});
    }
}

}  // namespace
