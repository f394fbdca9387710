/*
 * Runs template updates of dal::ResourceLoader against a local hub that serves scratch files and
 * scripted replies. SetUp loads the area list first, because the selected area names the site; the
 * loader then fetches the version list, compares hashes with the saved copies, requests differing
 * files as .gz and writes them under the save folder. Events land in two vectors, while the hub's
 * request log and the captured log lines show what was asked for and whether the asset check ran.
 * The loader is a singleton, so a test that needs a fresh one destroys it and attaches again.
 */
#include "dal/ResourceLoader.h"

#include <fstream>
#include <sstream>

#include "HubFixture.h"
#include "dal/ServerListLoader.h"
#include "shared/Sha1.h"

namespace {

namespace fs = std::filesystem;
using hubtest::HubFixture;
using hubtest::TempDir;

// With every asset pack complete, the asset check only says so.
const char* kAssetCheck = "asset is ready, no new need download!";

// Binary mode keeps the bytes as given, which matters because hashes and sizes are taken over
// them. The temporary stream closes at the end of its statement, so the file is complete on
// return.
void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Names are relative to root and sorted, since directory iteration has no fixed order. A missing
// root gives an empty list.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> names;
    if (!fs::exists(root)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), root).string());
    std::sort(names.begin(), names.end());
    return names;
}

// The area's templates live in a scratch folder the resource site serves.
struct SiteTemplates {
    SiteTemplates() {
        writeText(root.path() + "/item.xml", "<items><i id='1'/></items>\n");
        writeText(root.path() + "/map/map.xml", "<maps/>\n");
        writeText(root.path() + "/README", "no dot in this name\n");
    }
    TempDir root;
};

class ResourceLoaderTest : public HubFixture {
protected:
    // The site's own server data stays out: its tables are only the scratch ones.
    ResourceLoaderTest() {
        // Members are constructed before this body, so the scratch paths already exist, and the
        // arguments are in place before HubFixture::SetUp runs.
        hubArgs_ = {"--sites", "2", "--tpl-root", site.root.path(), "--server-data", serverData.path(),
                    "--app-vsn", "1.0.9"};
    }

    void SetUp() override {
        HubFixture::SetUp();
        save = save_.path() + "/res";
        hubtest::answerJava("getResourceSaveDir", save + "/");
        reply("/arealist.php", 200,
              "<l><area uq='1' id='1' flag='1' res='" + primaryUrl() + "'/></l>");
        dal::ServerListLoader* areas = dal::ServerListLoader::getInstance();
        areas->load();
        ASSERT_TRUE(hubtest::runUntil([&] { return !areas->isLoading() && hubtest::httpIdle(); }));
        ASSERT_EQ(areas->getSelectedUqid(), 1u);
        command(R"({"cmd":"clear"})");
        // Marks the asset packs complete, so the check at the end of an update logs kAssetCheck
        // and goes no further.
        engine::Settings::getInstance()->setBool("kx_assets.v30", true);
        attach();
    }

    void TearDown() override {
        dal::ResourceLoader::destroyInstance();
        dal::ServerListLoader::destroyInstance();
        HubFixture::TearDown();
    }

    // Has to be called again after each destroyInstance: the old loader pointer is stale and the
    // new instance has no handlers.
    void attach() {
        loader = dal::ResourceLoader::getInstance();
        loader->progressEvent.attach(shared::bind(&ResourceLoaderTest::onProgress, this));
        loader->failEvent.attach(shared::bind(&ResourceLoaderTest::onFail, this));
    }
    void onProgress(int done, int total) { progress.push_back({done, total}); }
    void onFail(int code) { failures.push_back(code); }

    // Runs one whole update and returns when the hub traffic is over. Records and logs are emptied
    // first, so checks afterwards cover this run alone. The clear command leaves scripted replies
    // standing; tests script them before calling this.
    void update() {
        progress.clear();
        failures.clear();
        engine::logcapture::clear();
        command(R"({"cmd":"clear"})");
        loader->updateTemplate();
        ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    }

