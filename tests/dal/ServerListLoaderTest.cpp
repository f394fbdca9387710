/*
 * Drives the area list loader against scripted hub replies and checks what it requests, keeps,
 * selects and stores. The fixture fetches the loader and counts its two events. A test queues its
 * replies before the load they are meant for, starts the load, pumps with runUntil until the
 * traffic settles, and then reads the loader, the hub's request log and the captured log. The last
 * test needs no hub and calls the static XML reader directly.
 */
#include "dal/ServerListLoader.h"

#include <cstring>

#include "HubFixture.h"

namespace {

using hubtest::HubFixture;

// Keeps the list order, so a comparison checks both which areas were kept and how they were
// sorted.
std::vector<unsigned> idsOf(const std::vector<entities::AreaInfo>& areas) {
    std::vector<unsigned> ids;
    for (const auto& area : areas) ids.push_back(area.id);
    return ids;
}

class ServerListLoaderTest : public HubFixture {
protected:
    void SetUp() override {
        // The hub comes up before the loader is fetched, and both handlers are attached before a
        // test can call load, so no event goes uncounted.
        HubFixture::SetUp();
        loader = dal::ServerListLoader::getInstance();
        loader->listLoadedEvent.attach(shared::bind(&ServerListLoaderTest::onLoaded, this));
        loader->areaSelectedEvent.attach(shared::bind(&ServerListLoaderTest::onSelected, this));
    }
    void TearDown() override {
        // The loader holds handlers bound to this fixture, so it goes first, while the fixture and
        // the hub still exist.
        dal::ServerListLoader::destroyInstance();
        HubFixture::TearDown();
    }
    void onLoaded() { ++loaded; }
    void onSelected() { ++selected; }

    // Returns once the loader has finished and HTTP is idle. If that does not happen, ASSERT_TRUE
    // leaves only this helper and the test goes on with its own checks.
    void loadAndWait() {
        loader->load();
        ASSERT_TRUE(hubtest::runUntil([&] { return !loader->isLoading() && hubtest::httpIdle(); }));
    }

