/*
 * Covers the list of old Facebook friends from avatar loading to sending the chosen ids. Avatars
 * come from a cache in the writable folder or over HTTP from a local server that each test starts
 * on a temporary folder. Checked rows are joined into one bounded, comma-separated string and
 * handed to the list's callback. The invite-back window wraps such a list, and its mode decides
 * whether the ids go on to the Java side.
 */
#include "ui/fb/FbOldPlayerList.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/JavaBridge.h"
#include "support/ChildProcess.h"
#include "support/LogLines.h"
#include "support/ServiceSceneFixture.h"
#include "testing/HttpTesting.h"
#include "testing/JavaHandlers.h"
#include "testing/TempFolder.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/fb/FbFriendItem.h"
#include "ui/fb/FbOldPlayerCallbackWindow.h"

namespace {

namespace fs = std::filesystem;
using entities::FbFriendInfo;
using ui::fb::FbFriendItem;
using ui::fb::FbOldPlayerList;

// The asset site serves a real picture, a text that is no picture, and nothing else (404).
class FbOldPlayerListTest : public support::ServiceSceneFixture {
protected:
    void SetUp() override {
        support::ServiceSceneFixture::SetUp();
        // The process id in the folder name keeps test programs running side by side out of each
        // other's files.
        root = fs::temp_directory_path() / ("avatars-" + std::to_string(::getpid()));
        fs::create_directories(root);
        engine::Image* image = engine::Image::create();
        ASSERT_TRUE(image->initWithSize(8, 8));
        ASSERT_TRUE(image->saveToFile((root / "face.png").string()));
        // This has a picture's file name but holds text, so the failure shows up in decoding and
        // not in the request.
        std::ofstream(root / "page.png") << "<html>not a picture</html>";
        site = std::make_unique<support::DevServer>(GAME_SOURCE_DIR "/devserver/assetsite.py",
                                                    std::vector<std::string>{"--root", root.string()});
    }
    void TearDown() override {
        // The server is stopped before the folder it serves is deleted.
        site.reset();
        fs::remove_all(root);
        support::ServiceSceneFixture::TearDown();
    }
    std::string url(const std::string& file) const { return "http://127.0.0.1:" + std::to_string(site->port()) + "/" + file; }
    static fs::path writable(const std::string& name) { return fs::path(engine::Files::getInstance()->writableFolder()) / name; }
    static std::size_t requests() { return engine::HttpClient::getInstance()->requestLog().size(); }
    static std::vector<FbFriendInfo> friendsNamed(const std::vector<std::string>& ids) {
        std::vector<FbFriendInfo> list;
        for (const std::string& id : ids) list.push_back({id, "name" + id, "http://127.0.0.1:1/none.png"});
        return list;
    }

