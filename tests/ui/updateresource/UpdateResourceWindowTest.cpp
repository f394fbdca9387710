/*
 * Drives the resource download window, its gate functions, its popup message and its table rows
 * against an assets loader that is fed by hand. A test writes a manifest into a temporary folder,
 * starts the loader's check and reports packs as present or missing; the window, opened
 * afterwards, takes its sections from that same loader singleton. The loader is therefore rebuilt
 * before a window is opened and destroyed at teardown, so its state does not reach the next test.
 * Tests of a single row skip the loader and hand the row a section of their own.
 */
#include "ui/updateresource/UpdateResourceWindow.h"

#include <filesystem>
#include <functional>
#include <fstream>

#include "ui/CityWindowFixture.h"
#include "dal/AssetsLoader.h"
#include "dal/Bag.h"
#include "engine/FrameCache.h"
#include "engine/JavaBridge.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "entities/AssetsSectionInfo.h"
#include "testing/JavaHandlers.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TempFolder.h"
#include "testing/TestClock.h"
#include "testing/WidgetHooks.h"
#include "ui/Button.h"
#include "ui/OpenWindow.h"
#include "ui/ProgressBar.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/scoreadvance/ScoreAdvanceWindow.h"
#include "ui/updateresource/ResourceItem.h"
#include "ui/updateresource/UpdateResourceMessage.h"

namespace {

using entities::AssetsSectionInfo;
using ui::updateresource::ResourceItem;
using ui::updateresource::UpdateResourceMessage;
using ui::updateresource::UpdateResourceWindow;

// One pack of the manifest. Several packs may share a section; missing is what the check will
// report for the pack's one file.
struct PackFile {
    const char* mod;
    int section;
    bool missing;
};

// Packs given to startCheck() or checked() become the loader's whole world: a module not listed
// there is unknown to it.
class UpdateResourceWindowTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        support::CityWindowFixture::SetUp();
        engine::testing::registerJavaHandler("com/orvik/kx/Device", "isWifi", "()Z",
                                             [](auto&) { return engine::JavaValue(true); });
        // Has to name the same folder that startCheck() writes into, or the loader would not find
        // the manifest. The handler below copies the string, as it is called after SetUp has
        // returned.
        const std::string save = folder.path() + "res/";
        engine::testing::registerJavaHandler("com/orvik/kx/Device", "getResourceSaveDir", "()Ljava/lang/String;",
                                             [save](auto&) { return engine::JavaValue(save); });
    }
    void TearDown() override {
        // The loader goes before the base fixture is torn down; the temporary folder is a member
        // and outlives both steps.
        dal::AssetsLoader::destroyInstance();
        support::CityWindowFixture::TearDown();
    }

    // A fresh loader over this manifest, its check started; report() ends it.
    dal::AssetsLoader* startCheck(const std::vector<PackFile>& packs) {
        // Without this, getInstance() below would hand back the loader of an earlier call, with
        // that call's manifest and states.
        dal::AssetsLoader::destroyInstance();
        // Kept in the fixture because checked() walks this list to report the files.
        files = packs;
        const std::filesystem::path save = folder.path() + "res";
        std::filesystem::create_directories(save / "tpl");
        std::ofstream manifest(save / "tpl/assets.xml");
        manifest << "<assets>";
        // One section element per pack, so two packs of section 1 write section 1 twice.
        for (const PackFile& file : packs) manifest << "<section no='" << file.section << "' name='s'/>";
        for (const PackFile& file : packs)
            manifest << "<mod name='" << file.mod << "' section='" << file.section << "'><f s='4' h='aa'>/"
                     << file.mod << ".png</f></mod>";
        manifest << "</assets>";
        // Flushes the manifest to disk before the new loader is made and can read it.
        manifest.close();
        dal::AssetsLoader* loader = dal::AssetsLoader::getInstance();
        loader->setRetryDelay(std::chrono::milliseconds(10));
        loader->checkAssets();
        return loader;
    }
    // Runs the check to its end by reporting the files one after another. With three packs the
    // reports are numbered 1 of 3, 2 of 3 and 3 of 3, and the last one finishes the check.
    // Afterwards a section with a missing pack can be downloaded and one without counts as
    // complete.
    dal::AssetsLoader* checked(const std::vector<PackFile>& packs) {
        dal::AssetsLoader* loader = startCheck(packs);
        const int total = static_cast<int>(files.size());
        for (int i = 0; i < total; ++i) {
            const std::string name = files[i].mod;
            // The name, the path and the size of 4 repeat what startCheck() wrote in the manifest
            // for this pack.
            loader->applyCheckReport({name, "/" + name + ".png", false, files[i].missing, 4}, i + 1, total);
        }
        return loader;
    }
    // Null when the running scene holds no download window, which the tests use as proof that none
    // was opened.
    static UpdateResourceWindow* download() {
        return engine::testing::findByType<UpdateResourceWindow>(engine::Director::getInstance()->getRunningScene());
    }
    // The section numbers in table order, so a comparison also checks the sorting.
    static std::vector<int> listedTypes(const UpdateResourceWindow* window) {
        std::vector<int> types;
        for (const AssetsSectionInfo* section : window->getListedSections()) types.push_back(section->type);
        return types;
    }
    // The cast is unchecked: use this just where the row art is present and the cells really are
    // ResourceItems. The test without the art asks with dynamic_cast instead.
    static ResourceItem* row(UpdateResourceWindow* window, unsigned index) {
        return static_cast<ResourceItem*>(engine::testing::cellAt(window->getTable(), index));
    }
    // Visibility in the fixed order download, stop, claim; {false, true, false} means that the
    // stop button alone is shown.
    static std::vector<bool> buttons(const UpdateResourceWindow* window) {
        return {window->getDownloadButton()->isVisible(), window->getStopButton()->isVisible(),
                window->getClaimButton()->isVisible()};
    }

    engine::testing::TempFolder folder;
    std::vector<PackFile> files;
};