    // Each log entry has two characters ahead of the path, cut off here. Sorting makes the
    // comparison independent of the order of requests.
    std::vector<std::string> fetched() {
        std::vector<std::string> paths;
        for (const std::string& request : hubLog()) paths.push_back(request.substr(2));
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // A version list naming the given files with their hashes (and sizes when asked).
    static std::string versionList(const std::vector<std::pair<std::string, std::string>>& files, bool sizes,
                                   const char* app = "1.0.0") {
        std::string xml = std::string("<vsn app_vsn='") + app + "'>";
        for (const auto& [name, body] : files) {
            xml += "<f n='" + name + "' h='" + shared::sha1Hex(body.data(), body.size()) + "'";
            if (sizes) xml += " s='" + std::to_string(body.size()) + "'";
            xml += "/>";
        }
        return xml + "</vsn>";
    }

    // The text is sent compressed, as the loader expects. A scripted reply is used once, so a
    // second update needs it scripted again.
    void serveVersionList(const std::string& xml) { reply("/tpl/vsn.xml.gz", 200, xml, R"(,"gzip":true)"); }

    SiteTemplates site;
    TempDir serverData;
    TempDir save_;
    std::string save;
    dal::ResourceLoader* loader = nullptr;
    std::vector<std::pair<int, int>> progress;
    std::vector<int> failures;
};

TEST_F(ResourceLoaderTest, FetchesChangedFilesOnlyAndPutsTheSaveFolderFirst) {
    // Sets one known search path, so the count of three below is this one plus the two the loader
    // adds.
    engine::Files::getInstance()->setSearchPaths({"image"});
    update();
    EXPECT_EQ(fetched(), (std::vector<std::string>{"/tpl/README.gz", "/tpl/item.xml.gz", "/tpl/map/map.xml.gz",
                                                  "/tpl/vsn.xml.gz"}));
    EXPECT_TRUE(failures.empty());
    // Three files are counted; the version list itself is not, though it is saved beside them.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(filesUnder(save + "/tpl"), (std::vector<std::string>{"README", "item.xml", "map/map.xml", "vsn.xml"}));
    EXPECT_EQ(readText(save + "/tpl/item.xml"), readText(site.root.path() + "/item.xml"));
    EXPECT_EQ(hubtest::logCount(kAssetCheck), 1);

    std::vector<std::string> paths = engine::Files::getInstance()->getSearchPaths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0], save + "/image");
    EXPECT_EQ(paths[1], save);
    EXPECT_EQ(engine::Files::getInstance()->fullPath("tpl/item.xml"), save + "/tpl/item.xml");
    EXPECT_EQ(fs::status(save + "/tpl/map").permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                  fs::perms::others_exec);

    // Nothing changed: no file request, the asset check and full progress at once.
    update();
    EXPECT_EQ(fetched(), std::vector<std::string>{"/tpl/vsn.xml.gz"});
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{100, 100}}));
    EXPECT_EQ(hubtest::logCount(kAssetCheck), 1);
    EXPECT_EQ(engine::Files::getInstance()->getSearchPaths().size(), 3u);

    writeText(site.root.path() + "/map/map.xml", "<maps><m id='2'/></maps>\n");
    update();
    EXPECT_EQ(fetched(), (std::vector<std::string>{"/tpl/map/map.xml.gz", "/tpl/vsn.xml.gz"}));
    EXPECT_EQ(readText(save + "/tpl/map/map.xml"), "<maps><m id='2'/></maps>\n");
}

TEST_F(ResourceLoaderTest, AReplyForAFileNoLongerPendingIsWrittenAgainWithoutCounting) {
    update();
    ASSERT_EQ(progress.size(), 3u);
    // Removing the copy makes its return proof of the write. The update has already finished, so
    // this late reply leaves progress at three entries and the asset check at one.
    fs::remove(save + "/tpl/item.xml");
    loader->downloadFile("/tpl/item.xml.gz", false);
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    EXPECT_EQ(readText(save + "/tpl/item.xml"), readText(site.root.path() + "/item.xml"));
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_EQ(hubtest::logCount(kAssetCheck), 1);
}

TEST_F(ResourceLoaderTest, FailureCodes) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int code;
    };
    const Case cases[] = {
        {"minor version differs", [this] {
             serveVersionList(versionList({{"/tpl/item.xml", "x"}}, true, "1.1.0"));
         }, -2},
        {"no save folder", [] { hubtest::answerJava("getResourceSaveDir", ""); }, -200},
        {"version list missing", [this] { reply("/tpl/vsn.xml.gz", 404, "gone"); }, 404},
        {"unwritable folder", [this] {
             // A regular file stands where a parent folder is needed, so no directory can be made
             // below it.
             writeText(save_.path() + "/file", "a file, not a folder");
             hubtest::answerJava("getResourceSaveDir", save_.path() + "/file/res");
         }, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dal::ResourceLoader::destroyInstance();
        attach();
        // The usual folder is set before arrange runs, so a case that gives another answer isn't
        // overwritten and the next case starts from the normal one.
        hubtest::answerJava("getResourceSaveDir", save);
        command(R"({"cmd":"clear"})");
        c.arrange();
        update();
        EXPECT_EQ(failures, std::vector<int>{c.code});
        EXPECT_FALSE(hubtest::logHas(kAssetCheck));
    }
    // Only the major and minor parts must agree.
    dal::ResourceLoader::destroyInstance();
    attach();
    serveVersionList(versionList({}, true, "1.0.77.3"));
    update();
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{100, 100}}));
}

