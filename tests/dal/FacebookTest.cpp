/*
 * Checks sending gifts to friends through the Facebook service. Besides the game session the
 * fixture needs a second local server that plays the web hub, because the request carries the id
 * of the area selected in the server list. A gift goes out through sendGift or the bridge, and the
 * server's result comes back as a toast in the TipText record.
 */
#include "dal/Facebook.h"

#include <memory>
#include <string>

#include "FBInterface.h"
#include "GameUtils.h"
#include "dal/HubFixture.h"
#include "dal/ServerListLoader.h"
#include "entities/AreaInfo.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "ui/TipText.h"

namespace {

// Logged in, with the area list of the web hub loaded and its newest area (id 9) selected.
class FacebookTest : public support::ServiceFixture {
protected:
    void SetUp() override {
        support::ServiceFixture::SetUp();
        hub = std::make_unique<support::DevServer>(hubtest::kWebHub, std::vector<std::string>{});
        ASSERT_GT(hub->port(), 0);
        // Both addresses point at the local hub, whose port is known only once it runs. They have
        // to be set before the loader starts.
        setenv(GAME_HUB_PRIMARY_ENV, site().c_str(), 1);
        setenv(GAME_HUB_BACKUP_ENV, site().c_str(), 1);
        GameUtils::purgeGameUtils();
        dal::ServerListLoader* loader = dal::ServerListLoader::getInstance();
        loader->load();
        ASSERT_TRUE(hubtest::runUntil([&] { return !loader->isLoading() && hubtest::httpIdle(); }));
        ASSERT_NE(loader->getSelectedAreaInfo(), nullptr);
        ASSERT_EQ(loader->getSelectedAreaInfo()->id, 9);
        FBInstance()->setFbUserName("Ann");
    }
    void TearDown() override {
        // The user name is held outside the fixture, so it is taken back here; otherwise Ann would
        // still be set in later tests.
        FBInstance()->setFbUserName("");
        dal::ServerListLoader::destroyInstance();
        engine::HttpClient::destroyInstance();
        GameUtils::purgeGameUtils();
        unsetenv(GAME_HUB_PRIMARY_ENV);
        unsetenv(GAME_HUB_BACKUP_ENV);
        support::ServiceFixture::TearDown();
    }
    std::string site() const { return "http://127.0.0.1:" + std::to_string(hub->port()); }

    std::unique_ptr<support::DevServer> hub;
};

std::vector<std::string> toastTexts() {
    std::vector<std::string> texts;
    for (const auto& shown : ui::TipText::shownRecord()) texts.push_back(shown.text);
    return texts;
}

}  // namespace

TEST_F(FacebookTest, EveryRequestMatchesItsBytes) {
    // Strings are sent as a 16-bit length and their bytes: 0300 416E6E is Ann. Then come the area
    // id 9, the number of friends and their ids. An empty part between commas counts too, so x,,yz
    // gives three ids, the middle one with length 0.
    support::expectGoldenRequests(server, {
        {"sendGift to two friends", [] { dal::gFacebook->sendGift("Ann", "a,b"); }, 2950,
         "0300 416E6E  0900  0200  0100 61  0100 62"},
        {"sendGift keeps empty ids", [] { dal::gFacebook->sendGift("", "x,,yz"); }, 2950,
         "0000  0900  0300  0100 78  0000  0200 797A"},
        {"the bridge sends with the user name", [] { FBInstance()->sendGiftToServer("77"); }, 2950,
         "0300 416E6E  0900  0100  0200 3737"},
    });
}

TEST_F(FacebookTest, WithoutASelectedAreaNothingIsSent) {
    dal::ServerListLoader::getInstance()->setSelectedUqid(0);
    support::expectGoldenRequests(server, {
        {"sendGift", [] { dal::gFacebook->sendGift("Ann", "a,b"); }, support::NoRequest, ""},
    });
    EXPECT_TRUE(support::logged("facebook gift: no area selected, nothing sent"));
}

TEST_F(FacebookTest, TheResultChoosesTheToast) {
    struct Case {
        int result;
        std::vector<std::string> toasts;
    } cases[] = {
        {0, {"Your gift is on its way."}},
        {1, {"The gift could not be sent."}},
        {2, {"The gift could not be sent."}},
        {3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Shown tips pile up in one record, so it is emptied for each case. Result 3 must leave it
        // empty.
        ui::TipText::clearShownRecord();
        deliver(R"({"message": "gift_result", "result": )" + std::to_string(c.result) + "}");
        EXPECT_EQ(toastTexts(), c.toasts);
    }
}

TEST_F(FacebookTest, TheServerAnswersAGiftWithSuccess) {
    dal::gFacebook->sendGift("Ann", "a");
    ASSERT_TRUE(server.runUntil([] { return !ui::TipText::shownRecord().empty(); }));
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"Your gift is on its way."});
}