    engine::testing::TempFolder writableFolder;
    fs::path root;
    std::unique_ptr<support::DevServer> site;
};

TEST_F(FbOldPlayerListTest, AvatarOutcomes) {
    {
        // Puts a picture in the cache for id 111. Its case names a file the server lacks, so the
        // avatar can only come from the cache.
        engine::Image* image = engine::Image::create();
        ASSERT_TRUE(image->initWithSize(4, 4));
        ASSERT_TRUE(image->saveToFile(writable("111.png").string()));
    }
    struct Case {
        const char* name;
        std::string id;
        std::string file;
        bool shown;
        bool requested;
        bool stored;
    } cases[] = {
        {"cached", "111", "missing.png", true, false, true},
        {"image", "222", "face.png", true, true, true},
        {"non-image", "333", "page.png", false, true, false},
        {"404", "444", "missing.png", false, true, false},
        {"unsafe id", "../555", "face.png", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = requests();
        FbFriendItem* row = FbFriendItem::create();
        // The row is never added to a parent, so this reference is what holds it while the request
        // and the frames run.
        row->retain();
        row->setData(url(c.file), "friend", c.id);
        ASSERT_TRUE(engine::testing::waitForHttp(5));
        server.runFrames(3);
        EXPECT_EQ(requests() - before, c.requested ? 1u : 0u) << "fetched at most once";
        EXPECT_EQ(row->getAvatar() != nullptr, c.shown);
        const std::string cache = FbFriendItem::cacheFileName(c.id);
        EXPECT_EQ(!cache.empty() && fs::exists(writable(cache)), c.stored);
        if (!c.shown) {
            EXPECT_TRUE(support::logged("load icon failed:" + url(c.file)));
        }
        row->release();
    }
    EXPECT_FALSE(fs::exists(writable("../555.png")));
    // A leftover .part file would mean that a download was neither finished nor cleaned up.
    for (const auto& entry : fs::directory_iterator(engine::Files::getInstance()->writableFolder())) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
}

TEST_F(FbOldPlayerListTest, CheckedIdsAreJoinedInRowOrderAndTheBoundDropsWholeIds) {
    EXPECT_EQ(FbOldPlayerList::joinIds({}), "");
    EXPECT_EQ(FbOldPlayerList::joinIds({"1", "22", "333"}), "1,22,333");
    const std::string hundred(100, '7');
    // Five ids of 100 bytes with four commas take 504 bytes. The sixth would bring that to 605 and
    // is left out whole, while the short "9" after it still fits and gives 506. An id that is too
    // long is thus skipped and does not end the list.
    std::vector<std::string> many(6, hundred);
    many.push_back("9");
    const std::string joined = FbOldPlayerList::joinIds(many);
    EXPECT_LE(joined.size(), FbOldPlayerList::kMaxJoinedBytes);
    EXPECT_EQ(joined, hundred + "," + hundred + "," + hundred + "," + hundred + "," + hundred + ",9");
    EXPECT_TRUE(support::logged("facebook ids: " + hundred + " left out, the list is full"));

    std::vector<std::string> got;
    struct Sink {
        std::vector<std::string>* got;
        void onIds(std::string ids) { got->push_back(ids); }
    } sink{&got};
    FbOldPlayerList* list = FbOldPlayerList::create(friendsNamed({"10", "20", "30", "40"}), 0);
    list->setCallback(shared::bind(&Sink::onIds, &sink));
    // With no row checked the callback still runs and gets an empty string.
    list->onMenuClick(nullptr);
    list->getRows()[1]->setSelect(true);
    list->getRows()[3]->setSelect(true);
    list->onMenuClick(nullptr);
    // Two rows are already checked at this point. Selecting all must neither turn them off nor
    // list them twice.
    list->getSelectAll()->onButtonClick(list->getSelectAll()->getUncheckedButton());
    list->onMenuClick(nullptr);
    EXPECT_EQ(got, (std::vector<std::string>{"", "20,40", "10,20,30,40"}));
}

TEST_F(FbOldPlayerListTest, TheInviteBackWindowSendsByMode) {
    struct Case {
        int mode;
        bool checked;
        const char* method;
    } cases[] = {{0, true, "sdk_inviteFriendsBack"}, {0, false, nullptr}, {1, true, nullptr}, {2, true, nullptr}, {3, true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The call record grows over the cases, so each one looks only at the calls after this
        // position.
        const std::size_t before = engine::testing::javaCalls().size();
        auto* window = ui::fb::FbOldPlayerCallbackWindow::open(friendsNamed({"5", "6"}), c.mode);
        ASSERT_NE(window, nullptr);
        // The click closes the window, so the extra reference keeps it valid for the parent check.
        window->retain();
        if (c.checked) window->getList()->getRows()[0]->setSelect(true);
        window->getList()->onMenuClick(nullptr);
        const auto calls = engine::testing::javaCalls();
        std::vector<std::string> methods;
        for (std::size_t i = before; i < calls.size(); ++i) {
            if (calls[i].method.rfind("sdk_", 0) == 0) methods.push_back(calls[i].method);
        }
        EXPECT_EQ(methods, c.method ? std::vector<std::string>{c.method} : std::vector<std::string>{});
        if (c.method) {
            EXPECT_EQ(calls.back().args[0].asString(), "5");
        }
        EXPECT_EQ(window->getParent(), nullptr) << "closed in every mode";
        window->release();
    }
}

}  // namespace
