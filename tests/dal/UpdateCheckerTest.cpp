/*
 * Tests the client's update check against a local hub whose replies can be scripted. check() sends
 * the query; the reply's XML sets the latest version, the force flag, the message and the news,
 * after which checkDoneEvent is raised. The checker is a singleton, so the fixture destroys it
 * after a test to keep results from reaching the next. A reply that arrives ends the check even
 * when it cannot be parsed, but a failed request does not.
 */
#include "dal/UpdateChecker.h"

#include <cstring>

#include "HubFixture.h"

namespace {

using hubtest::HubFixture;

class UpdateCheckerTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        checker = dal::UpdateChecker::getInstance();
        // Attached to this instance only: a checker created later within a test does not count
        // towards doneEvents.
        checker->checkDoneEvent.attach(shared::bind(&UpdateCheckerTest::onDone, this));
    }
    void TearDown() override {
        dal::UpdateChecker::destroyInstance();
        HubFixture::TearDown();
    }
    void onDone() { ++doneEvents; }

    void checkAndWait(const std::string& sdk = "gps") {
        checker->check(sdk);
        // Waits for the HTTP layer to go idle rather than for the done event, which a failed
        // request does not raise.
        ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    }

    static shared::VersionInfo version(const char* text) {
        shared::VersionInfo v;
        v.readFromString(text);
        return v;
    }

    // Has to be fetched again after destroyInstance(), which leaves the old pointer dangling.
    dal::UpdateChecker* checker = nullptr;
    int doneEvents = 0;
};

TEST_F(UpdateCheckerTest, SendsTheQueryAndReadsTheHubsNews) {
    // The ampersand must arrive as %26; sent raw it would end the sdk parameter early.
    checkAndWait("g&s");
    EXPECT_EQ(hubLog(), (std::vector<std::string>{
                            "0 /check_update.php?sdk=g%26s&vsn=1.0.3&channel_code=20001&package=com.velmoran.duskreach"}));
    EXPECT_EQ(doneEvents, 1);
    EXPECT_TRUE(checker->isDone());
    EXPECT_FALSE(checker->isForce());
    EXPECT_EQ(checker->getLatestVersion().toWellFormatString(), "1.0.0");
    EXPECT_EQ(checker->getMessage(), "A new client is ready.");
    ASSERT_EQ(checker->getNewsList().size(), 2u);
    EXPECT_EQ(checker->getNewsList()[0].title, "Welcome");
    EXPECT_EQ(checker->getNewsList()[0].text, "The realm opens its gates.");
    EXPECT_EQ(checker->getNewsList()[1].title, "Maintenance");
}

TEST_F(UpdateCheckerTest, AForcedNewerClient) {
    // The second item has no t attribute, yet it must be kept, with an empty title.
    reply("/check_update.php", 200,
          "<u latest='1.4.0' force='true' url='http://x/c.apk'><news><item t='a'>one</item><item>two</item></news></u>");
    checkAndWait();
    EXPECT_TRUE(checker->isForce());
    std::string latest;
    checker->getLatestVersion().writeToString(latest, true);
    // The reply gives three parts; the fourth counts as 0.
    EXPECT_EQ(latest, "1.4.0.0");
    ASSERT_EQ(checker->getNewsList().size(), 2u);
    EXPECT_EQ(checker->getNewsList()[1].title, "");
    EXPECT_EQ(checker->getNewsList()[1].text, "two");
    EXPECT_TRUE(checker->shouldUpgrade(version(hubtest::kAppVersion)));
}

TEST_F(UpdateCheckerTest, OnlyAUsableNewerClientPromptsAnUpgrade) {
    struct Case {
        const char* reply;
        bool upgrade;
    };
    const Case cases[] = {
        {"<u latest='1.4.0' url='http://x/c.apk'/>", true},
        {"<u url='http://x/c.apk' force='true'/>", false},  // no version: 0.0.0.0
        {"<u latest='1.4.0' url=''/>", false},
        {"<u latest='1.4.0'/>", false},
        {"<u latest='1.0.3' url='http://x/c.apk'/>", false},  // the app's own
        {"<u latest='1.0.3.1' url='http://x/c.apk'/>", true},
        {"<u latest='1.0.2' url='http://x/c.apk'/>", false},  // older: a hub behind the app
        {"<u latest='0.9.9' url='http://x/c.apk'/>", false},
        {"<u latest='1.0.10' url='http://x/c.apk'/>", true},   // parts compare as numbers
        {"<u latest='2.0' url='http://x/c.apk'/>", true},
        {"<<<", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // A new checker per case keeps a version or url from an earlier reply from deciding a
        // later one.
        dal::UpdateChecker::destroyInstance();
        checker = dal::UpdateChecker::getInstance();
        // Parses the text directly, without a request to the hub.
        checker->readReply(c.reply, std::strlen(c.reply));
        EXPECT_EQ(checker->shouldUpgrade(version(hubtest::kAppVersion)), c.upgrade);
    }
}

TEST_F(UpdateCheckerTest, AReplyThatIsNotXmlShowsAMessageAndStillEndsTheCheck) {
    reply("/check_update.php", 200, "this is not xml");
    checkAndWait();
    EXPECT_TRUE(hubtest::logHas("parse check update fail"));
    // The check counts as done although nothing was read, so code waiting for the event is not
    // left hanging.
    EXPECT_TRUE(checker->isDone());
    EXPECT_EQ(doneEvents, 1);
    EXPECT_TRUE(checker->getNewsList().empty());
}

TEST_F(UpdateCheckerTest, AFailedRequestEndsSilently) {
    reply("/check_update.php", 503, "busy");
    checkAndWait();
    // Covers a second kind of failure, a dropped request after an error status. Neither may raise
    // the event or mark the check as done.
    command(R"({"cmd":"reply","path":"/check_update.php","drop":true})");
    checkAndWait();
    EXPECT_EQ(doneEvents, 0);
    EXPECT_FALSE(checker->isDone());
}

TEST_F(UpdateCheckerTest, AReplyAfterTheCheckerIsGoneIsDropped) {
    // The delay keeps the reply outstanding while the checker is destroyed, so a late callback
    // would reach an object that no longer exists.
    reply("/check_update.php", 200, "<u latest='9.0.0'/>", R"(,"delay":0.3)");
    checker->check("gps");
    dal::UpdateChecker::destroyInstance();
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    EXPECT_FALSE(hubtest::logHas("check update resp"));
    // Replaces the dangling pointer, and shows that the late reply did not mark the new checker as
    // done either.
    checker = dal::UpdateChecker::getInstance();
    EXPECT_FALSE(checker->isDone());
}

}  // namespace