TEST_F(UpdateResourceWindowTest, TheGateOpensTheWindowOnlyForMissingModules) {
    // Two packs of section 1 are missing and guild is there. A gate returns true when the caller
    // has to stop, so a present module and an unknown one both give false.
    checked({{"arena", 1, true}, {"res20-24", 1, true}, {"guild", 2, false}});
    EXPECT_FALSE(UpdateResourceWindow::checkModAndOpen("guild"));
    EXPECT_FALSE(UpdateResourceWindow::checkModAndOpen("unknown-module"));
    EXPECT_EQ(download(), nullptr);
    // Two missing modules in one call still lead to a single window.
    EXPECT_TRUE(UpdateResourceWindow::checkModAndOpen(std::vector<std::string>{"arena", "res20-24"}));
    EXPECT_EQ(engine::testing::findAll<UpdateResourceWindow>(scene).size(), 1u);
    // Closed first, so that the window found below can come only from checkAndOpen(), which names
    // no module.
    download()->closeWindow(false);
    EXPECT_TRUE(UpdateResourceWindow::checkAndOpen());
    EXPECT_NE(download(), nullptr);
}

// The table pairs a module with the window that needs it. A round rebuilds the loader with that
// module alone missing, so the other window's module cannot be what stops the opening.
TEST_F(UpdateResourceWindowTest, GatedWindowsOpenTheDownloadWindowWhileTheirModuleIsMissing) {
    const struct {
        const char* module;
        std::function<void()> open;
        std::function<bool()> shown;
    } gated[] = {
        {"horoscope", [] { ui::horoscope::HoroscopeWindow::open(); },
         [] { return engine::testing::findByType<ui::horoscope::HoroscopeWindow>(engine::testing::runningScene()); }},
        {"scoreAdvance", [] { ui::scoreadvance::ScoreAdvanceWindow::open(); },
         [] { return engine::testing::findByType<ui::scoreadvance::ScoreAdvanceWindow>(engine::testing::runningScene()); }},
    };
    for (const auto& window : gated) {
        SCOPED_TRACE(window.module);
        checked({{window.module, 1, true}});
        window.open();
        EXPECT_FALSE(window.shown());
        ASSERT_NE(download(), nullptr);
        // The next round's download() would otherwise find this window and pass without a new one.
        download()->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

// One missing pack is enough, wherever it stands in the list: {"guild", "arena"} is refused
// although guild is there. An empty list asks for nothing and always builds.
TEST_F(UpdateResourceWindowTest, AnOpeningBuildsNoWindowWhileOneOfItsPacksIsMissing) {
    checked({{"arena", 1, true}, {"guild", 2, false}});
    const struct {
        ui::AssetPacks packs;
        bool built;
    } cases[] = {{{}, true}, {{"guild"}, true}, {{"guild", "arena"}, false}, {{"arena"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packs.empty() ? "no packs" : c.packs.back());
        // Counts calls of the builder, which shows that a refused opening never makes the window,
        // rather than making it and throwing it away.
        int builds = 0;
        ui::scoreadvance::ScoreAdvanceWindow* window = ui::openWindow(c.packs, [&builds] {
            ++builds;
            return ui::scoreadvance::ScoreAdvanceWindow::create();
        });
        EXPECT_EQ(builds, c.built ? 1 : 0);
        EXPECT_EQ(window != nullptr, c.built);
        EXPECT_EQ(download() != nullptr, !c.built);
        if (window) window->closeWindow(false);
        if (download()) download()->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

// Nothing is reported after startCheck(), so the loader stays in its checking state for the whole
// test. The gates cannot know yet whether arena is missing; they answer true to hold the feature
// back, but show a toast in place of the window.
TEST_F(UpdateResourceWindowTest, ARunningCheckToastsAndStillStopsTheFeature) {
    startCheck({{"arena", 1, true}});
    ASSERT_TRUE(dal::AssetsLoader::getInstance()->isChecking());
    EXPECT_TRUE(UpdateResourceWindow::checkModAndOpen("arena"));
    EXPECT_TRUE(UpdateResourceWindow::checkAndOpen());
    EXPECT_EQ(download(), nullptr);
    // Two toasts, one for either gate call above.
    EXPECT_EQ(toasts(), (std::vector<std::string>(2, "Resources are being prepared, please wait.")));
}

// Of sections 0 to 4, section 0 is left out even though its pack is missing, and 2 because it is
// complete and its reward drawn. Section 3 is complete as well but still has a reward to claim, so
// it stays.
TEST_F(UpdateResourceWindowTest, TheDefaultAndClaimedSectionsAreNotListed) {
    dal::AssetsLoader* loader = checked({{"base", 0, true}, {"arena", 1, true}, {"guild", 2, false},
                                         {"maze", 3, false}, {"slave", 4, true}});
    loader->findSectionInfo(2)->rewardDrawn = true;  // complete and claimed
    UpdateResourceWindow::open();
    ASSERT_NE(download(), nullptr);
    EXPECT_EQ(listedTypes(download()), (std::vector<int>{1, 3, 4}));
}

TEST_F(UpdateResourceWindowTest, ButtonsFollowTheSelectedRow) {
    // Row 0 is a section to download, row 1 a complete one with its reward open, which covers both
    // kinds of buttons.
    checked({{"arena", 1, true}, {"maze", 3, false}});
    UpdateResourceWindow::open();
    UpdateResourceWindow* window = download();
    ASSERT_NE(window, nullptr);
    // No row is selected after opening, so there is nothing a button could act on.
    EXPECT_EQ(buttons(window), (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(engine::testing::tapCell(window->getTable(), 0));
    EXPECT_EQ(window->getSelectedRow(), row(window, 0));
    EXPECT_EQ(buttons(window), (std::vector<bool>{true, false, false}));
    // The handler is called directly with the button as sender; the button tells it which action
    // is meant.
    window->onMenuClick(window->getDownloadButton());
    EXPECT_EQ(dal::AssetsLoader::getInstance()->findSectionInfo(1)->state.load(), AssetsSectionInfo::STATE_DOWNLOADING);
    EXPECT_EQ(buttons(window), (std::vector<bool>{false, true, false}));
    window->onMenuClick(window->getStopButton());
    EXPECT_EQ(dal::AssetsLoader::getInstance()->findSectionInfo(1)->state.load(), AssetsSectionInfo::STATE_PAUSED);
    EXPECT_EQ(buttons(window), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(engine::testing::tapCell(window->getTable(), 1));
    EXPECT_FALSE(row(window, 0)->getSelectedBackground()->isVisible());
    EXPECT_TRUE(row(window, 1)->getSelectedBackground()->isVisible());
    EXPECT_EQ(buttons(window), (std::vector<bool>{false, false, true}));
    // A second tap must not work as a toggle that drops the selection and hides the claim button.
    ASSERT_TRUE(engine::testing::tapCell(window->getTable(), 1));  // the same row again
    EXPECT_EQ(buttons(window), (std::vector<bool>{false, false, true}));
}

// The table sees each touch before the window, which claims every touch at the same priority.
TEST_F(UpdateResourceWindowTest, ATouchOnARowSelectsIt) {
    checked({{"arena", 1, true}});
    UpdateResourceWindow::open();
    UpdateResourceWindow* window = download();
    ASSERT_NE(window, nullptr);
    engine::testing::TestClock::runFrames(1);
    // Goes through the touch input, unlike the tapCell() calls of the other tests, so the order in
    // which table and window receive the touch matters here.
    engine::testing::TouchInput::tapNode(row(window, 0));
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(window->getSelectedRow(), row(window, 0));
    EXPECT_TRUE(window->getDownloadButton()->isVisible());
}

TEST_F(UpdateResourceWindowTest, ClaimingNeedsAnEmptyCellAndTheServersYes) {
    checked({{"maze", 3, false}});
    UpdateResourceWindow::open();
    UpdateResourceWindow* window = download();
    ASSERT_TRUE(engine::testing::tapCell(window->getTable(), 0));
    // Scripts a refusal for the first claim; the second one gets the server's usual answer.
    server.command(R"({"cmd": "on", "opcode": 2801, "packets": [{"message": "reward_result", "section": 3, "result": 1}]})");
    click(window->getClaimButton());
    // The body is the section number as one byte in hex. sentBodies() gives what was sent since it
    // was last asked, which is why the second claim below again yields a single "03".
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"03"});
    EXPECT_TRUE(window->getClaimButton()->isVisible());  // refused: nothing changes
    click(window->getClaimButton());  // answered 0 by default
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"03"});
    EXPECT_FALSE(window->getClaimButton()->isVisible());
    EXPECT_TRUE(row(window, 0)->getTakenMark()->isVisible());
    // The row stays in the open window with its taken mark; claimed sections are left out when a
    // window is opened.
    EXPECT_EQ(listedTypes(window), std::vector<int>{3});
}

// Mend: the open count may exceed the bag; the count of empty cells stops at its last grid.
TEST_F(UpdateResourceWindowTest, AFullBagIsCountedUpToItsLastGrid) {
    checked({{"maze", 3, false}});
    std::string items;
    // Puts 180 items on grids 20 to 199. With an open count of 250, counting on past grid 199
    // would find 50 more empty cells and let the claim through.
    for (int grid = 20; grid < 200; ++grid)
        items += std::string(items.empty() ? "" : ", ") + R"({"grid": )" + std::to_string(grid) + R"(, "tplid": 6, "count": 1, "uid": )" + std::to_string(grid) + "}";
    deliver(R"({"message": "bag_update", "items": [)" + items + "]}");
    dal::gBag->openCount = 250;
    UpdateResourceWindow::open();
    UpdateResourceWindow* window = download();
    ASSERT_TRUE(engine::testing::tapCell(window->getTable(), 0));
    click(window->getClaimButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Your bag is full."});
    // The full bag is noticed on the client, before any request goes out.
    EXPECT_TRUE(sentOpcodes().empty());
}

TEST_F(UpdateResourceWindowTest, ClosingMidDownloadAsksAndTheDownloadGoesOn) {
    checked({{"arena", 1, true}, {"slave", 4, true}});
    // Section 4 is loading and nothing is selected, so the question on closing depends on the
    // running download and not on the chosen row.
    dal::AssetsLoader::getInstance()->startDownload(4);
    UpdateResourceWindow::open();
    UpdateResourceWindow* window = download();
    click(window->getCloseButton());
    ASSERT_NE(tipBox(), nullptr);
    answerTipBox(false);
    // Answering no leaves the very same window open, not a new one.
    EXPECT_EQ(download(), window);
    click(window->getCloseButton());
    answerTipBox(true);
    EXPECT_EQ(download(), nullptr);
    EXPECT_EQ(dal::AssetsLoader::getInstance()->findSectionInfo(4)->state.load(), AssetsSectionInfo::STATE_DOWNLOADING);
}

// The message counts as done once the window is open; it does not wait for the window to be
// closed, so it does not hold up what comes after it.
TEST_F(UpdateResourceWindowTest, ThePopupOpensTheWindowAndEndsAtOnce) {
    checked({{"arena", 1, true}});
    UpdateResourceMessage* message = UpdateResourceMessage::create();
    EXPECT_EQ(message->getOrder(), 10);
    EXPECT_EQ(message->getContextMask(), 1);
    EXPECT_FALSE(message->isDone());
    message->onExecute();
    EXPECT_TRUE(message->isDone());
    EXPECT_NE(download(), nullptr);
}

// Mend: a reused plain cell (the row art missing) was taken for a row and written past its end.
TEST_F(UpdateResourceWindowTest, WithoutTheRowArtPlainCellsScrollSafely) {
    checked({{"arena", 1, true}, {"army", 2, true}, {"guild", 3, true}, {"maze", 4, true}, {"city", 5, true}});
    UpdateResourceWindow::open();
    ASSERT_NE(download(), nullptr);
    // The window built with the art is dropped first, so the cells looked at below all belong to
    // the second window, made without the frame.
    download()->removeFromParent();
    engine::testing::setStrictResources();
    engine::FrameCache::getInstance()->removeFrameByName("ui/updateresource/content_bg1.png");
    UpdateResourceWindow::open();
    UpdateResourceWindow* window = download();
    ASSERT_NE(window, nullptr);
    engine::TableView* table = window->getTable();
    // Scrolling away and back makes the table reuse cells that left the view, which is the case
    // this test is about.
    for (float offset : {0.f, 200.f, 0.f}) {
        table->setContentOffset(engine::Point(0, table->minOffset().y + offset));
        // Asks for rows out of view too. A row without a cell passes, since dynamic_cast of a null
        // pointer gives null.
        for (unsigned i = 0; i < window->getListedSections().size(); ++i)
            EXPECT_EQ(dynamic_cast<ResourceItem*>(engine::testing::cellAt(table, i)), nullptr);
    }
}

// Mend: names stood left-anchored at the column's middle and ran into the size column; the hint
// ran on past the window.
TEST_F(UpdateResourceWindowTest, TextsStayInTheirColumnsAndTheHintWraps) {
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        AssetsSectionInfo section(type);
        // 300 MB gives the size column a three-digit number to hold.
        section.bytesTotal = 300u << 20;
        ResourceItem* item = ResourceItem::create();
        item->setData(&section);
        const engine::Rect name = item->getNameLabel()->getBoundingBox();
        const engine::Rect size = item->getSizeLabel()->getBoundingBox();
        // The two centres lie 242 - 113 = 129 apart, so the columns stay clear of each other as
        // long as half the name's width plus half the size's width is below 129.
        EXPECT_FLOAT_EQ(name.midX(), 113);
        EXPECT_FLOAT_EQ(size.midX(), 242);
        EXPECT_LT(name.maxX(), size.minX());
    }
    checked({{"arena", 1, true}});
    UpdateResourceWindow::open();
    ASSERT_NE(download(), nullptr);
    engine::Label* hint = engine::testing::findLabel(download(), GameUtils::getLocalizedString("updateresource.tip2"));
    ASSERT_NE(hint, nullptr);
    EXPECT_LE(hint->getContentSize().width, 490);
}

// Adds nothing to the fixture; it gives the row tests a suite name of their own.
class ResourceItemTest : public UpdateResourceWindowTest {};

TEST_F(ResourceItemTest, RowsShowTheirSectionsState) {
    // Downloaded and total are bytes, and n << 20 is n megabytes. 250 of 300 gives 83.33, shown as
    // "83.3%"; 5 of 5 gives "100%" with no decimal. The 1000 bytes of the last case are less than
    // one megabyte and show as "0M".
    struct Case {
        int type;
        std::uint32_t downloaded, total;
        int state;
        const char* name;
        const char* size;
        const char* status;  // null: hidden
        bool progress;
    } cases[] = {
        {1, 250u << 20, 300u << 20, AssetsSectionInfo::STATE_DOWNLOADING, "Arena and story", "300M", "83.3%", true},
        {2, 5u << 20, 5u << 20, AssetsSectionInfo::STATE_DOWNLOADING, "Army and events", "5M", "100%", true},
        {3, 0, 0, AssetsSectionInfo::STATE_COMPLETE, "Guild and rankings", "0M", nullptr, false},
        {4, 0, 1000, AssetsSectionInfo::STATE_PAUSED, "Maze and more", "0M", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Lives on the stack and is passed by pointer, so the row is used only within this round.
        AssetsSectionInfo section(c.type);
        section.bytesDownloaded = c.downloaded;
        section.bytesTotal = c.total;
        section.state = c.state;
        ResourceItem* item = ResourceItem::create();
        item->setData(&section);
        EXPECT_EQ(item->getNameLabel()->getText(), c.name);
        EXPECT_EQ(item->getSizeLabel()->getText(), c.size);
        // Of the four types here, just type 4 has a second line.
        EXPECT_EQ(item->getSecondLine()->isVisible(), c.type == 4);
        EXPECT_EQ(item->getStatusLabel()->isVisible(), c.status != nullptr);
        if (c.status) {
            EXPECT_EQ(item->getStatusLabel()->getText(), c.status);
        }
        EXPECT_EQ(item->getProgressBar()->isVisible(), c.progress);
        // The state picture and the progress bar exclude each other: a downloading row shows the
        // bar, a complete or paused one the picture.
        EXPECT_EQ(item->getStatePicture() != nullptr, !c.progress);
    }
}

}  // namespace