TEST_F(ResourceLoaderTest, OneMissingFileFailsOnceAndTheOthersAreStillSaved) {
    reply("/tpl/item.xml.gz", 404, "gone");
    update();
    EXPECT_EQ(failures, std::vector<int>{404});
    // vsn.xml is absent here: with one file missing the list is not stored, while the files that
    // did arrive stay.
    EXPECT_EQ(filesUnder(save + "/tpl"), (std::vector<std::string>{"README", "map/map.xml"}));
    EXPECT_FALSE(hubtest::logHas(kAssetCheck));
    EXPECT_TRUE(hubtest::logHas("down load template file:/tpl/item.xml.gz fail with code=404"));
    // The next update fetches only what is still missing.
    update();
    // The scripted 404 was used up by the first run. README and map.xml already match their
    // hashes, so item.xml is the one file requested.
    EXPECT_EQ(fetched(), (std::vector<std::string>{"/tpl/item.xml.gz", "/tpl/vsn.xml.gz"}));
    EXPECT_TRUE(failures.empty());
}

TEST_F(ResourceLoaderTest, HostileNamesAreRefusedAndNothingIsWrittenForThem) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"/tpl/../escaped.xml", "a"}, {"/etc/hostile.xml", "b"}, {"tpl/relative.xml", "c"},
        {"/tpl/a\\b.xml", "d"},      {"/tpl//abs.xml", "e"},    {"/tpl/", "f"},
        {"/tpl/vsn.xml", "g"},       {"/tpl/item.xml", readText(site.root.path() + "/item.xml")}};
    serveVersionList(versionList(files, true));
    update();
    for (const auto& file : files) {
        if (file.first == "/tpl/item.xml") continue;
        EXPECT_TRUE(hubtest::logHas("refused template name in version list: " + file.first));
    }
    EXPECT_EQ(fetched(), (std::vector<std::string>{"/tpl/item.xml.gz", "/tpl/vsn.xml.gz"}));
    // Looks at the whole scratch folder rather than tpl, so a file written beside it, such as
    // res/escaped.xml, would show up.
    EXPECT_EQ(filesUnder(save_.path()), (std::vector<std::string>{"res/tpl/item.xml", "res/tpl/vsn.xml"}));
    EXPECT_TRUE(failures.empty());
}