    dal::ServerListLoader* loader = nullptr;
    int loaded = 0;
    int selected = 0;
};

TEST_F(ServerListLoaderTest, RetriesAlternateHubsAndGiveUpAfterTheFifthFailure) {
    // The dropped reply is meant for site 0 and is used up by the first request; the 500 with
    // times -1 answers the rest. That makes one -999 failure followed by four 500s.
    command(R"({"cmd":"reply","path":"/arealist.php","drop":true,"site":0})");
    command(R"({"cmd":"reply","path":"/arealist.php","status":500,"times":-1})");
    loader->load();
    ASSERT_TRUE(hubtest::runUntil([&] { return hubLog().size() == 5 && hubtest::httpIdle(); }, 20));
    // The predicate is never true, so this just pumps until the limit runs out: a sixth attempt
    // would have time to reach the log and fail the comparison below.
    hubtest::runUntil([] { return false; }, 0.5);

    std::vector<std::string> sites;
    // A log line starts with the site digit, as in "0 /arealist.php", so one character tells which
    // hub was asked.
    for (const std::string& request : hubLog()) sites.push_back(request.substr(0, 1));
    EXPECT_EQ(sites, (std::vector<std::string>{"0", "0", "1", "0", "1"}));
    EXPECT_EQ(hubtest::logCount("loading server list fail: -999"), 1);
    EXPECT_EQ(hubtest::logCount("loading server list fail: 500"), 4);
    // Five failures give two toasts, because the first three stay silent.
    EXPECT_EQ(hubtest::logCount("toast: The area list could not be loaded (500), trying again."), 2);
    EXPECT_EQ(loaded, 0);
}

TEST_F(ServerListLoaderTest, ALaterLoadAfterFiveFailuresMakesItsOwnAttempts) {
    // No network at first start: five failures; then the player asks again.
    command(R"({"cmd":"reply","path":"/arealist.php","status":503,"times":7})");
    loader->load();
    ASSERT_TRUE(hubtest::runUntil([&] { return hubLog().size() == 5 && hubtest::httpIdle(); }, 20));
    ASSERT_EQ(loaded, 0);
    // This empties the request log but leaves the queued replies: the first load took five of the
    // seven 503s, so two remain for the next one.
    command(R"({"cmd":"clear"})");
    engine::logcapture::clear();
    loadAndWait();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(hubLog().size(), 3u);  // two more failures, then the list
    EXPECT_EQ(hubtest::logCount("toast: "), 0);  // the toast waits for this load's fourth failure
    EXPECT_EQ(idsOf(loader->getAreas()), (std::vector<unsigned>{9, 5, 3}));
}

TEST_F(ServerListLoaderTest, SendsTheExactQueryAndKeepsAreasOfTheAppVersionSortedById) {
    loadAndWait();
    std::vector<std::string> requests = hubLog();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], "0 /arealist.php?vsn=1.0.3&channel_code=20001&sdk_code=3");
    // Area 7 asks for client 1.1 and is dropped; area 5 names no version and stays.
    EXPECT_EQ(idsOf(loader->getAreas()), (std::vector<unsigned>{9, 5, 3}));
    EXPECT_EQ(loaded, 1);

    // The uqid and the id are separate numbers: uqid 1009 belongs to the area with id 9. Lookups,
    // the selection and the stored settings go by uqid.
    const entities::AreaInfo* area = loader->findAreaInfoByUqid(1009);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->name, "Frost Reach");
    EXPECT_EQ(area->resUrl, primaryUrl());
    EXPECT_EQ(area->cdnUrl, primaryUrl());
    ASSERT_EQ(area->frontServers.size(), 2u);
    EXPECT_EQ(area->frontServers[0].ip, "127.0.0.1");
    EXPECT_NE(area->getLowestPayloadFrontServer(), nullptr);
    EXPECT_TRUE(loader->findAreaInfoByUqid(1003)->cdnUrl.empty());
}

TEST_F(ServerListLoaderTest, SelectsTheRememberedAreaElseTheFirstFlaggedOne) {
    struct Case {
        // A negative number leaves the setting unwritten.
        int remembered;
        const char* flags;  // uq 1, 2, 3 with ids 3, 2, 1: list order is uq 1, 2, 3
        unsigned expected;
    };
    const Case cases[] = {
        {-1, "011", 2},
        {3, "011", 3},
        {42, "100", 1},  // a remembered area that is not listed does not count
        {-1, "000", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flags) + " remembered " + std::to_string(c.remembered));
        // Each case starts with a new loader, which has none of the fixture's handlers yet, so
        // SetUp runs again to attach them. The counter lives in the fixture and has to be reset by
        // hand.
        dal::ServerListLoader::destroyInstance();
        selected = 0;
        SetUp();
        if (c.remembered >= 0) engine::Settings::getInstance()->setInteger("kx.def_area", c.remembered);
        std::string body = "<list>";
        // Flags "011" give uq 1 flag 0, uq 2 flag 1 and uq 3 flag 1, so the first flagged area is
        // uq 2.
        for (int i = 0; i < 3; ++i)
            body += "<area uq=\"" + std::to_string(i + 1) + "\" id=\"" + std::to_string(3 - i) + "\" flag=\"" +
                    c.flags[i] + "\"/>";
        reply("/arealist.php", 200, body + "</list>");
        loadAndWait();
        EXPECT_EQ(loader->getSelectedUqid(), c.expected);
        EXPECT_EQ(selected, c.expected ? 1 : 0);
    }
}

TEST_F(ServerListLoaderTest, AKnownSelectionIsKept) {
    // Selected before any list is known; the load then finds 1003 listed and leaves it alone. The
    // zero count below covers this setter call as well.
    loader->setSelectedUqid(1003);
    loadAndWait();
    EXPECT_EQ(loader->getSelectedUqid(), 1003u);
    EXPECT_EQ(selected, 0);
}

TEST_F(ServerListLoaderTest, RecentAreasKeepTheLastTwoMostRecentFirst) {
    loadAndWait();
    // The stored list goes 1003, then 1005,1003, then 1003,1005 because a repeated area moves to
    // the front instead of appearing twice, then 1009,1003 as 1005 falls off the end.
    for (unsigned uqid : {1003u, 1005u, 1003u, 1009u}) {
        loader->setSelectedUqid(uqid);
        loader->saveRecentlyArea();
    }
    engine::Settings* settings = engine::Settings::getInstance();
    EXPECT_EQ(settings->getString("kx.arealist", ""), "1009,1003");
    EXPECT_EQ(settings->getInteger("kx.def_area", -1), 1009);
    std::vector<entities::AreaInfo> recent = loader->getRecentlyAreaList();
    EXPECT_EQ(idsOf(recent), (std::vector<unsigned>{9, 3}));

    // Unknown selections are not recorded; unknown stored ids are skipped on reading.
    loader->setSelectedUqid(77);
    loader->saveRecentlyArea();
    // 55 is not in the loaded list and the entry between the commas is empty, so only 1005, whose
    // id is 5, comes back.
    settings->setString("kx.arealist", "55,,1005");
    EXPECT_EQ(idsOf(loader->getRecentlyAreaList()), (std::vector<unsigned>{5}));
    EXPECT_EQ(settings->getInteger("kx.def_area", -1), 1009);
}

TEST_F(ServerListLoaderTest, AListThatIsNotXmlShowsAMessageAndIsNotRetried) {
    loadAndWait();
    reply("/arealist.php", 200, "<arealist><area uq=");
    loadAndWait();
    EXPECT_TRUE(hubtest::logHas("parse server list fail"));
    EXPECT_EQ(hubLog().size(), 2u);
    EXPECT_EQ(loader->getAreas().size(), 3u);  // the list read before stays
    EXPECT_EQ(loaded, 1);
}

TEST(ServerListReader, ReadsAttributesWithDefaultsAndFiltersByVersion) {
    shared::VersionInfo app;
    app.readFromString("1.2.7");
    struct Case {
        const char* xml;
        bool ok;
        std::vector<unsigned> ids;
    };
    const Case cases[] = {
        {"<l><area id='1' vsn='1.2.0'/><area id='2' vsn='1.3.0'/><area id='3'/></l>", true, {3, 1}},
        {"<l><area id='4' vsn='0.0.0.0'/><area id='5' vsn='2.2'/></l>", true, {4}},
        {"<l><area id='abc' uq='x'><fs><s port='x'/></fs></area></l>", true, {0}},
        {"<l/>", true, {}},
        {"", false, {}},
        {"not xml at all", false, {}},
        {"<l><area id='1'>", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        std::vector<entities::AreaInfo> areas;
        EXPECT_EQ(dal::ServerListLoader::readAreaList(c.xml, std::strlen(c.xml), app, areas), c.ok);
        EXPECT_EQ(idsOf(areas), c.ids);
    }
    std::vector<entities::AreaInfo> areas;
    // Attributes that are not numbers read as 0 and a missing ip as an empty string; neither fails
    // the list nor drops the server entry.
    const char* junk = "<l><area id='abc' uq='q' flag='q'><fs><s port='x'/></fs></area></l>";
    ASSERT_TRUE(dal::ServerListLoader::readAreaList(junk, std::strlen(junk), app, areas));
    EXPECT_EQ(areas[0].uqid, 0u);
    EXPECT_EQ(areas[0].flag, 0);
    ASSERT_EQ(areas[0].frontServers.size(), 1u);
    EXPECT_EQ(areas[0].frontServers[0].port, 0);
    EXPECT_EQ(areas[0].frontServers[0].ip, "");
}

}  // namespace