TEST_F(ResourceLoaderTest, ABrokenDownloadNeverReplacesTheGoodCopy) {
    // The first update leaves good copies. The site's item.xml then changes, so its hash differs
    // and the loader has to ask for it in each case.
    update();
    const std::string good = readText(save + "/tpl/item.xml");
    writeText(site.root.path() + "/item.xml", "<items><i id='2'/></items>\n");
    writeText(site.root.path() + "/README", "changed too\n");
    struct Case {
        const char* what;
        const char* command;
        int code;
    };
    const Case cases[] = {
        {"hash differs", R"({"cmd":"reply","path":"/tpl/item.xml.gz","body":"<tampered/>","gzip":true})", -4},
        {"not compressed", R"({"cmd":"reply","path":"/tpl/item.xml.gz","body":"<items/>"})", -4},
        {"connection dropped", R"({"cmd":"reply","path":"/tpl/item.xml.gz","drop":true})", -999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dal::ResourceLoader::destroyInstance();
        attach();
        command(R"({"cmd":"clear"})");
        command(c.command);
        update();
        EXPECT_EQ(failures, std::vector<int>{c.code});
        EXPECT_EQ(readText(save + "/tpl/item.xml"), good);
        EXPECT_EQ(filesUnder(save + "/tpl"), (std::vector<std::string>{"README", "item.xml", "map/map.xml", "vsn.xml"}));
    }
}

TEST_F(ResourceLoaderTest, SeveralBadFilesEndTheUpdateOnce) {
    command(R"({"cmd":"reply","path":"/tpl/item.xml.gz","body":"raw"})");
    command(R"({"cmd":"reply","path":"/tpl/README.gz","body":"raw"})");
    reply("/tpl/map/map.xml.gz", 500, "");
    update();
    // Three bad replies, one failure event. Its code is left unchecked, as the bad bodies and the
    // 500 can arrive in a different order.
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(hubtest::logHas("unzip /tpl/item.xml.gz fail"));
}

TEST_F(ResourceLoaderTest, AVersionListThatIsNotXmlEndsTheUpdate) {
    // This list unzips well but breaks off inside a tag, so parsing fails with -5. The second one
    // is not compressed at all and fails a step earlier with -4.
    serveVersionList("<vsn app_vsn='1.0.0'><f n=");
    update();
    EXPECT_EQ(failures, std::vector<int>{-5});
    EXPECT_TRUE(hubtest::logHas("bad vsn file from server"));

    reply("/tpl/vsn.xml.gz", 200, "plain bytes, not compressed");
    update();
    EXPECT_EQ(failures, std::vector<int>{-4});
}

TEST_F(ResourceLoaderTest, AListWithoutSizesCompletesOnlyWhenEveryFileArrived) {
    std::vector<std::pair<std::string, std::string>> files;
    // substr(4) cuts the leading /tpl, so /tpl/item.xml is read from /item.xml in the scratch
    // folder.
    for (const char* name : {"/tpl/item.xml", "/tpl/map/map.xml", "/tpl/README"})
        files.push_back({name, readText(site.root.path() + (std::string(name).substr(4)))});
    serveVersionList(versionList(files, false));
    // The delayed body is byte for byte the site's README, so its hash still matches; the delay
    // keeps the update incomplete long enough to look at.
    command(R"({"cmd":"reply","path":"/tpl/README.gz","delay":0.4,"status":200,"gzip":true,"body":"no dot in this name\n"})");
    // Called directly, since update() would wait for the hub to go idle and miss the state after
    // two of three files.
    loader->updateTemplate();
    ASSERT_TRUE(hubtest::runUntil([&] { return progress.size() == 2; }));
    EXPECT_FALSE(hubtest::logHas(kAssetCheck));
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(hubtest::logCount(kAssetCheck), 1);
    EXPECT_TRUE(failures.empty());
}

TEST_F(ResourceLoaderTest, AnUpperCaseHashMatchesAndAMatchingCopyIsNotFetchedAgain) {
    const std::string item = readText(site.root.path() + "/item.xml");
    std::string hash = shared::sha1Hex(item);
    std::transform(hash.begin(), hash.end(), hash.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string list = "<vsn app_vsn='1.0.0'><f n='/tpl/item.xml' h='" + hash + "' s='" +
                             std::to_string(item.size()) + "'/></vsn>";
    serveVersionList(list);
    update();
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(readText(save + "/tpl/item.xml"), item);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 1}}));

    // The saved copy is compared with the upper-case hash too, so nothing but the list is fetched.
    serveVersionList(list);
    update();
    EXPECT_EQ(fetched(), std::vector<std::string>{"/tpl/vsn.xml.gz"});
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{100, 100}}));
}

TEST_F(ResourceLoaderTest, ANewAssetListIsMarkedForACheck) {
    writeText(site.root.path() + "/assets.xml", "<assets/>\n");
    update();
    EXPECT_TRUE(failures.empty());
    // The flag of complete packs was cleared before the asset check, so the check did not stop short.
    EXPECT_EQ(hubtest::logCount(kAssetCheck), 0);
    EXPECT_EQ(readText(save + "/tpl/assets.xml"), "<assets/>\n");
}

TEST_F(ResourceLoaderTest, RepliesAfterTheLoaderIsGoneAreDropped) {
    // The delay keeps the request under way while the loader is destroyed. Its reply then has no
    // instance to go to and must be dropped without raising a failure.
    command(R"({"cmd":"reply","path":"/tpl/vsn.xml.gz","delay":0.3,"status":200,"body":"x"})");
    loader->updateTemplate();
    dal::ResourceLoader::destroyInstance();
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    EXPECT_TRUE(hubtest::logHas("template reply after the loader was destroyed"));
    EXPECT_TRUE(failures.empty());
}

TEST(ResourceLoaderNames, OnlyNamesInsideTheTemplateFolderAreSafe) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Two dots are refused wherever they stand, even inside a name like a..b. A path ending in a
    // slash names no file, and /tpl/vsn.xml is where the loader saves the list itself.
    const Case cases[] = {
        {"/tpl/item.xml", true},  {"/tpl/map/a.xml", true}, {"/tpl/NODOT", true},     {"/tpl/a..b", false},
        {"/tpl/../x", false},     {"/x/tpl/a", false},       {"tpl/a.xml", false},     {"/tpl/a\\b", false},
        {"/tpl//etc/x", false},   {"/tpl/", false},          {"/tpl/sub/", false},     {"/tpl/vsn.xml", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(dal::ResourceLoader::isSafeName(c.name), c.safe) << c.name;
}

}  // namespace
