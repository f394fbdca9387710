/*
 * Runs dal::AssetsLoader against a local scripted site, with a C++ checker answering for the Java
 * side. publish() puts files on the site and a manifest in the save folder; checkAssets() lists
 * the files to the checker, whose thread reports back through nativeReportResult, and the reports
 * take effect as frames run. startDownload() then fetches what a section lacks on worker threads.
 * Tests pin down the timing by having the site hold an answer until "release". The setting
 * "kx_assets.v30" records that everything is present, and makes later checks stop early.
 */
#include "dal/AssetsLoader.h"

#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "AssetSite.h"
#include "dal/Character.h"
#include "dal/ServerListLoader.h"
#include "engine/MessageBox.h"
#include "engine/Settings.h"

namespace {

using assettest::AssetSiteFixture;
using assettest::PackFile;
using assettest::patternBytes;
using assettest::readBytes;
using assettest::writeBytes;
using entities::AssetsSectionInfo;
namespace fs = std::filesystem;

class AssetsLoaderTest : public AssetSiteFixture {
public:
    // Null until a test creates it. As a member it outlives TearDown, so the loader is destroyed
    // before the character is.
    std::unique_ptr<dal::Character> character;  // the logged-in character whose level counts
};

TEST_F(AssetsLoaderTest, ManifestSectionsAndModsAreListedToTheJavaChecker) {
    // With automatic reports off the check is started but never finishes, which leaves the loader
    // in its checking state for the expectations below.
    checker->autoReport = false;
    writeBytes(save + "/tpl/assets.xml",
               "<assets><section no='0' name='base'/><section no='2' name='arena'/>"
               "<mod name='arena' section='2'><f s='5' h='aa'>/image/arena/a.png.gz</f><f h='bb'>/image/arena/b.plist</f></mod>"
               "<mod name='base' section='0'><f s='7' h='cc'>/image/base/c.png</f></mod>"
               "<mod name='arena' section='2'><f s='3' h='dd'>/image/arena/d.png</f></mod>"
               "<mod name='lost' section='9'><f s='1' h='ee'>/image/lost.png</f></mod>"
               "</assets>");
    loader->checkAssets();

    std::vector<assettest::JavaChecker::Listed> listed = checker->files();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].mod, "arena");
    // The ".gz" ending is cut from the path and passed on as a flag, so the path is the name of
    // the saved file.
    EXPECT_EQ(listed[0].path, "/image/arena/a.png");
    EXPECT_TRUE(listed[0].gz);
    EXPECT_EQ(listed[0].size, 5);
    EXPECT_EQ(listed[0].hash, "aa");
    EXPECT_EQ(listed[1].size, 0);  // no "s"
    EXPECT_FALSE(listed[1].gz);
    EXPECT_EQ(listed[3].path, "/image/arena/d.png");
    EXPECT_EQ(checker->checks, 1);
    // The mod "lost" names section 9, which the manifest does not declare: its file is not listed,
    // the mod is not created, and one assertion is logged.
    EXPECT_EQ(engine::logcapture::assertionLines().size(), 1u);

    ASSERT_EQ(loader->getSections().size(), 2u);
    EXPECT_EQ(loader->getSections().front().name, "base");
    // A section without a reported missing file already counts as complete, even before the first
    // report. Readiness therefore also depends on the check being over, as the expectations on
    // isChecking() and isAllAssetsReady() show.
    EXPECT_EQ(loader->findSectionInfo(2)->state.load(), AssetsSectionInfo::STATE_COMPLETE);
    EXPECT_EQ(loader->findDownloadMod("lost"), nullptr);
    ASSERT_NE(loader->findDownloadMod("arena"), nullptr);
    // The manifest has two "arena" entries; both feed the same mod and the same section.
    EXPECT_EQ(loader->findDownloadMod("arena")->section, loader->findSectionInfo(2));
    EXPECT_TRUE(loader->isChecking());
    EXPECT_FALSE(loader->isAllAssetsReady());
    EXPECT_FALSE(loader->isModAssetsReady("arena"));
}

TEST_F(AssetsLoaderTest, ReportsTakeEffectOnTheMainThreadInOrderWithProgressEveryHundred) {
    std::vector<PackFile> files;
    // File i has i + 1 bytes. Odd numbers go to "res20-24" and even ones to "maze", so putting the
    // even files in place makes one mod complete and leaves the other wholly missing.
    for (int i = 0; i < 250; ++i)
        files.push_back({i % 2 ? "res20-24" : "maze", 1, "/image/f" + std::to_string(i) + ".png", std::string(i + 1, 'x')});
    publish(files, {{1, "extra"}});
    // Every other file is already in place.
    for (int i = 0; i < 250; i += 2) writeBytes(save + files[i].path, files[i].content);

    loader->checkAssets();
    // Waits until the checker thread has made its last report, so the expectations that follow
    // prove that reports are queued and not applied on that thread.
    checker->join();
    // Every report has been posted, none applied before the frames run.
    EXPECT_TRUE(loader->isChecking());
    EXPECT_TRUE(checkProgress.empty());
    ASSERT_TRUE(hubtest::runUntil([&] { return !loader->isChecking(); }));

    // Progress comes at every hundredth report and at the last one, so 250 files give three
    // events.
    EXPECT_EQ(checkProgress, (std::vector<std::pair<int, int>>{{100, 250}, {200, 250}, {250, 250}}));
    const AssetsSectionInfo* section = loader->findSectionInfo(1);
    uint32_t present = 0, total = 0;
    for (int i = 0; i < 250; ++i) {
        total += i + 1;
        if (i % 2 == 0) present += i + 1;
    }
    // The total is 1 + 2 + ... + 250 = 31375 bytes. The files in place have the odd sizes 1, 3,
    // ..., 249, which add up to 15625 and count as downloaded from the start.
    EXPECT_EQ(section->bytesTotal.load(), total);
    EXPECT_EQ(section->bytesDownloaded.load(), present);
    EXPECT_EQ(section->state.load(), AssetsSectionInfo::STATE_TO_FETCH);
    // After the check a mod keeps only the files still to be fetched: none for "maze", 125 for
    // "res20-24".
    EXPECT_EQ(loader->findDownloadMod("maze")->files.size(), 0u);
    EXPECT_EQ(loader->findDownloadMod("res20-24")->files.size(), 125u);
    EXPECT_TRUE(loader->isModAssetsReady("maze"));
    EXPECT_FALSE(loader->isModAssetsReady("res20-24"));
    EXPECT_TRUE(loader->isModAssetsReady("slave"));  // no such mod
    EXPECT_FALSE(loader->isAllAssetsReady());
    EXPECT_FALSE(engine::Settings::getInstance()->getBool("kx_assets.v30"));
}

TEST_F(AssetsLoaderTest, AllFilesPresentSetsTheReadyFlagAndLaterChecksStopAtOnce) {
    std::vector<PackFile> files = {{"base", 0, "/image/a.png", "aaa"}, {"guild", 3, "/image/g/b.png", "bbbb"}};
    publish(files, {{0, "base"}, {3, "guild"}});
    for (const PackFile& file : files) writeBytes(save + file.path, file.content);
    // Taken before the check, so the later comparison shows that the flag was also flushed and not
    // merely set in memory.
    int flushes = engine::Settings::getInstance()->flushCount();

    check();
    EXPECT_TRUE(loader->isAllAssetsReady());
    // The four bytes of "bbbb" count as downloaded although nothing was fetched.
    EXPECT_EQ(loader->findSectionInfo(3)->bytesDownloaded.load(), 4u);
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("kx_assets.v30"));
    EXPECT_GT(engine::Settings::getInstance()->flushCount(), flushes);
    EXPECT_EQ(checkProgress, (std::vector<std::pair<int, int>>{{2, 2}}));

    // The flag set by the first check ends this one before it reaches the checker, so the number
    // of checks stays at 1. clearCache() resets the flag.
    loader->checkAssets();
    EXPECT_TRUE(hubtest::logHas("asset is ready, no new need download!"));
    EXPECT_EQ(checker->checks, 1);

    dal::AssetsLoader::clearCache();
    EXPECT_FALSE(engine::Settings::getInstance()->getBool("kx_assets.v30"));
}

// Without files no report would ever arrive to end the check, so checkAssets() has to finish it
// itself, with progress 0 of 0 and the flag set. The checker is not started.
TEST_F(AssetsLoaderTest, AManifestWithoutFilesEndsTheCheckAtOnce) {
    publish({}, {{0, "base"}});
    loader->checkAssets();
    EXPECT_FALSE(loader->isChecking());
    EXPECT_EQ(checker->checks, 0);
    EXPECT_EQ(checkProgress, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(engine::Settings::getInstance()->getBool("kx_assets.v30"));
}

TEST_F(AssetsLoaderTest, AnUnreadableManifestKeepsThePreviousAnswers) {
    // One manifest is cut off in the middle of a tag, the other is empty. Both must show the same
    // error box and leave the loader neither checking nor blocking on assets.
    for (const char* manifest : {"<assets><mod", ""}) {
        SCOPED_TRACE(manifest);
        writeBytes(save + "/tpl/assets.xml", manifest);
        // Cleared in each round so that the count of one box belongs to the current manifest.
        engine::clearShownMessageBoxes();
        loader->checkAssets();
        ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
        EXPECT_EQ(engine::shownMessageBoxes()[0].text, "parse assets vsn file fail");
        EXPECT_EQ(engine::shownMessageBoxes()[0].title, "Error");
        EXPECT_TRUE(hubtest::logHas("parse assets svn file error: "));
        EXPECT_FALSE(loader->isChecking());
        EXPECT_TRUE(loader->isAllAssetsReady());
    }
}

TEST_F(AssetsLoaderTest, HostileManifestPathsAreRefused) {
    checker->autoReport = false;
    // Of nine paths two are accepted. Refused are those with a ".." step, a double slash at the
    // start, a backslash or no leading slash, and those under "/tpl/". "/tplx/ok.png" passes,
    // which shows that the table rule compares the whole folder name.
    writeBytes(save + "/tpl/assets.xml",
                          "<assets><section no='0'/><mod name='m' section='0'>"
                          "<f h='1'>/../escape.png</f><f h='2'>/image/../../x.png.gz</f><f h='3'>//etc/passwd</f>"
                          "<f h='4'>/image\\win.png</f><f h='5'>image/rel.png</f><f h='6'>/image/ok.png</f>"
                          "<f h='7'>/tpl/item.xml</f><f h='8'>/tpl/map/m.xml.gz</f><f h='9'>/tplx/ok.png</f>"
                          "</mod></assets>");
    loader->checkAssets();
    std::vector<assettest::JavaChecker::Listed> listed = checker->files();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].path, "/image/ok.png");
    EXPECT_EQ(listed[1].path, "/tplx/ok.png");
    EXPECT_EQ(hubtest::logCount("refused asset path in manifest"), 5);
    // The tables belong to the template update.
    EXPECT_TRUE(hubtest::logHas("refused table path in asset manifest: /tpl/item.xml"));
    EXPECT_TRUE(hubtest::logHas("refused table path in asset manifest: /tpl/map/m.xml.gz"));

    // A report of a path the manifest did not list changes nothing.
    dal::nativeReportResult("m", "/../escape.png", false, true, 10, 1, 2);
    // The last two arguments are the report's number and the total, so report 3 of 3 ends the
    // check. The unlisted path claimed 10 bytes; they are left out, which makes the section total
    // 10 + 5 = 15.
    dal::nativeReportResult("m", "/image/ok.png", false, true, 10, 2, 3);
    dal::nativeReportResult("m", "/tplx/ok.png", false, false, 5, 3, 3);
    ASSERT_TRUE(hubtest::runUntil([&] { return !loader->isChecking(); }));
    EXPECT_EQ(loader->findDownloadMod("m")->files.size(), 1u);
    EXPECT_EQ(loader->findSectionInfo(0)->bytesTotal.load(), 15u);
}

TEST_F(AssetsLoaderTest, ASectionDownloadsWithOneWorkerPerModAndEndsByteIdentical) {
    std::vector<PackFile> files = {
        {"arena", 2, "/image/arena/big.png", patternBytes(300000, 1), true},
        {"arena", 2, "/image/arena/small.plist", patternBytes(10, 2)},
        {"guild", 2, "/image/guild/g.png", patternBytes(70000, 3)},
        {"guild", 2, "/image/guild/h.png", std::string(50000, 'z'), true},
        {"base", 0, "/image/base/keep.png", "kept"},
    };
    publish(files, {{0, "base"}, {2, "packs"}});
    writeBytes(save + files[4].path, files[4].content);
    // The process mask can only be read by setting it, so it is set and put back at once. The
    // value is compared after the download to show that the workers left it alone.
    mode_t mask = umask(022);
    umask(mask);
    check();
    // The first file of each mod is held open: both requests arrive together, one worker each.
    script("/image/arena/big.png.gz", R"("hold":true)");
    script("/image/guild/g.png", R"("hold":true)");
    // The state change and the first progress event happen inside the call, before any frame runs.
    loader->startDownload(2);
    EXPECT_EQ(loader->findSectionInfo(2)->state.load(), AssetsSectionInfo::STATE_DOWNLOADING);
    ASSERT_EQ(downloadProgress.size(), 1u);
    // Both requests must arrive while both answers are held. A single worker would be stuck on the
    // first file and the second wait would fail.
    waitForRequests("/image/arena/big.png.gz", 1);
    waitForRequests("/image/guild/g.png", 1);
    siteCommand(R"({"cmd":"release"})");

    ASSERT_TRUE(runUntilSectionState(2, AssetsSectionInfo::STATE_COMPLETE));
    // Waited for separately from the section state, because the two need not change in the same
    // frame.
    ASSERT_TRUE(hubtest::runUntil([&] { return engine::Settings::getInstance()->getBool("kx_assets.v30"); }));
    for (const PackFile& file : files) EXPECT_EQ(readBytes(save + file.path), file.content) << file.path;
    EXPECT_TRUE(loader->isAllAssetsReady());
    const AssetsSectionInfo* section = loader->findSectionInfo(2);
    EXPECT_EQ(section->bytesDownloaded.load(), section->bytesTotal.load());
    EXPECT_TRUE(hubtest::logHas("cdn site: " + siteUrl()));
    // Setting the same mask again returns the one in force, which must be the value read at the
    // start.
    EXPECT_EQ(umask(mask), mask);
    struct stat info;
    ASSERT_EQ(stat((save + "/image/arena").c_str(), &info), 0);
    // Folders made for downloads must be readable and enterable by other users, but writable by
    // the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    std::vector<std::string> requests = siteLog();
    // Two workers run side by side, so the order of requests across mods is not fixed. The base
    // file was already in place and must not appear.
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ(requests, (std::vector<std::string>{"/image/arena/big.png.gz", "/image/arena/small.plist",
                                                  "/image/guild/g.png", "/image/guild/h.png.gz"}));
}

TEST_F(AssetsLoaderTest, APauseEndsTheTransferInProgressAndAResumeFetchesItAgain) {
    std::vector<PackFile> files = {{"maze", 4, "/m/1.png", patternBytes(20000, 4)},
                                   {"maze", 4, "/m/2.png", patternBytes(20000, 5)},
                                   {"maze", 4, "/m/3.png", patternBytes(20000, 6)}};
    publish(files, {{4, "maze"}});
    check();
    script("/m/1.png", R"("hold":true)");
    loader->startDownload(4);
    waitForRequests("/m/1.png", 1);
    // Empties the log so that the later look for a network failure covers only what follows the
    // pause.
    engine::logcapture::clear();
    loader->pauseDownload(4);
    EXPECT_EQ(loader->findSectionInfo(4)->state.load(), AssetsSectionInfo::STATE_PAUSED);

    // The site still holds the answer: only the pause can end the worker, with its final message.
    ASSERT_TRUE(hubtest::runUntil([&] { return downloadProgress.size() == 2; }, 5));
    // An interrupted transfer leaves neither the file nor its temporary copy, and the bytes
    // received so far do not count.
    EXPECT_FALSE(fs::exists(save + "/m/1.png"));
    EXPECT_FALSE(fs::exists(save + "/m/1.png.download~"));
    EXPECT_EQ(loader->findSectionInfo(4)->bytesDownloaded.load(), 0u);
    EXPECT_EQ(loader->findSectionInfo(4)->state.load(), AssetsSectionInfo::STATE_PAUSED);
    // A pause must not be taken for a network failure, which would lead to a retry.
    EXPECT_FALSE(hubtest::logHas("download network fail"));
    EXPECT_FALSE(loader->isModAssetsReady("maze"));
    siteCommand(R"({"cmd":"release"})");

    // Resuming starts a new worker, which fetches the interrupted file again and the rest.
    loader->startDownload(4);
    ASSERT_TRUE(runUntilSectionState(4, AssetsSectionInfo::STATE_COMPLETE));
    EXPECT_EQ(loader->findSectionInfo(4)->bytesDownloaded.load(), 60000u);
    for (const PackFile& file : files) EXPECT_EQ(readBytes(save + file.path), file.content) << file.path;
    // The interrupted file is requested twice, the other two once each; the byte count of 3 x
    // 20000 includes the repeated file only once.
    EXPECT_EQ(siteLog(), (std::vector<std::string>{"/m/1.png", "/m/1.png", "/m/2.png", "/m/3.png"}));
}

TEST_F(AssetsLoaderTest, AStalledTransferFailsAfterTheStallTimeAndTheWorkerGoesOn) {
    std::vector<PackFile> files = {{"guild", 11, "/g/1.png", patternBytes(20000, 11)},
                                   {"guild", 11, "/g/2.png", patternBytes(20000, 12)}};
    publish(files, {{11, "guild"}});
    check();
    // Shortens the wait so that the test does not depend on the loader's usual stall time.
    loader->setStallTime(std::chrono::seconds(1));
    // The site sends the head and a first block, then nothing more.
    script("/g/1.png", R"("hold":true)");
    loader->startDownload(11);
    // The section completes before "release" is sent, so the retry got an answer of its own and
    // the held one was given up.
    ASSERT_TRUE(runUntilSectionState(11, AssetsSectionInfo::STATE_COMPLETE));
    EXPECT_TRUE(hubtest::logHas("download network fail, retry=1"));
    for (const PackFile& file : files) EXPECT_EQ(readBytes(save + file.path), file.content) << file.path;
    // Two files of 20000 bytes: the first block of the stalled attempt is not added.
    EXPECT_EQ(loader->findSectionInfo(11)->bytesDownloaded.load(), 40000u);
    siteCommand(R"({"cmd":"release"})");
}

// A file is done only once it is present with its listed hash, whether or not the list gives its size.
TEST_F(AssetsLoaderTest, AFileListedWithoutASizeIsFetchedBeforeTheGateAnswersReady) {
    PackFile file{"arena", 12, "/a/nosize.png", patternBytes(5000, 13)};
    // Leaves out the "s" attribute, so the listed size is 0 and byte counts cannot show that work
    // remains. The missing file itself has to keep the section and the mod from being ready.
    file.sizeListed = false;
    publish({file}, {{12, "arena"}});
    // The file exists but its hash differs from the listed one, so the checker reports it as
    // missing.
    writeBytes(save + file.path, "an outdated copy");
    check();
    EXPECT_EQ(loader->findSectionInfo(12)->state.load(), AssetsSectionInfo::STATE_TO_FETCH);
    EXPECT_FALSE(loader->isAllAssetsReady());
    EXPECT_FALSE(loader->isModAssetsReady("arena"));
    EXPECT_FALSE(engine::Settings::getInstance()->getBool("kx_assets.v30"));

    loader->startDownload(12);
    ASSERT_TRUE(runUntilSectionState(12, AssetsSectionInfo::STATE_COMPLETE));
    ASSERT_TRUE(hubtest::runUntil([&] { return engine::Settings::getInstance()->getBool("kx_assets.v30"); }));
    EXPECT_EQ(readBytes(save + file.path), file.content);
    EXPECT_TRUE(loader->isAllAssetsReady());
    EXPECT_TRUE(loader->isModAssetsReady("arena"));

    // Present with its hash: ready without a download.
    engine::Settings::getInstance()->setBool("kx_assets.v30", false);
    check();
    EXPECT_TRUE(loader->isAllAssetsReady());
    // One request in total: the second check found the file with its listed hash and fetched
    // nothing.
    EXPECT_EQ(siteLog(), std::vector<std::string>{"/a/nosize.png"});
}

TEST_F(AssetsLoaderTest, ResumeBeforeTheFileEndsGoesOnInTheSameWorkerAndCountsNothingTwice) {
    std::vector<PackFile> files = {{"slave", 5, "/s/1.png", patternBytes(30000, 7), true},
                                   {"slave", 5, "/s/2.png", patternBytes(30000, 8)}};
    publish(files, {{5, "slave"}});
    check();
    script("/s/1.png.gz", R"("hold":true)");
    loader->startDownload(5);
    waitForRequests("/s/1.png.gz", 1);
    // The worker is still waiting for the held answer when both calls are made, so it never sees
    // the section paused at the end of a file.
    loader->pauseDownload(5);
    loader->startDownload(5);
    siteCommand(R"({"cmd":"release"})");

    ASSERT_TRUE(runUntilSectionState(5, AssetsSectionInfo::STATE_COMPLETE));
    // Runs frames a little longer, to give a surplus worker or a late message time to show before
    // the requests and bytes are counted.
    hubtest::runUntil([] { return false; }, 0.3);
    EXPECT_EQ(siteLog(), (std::vector<std::string>{"/s/1.png.gz", "/s/2.png"}));
    // Each file counts with its listed size of 30000, the packed one included, so 60000 means that
    // neither was added twice.
    EXPECT_EQ(loader->findSectionInfo(5)->bytesDownloaded.load(), 60000u);
    EXPECT_EQ(loader->findDownloadMod("slave")->bytesDownloaded.load(), 60000u);
}

TEST_F(AssetsLoaderTest, HttpErrorsAreRetriedAndTheNoticeIsShownOnTheMainThread) {
    std::vector<PackFile> files = {{"range", 6, "/r/a.png", "ranking"}};
    publish(files, {{6, "range"}});
    check();
    // The first 21 requests fail and the 22nd succeeds, which is the request count awaited below.
    script("/r/a.png", R"("status":500,"times":21)");
    engine::clearShownMessageBoxes();
    loader->startDownload(6);
    waitForRequests("/r/a.png", 22);
    // Gives the worker time to act while no frames run. A box shown directly from the worker would
    // already be visible here.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The worker only posted the notice; it appears when the main thread drains the queue.
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
    ASSERT_TRUE(hubtest::runUntil([] { return !engine::shownMessageBoxes().empty(); }));
    ASSERT_TRUE(runUntilSectionState(6, AssetsSectionInfo::STATE_COMPLETE));
    // Twenty-one failures lead to a single notice, and the download still goes on to succeed.
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "download [/r/a.png] fail, rc=2, please check networking!");
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "error");
    EXPECT_TRUE(hubtest::logHas("download network fail, retry=21"));
    EXPECT_EQ(readBytes(save + "/r/a.png"), "ranking");
}

// Broken answers never replace the good copy; each is retried until the whole file arrives.
TEST_F(AssetsLoaderTest, BrokenAnswersNeverReplaceAGoodCopy) {
    // The script holds bare JSON fields without braces, so that the repeat count can be appended
    // to it.
    struct Case {
        const char* name;
        bool gz;
        const char* script;
    };
    const Case cases[] = {
        {"cut off plain", false, R"("cut":5000)"},
        {"cut off gzip", true, R"("cut":3000)"},
        {"corrupt gzip", true, R"("corrupt":true)"},
        {"not gzip at all", true, R"("body":"plain text where gzip should be")"},
        {"other content", false, R"("body":"someone else's file")"},
        {"not found", false, R"("status":404)"},
    };
    // The number also goes into the path, the mod name and the content's seed, so no case meets
    // files or scripts left by another.
    int section = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended with everything present and set the flag; the check would
        // otherwise be skipped.
        engine::Settings::getInstance()->setBool("kx_assets.v30", false);
        std::string path = "/b/" + std::to_string(section) + ".png";
        PackFile file{"broken" + std::to_string(section), section, path, patternBytes(20000, section), c.gz};
        publish({file}, {{section, "broken"}});
        // An old copy that the check finds outdated.
        writeBytes(save + path, "old good copy");
        check();
        // Scripted answers for a path are used in order: three broken ones, then the held good one
        // set up next.
        script(path + (c.gz ? ".gz" : ""), std::string(c.script) + R"(,"times":3)");
        // The fourth answer, the good one, waits until the copy was read: the worker must not
        // replace it before then.
        script(path + (c.gz ? ".gz" : ""), R"("hold":true)");
        loader->startDownload(section);
        // With one worker for the file, a third request means that two broken answers have been
        // dealt with, and the old copy must have survived them.
        waitForRequests(path + (c.gz ? ".gz" : ""), 3);
        EXPECT_EQ(readBytes(save + path), "old good copy");
        siteCommand(R"({"cmd":"release"})");
        ASSERT_TRUE(runUntilSectionState(section, AssetsSectionInfo::STATE_COMPLETE));
        EXPECT_EQ(readBytes(save + path), file.content);
        EXPECT_FALSE(fs::exists(save + path + ".download~"));
        ++section;
    }
}

TEST_F(AssetsLoaderTest, AStopRequestEndsAStalledTransferAndASecondCheckWaitsForTheWorkers) {
    std::vector<PackFile> files = {{"horoscope", 7, "/h/a.png", patternBytes(20000, 9)}};
    publish(files, {{7, "horoscope"}});
    check();
    script("/h/a.png", R"("hold":true)");
    loader->startDownload(7);
    waitForRequests("/h/a.png", 1);

    engine::logcapture::clear();
    // A worker is still active, so this call must leave the lists alone; the checker is not asked
    // a second time.
    loader->checkAssets();
    EXPECT_TRUE(hubtest::logHas("asset check skipped"));
    EXPECT_EQ(checker->checks, 1);

    // The site is still holding its answer, so the stop has to break off the transfer itself.
    // Three seconds is the limit for the call to return.
    auto begin = std::chrono::steady_clock::now();
    loader->stopDownloads();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
    EXPECT_EQ(loader->findSectionInfo(7)->state.load(), AssetsSectionInfo::STATE_PAUSED);
    EXPECT_FALSE(fs::exists(save + "/h/a.png"));
    siteCommand(R"({"cmd":"release"})");

    // With the workers gone a check runs again, from fresh lists.
    check();
    EXPECT_EQ(checker->checks, 2);
    // The lists are built anew: 20000 bytes, not 40000 as if the second check had added to the
    // first.
    EXPECT_EQ(loader->findSectionInfo(7)->bytesTotal.load(), 20000u);
}

TEST_F(AssetsLoaderTest, TheDownloadSiteIsTakenFromTheAreaSelectedWhenTheDownloadStarts) {
    std::vector<PackFile> files = {{"arena", 8, "/a/x.png", "from the mirror"}};
    publish(files, {{8, "arena"}});
    writeBytes(siteRoot.path() + "/mirror/a/x.png", "from the mirror");
    check();
    // The area changes after the check and before the download. Its "res" address points elsewhere
    // and "cdn" to the mirror folder, so the request for /mirror/a/x.png shows both that the new
    // area is used and that "cdn" comes before "res".
    selectAreas("<area uq='2' id='2' flag='1' res='http://127.0.0.1:9' cdn='" + siteUrl() + "/mirror'/>");
    loader->startDownload(8);
    ASSERT_TRUE(runUntilSectionState(8, AssetsSectionInfo::STATE_COMPLETE));
    EXPECT_EQ(siteLog(), std::vector<std::string>{"/mirror/a/x.png"});
}

TEST_F(AssetsLoaderTest, ReadinessQueriesByCharacterLevel) {
    std::vector<PackFile> files = {{"res20-24", 0, "/l/a.png", "level"}};
    publish(files, {{0, "base"}});
    // Keeps the check open, so that the answers below depend on the character's level and not on
    // finished reports.
    checker->autoReport = false;
    loader->checkAssets();
    ASSERT_TRUE(loader->isChecking());

    struct Row {
        int level;
        bool defaultMods, rewardQuest, skill;
    };
    // While checking: nobody logged in counts as level 0.
    for (const Row& row : {Row{0, true, true, true}, Row{2, true, true, true}, Row{3, false, true, true},
                           Row{20, false, false, false}}) {
        SCOPED_TRACE(row.level);
        // The first row runs without a character. One is created at the first level above 0 and
        // reused, with only its level changed.
        if (row.level > 0 && !character) character = std::make_unique<dal::Character>();
        if (character) character->selfInfo.level = static_cast<uint16_t>(row.level);
        EXPECT_EQ(loader->isDefaultModsReady(), row.defaultMods);
        EXPECT_EQ(loader->isRewardQuestSourceReady(), row.rewardQuest);
        EXPECT_EQ(loader->isSkillSourceReady(), row.skill);
    }
}

TEST(AssetsReportTest, AReportWithoutALoaderCreatesNoneAndIsDropped) {
    // This test has no fixture, so a loader left by an earlier test is removed first. The report
    // must then be dropped without bringing a new one into being.
    dal::AssetsLoader::destroyInstance();
    engine::logcapture::clear();
    std::thread java([] { dal::nativeReportResult("arena", "/a.png", false, true, 5, 1, 1); });
    java.join();
    EXPECT_EQ(dal::AssetsLoader::instanceIfExists(), nullptr);
    EXPECT_TRUE(hubtest::logHas("asset report for /a.png without a check, dropped"));
}

// Run under ThreadSanitizer: the Java thread's reports meet a loader that is made and destroyed.
TEST_F(AssetsLoaderTest, ReportsRacingNewChecksAndDestroyedLoadersReachNoStaleQueue) {
    publish({{"arena", 13, "/r/1.png", "one"}}, {{13, "arena"}});
    // The thread below is then the only source of reports.
    checker->autoReport = false;
    std::atomic<bool> done{false};
    std::thread java([&] {
        for (int i = 1; !done.load(); ++i) {
            // The total of 1000000 is far beyond the number of reports sent, so no report is the
            // last one and each new check stays open.
            dal::nativeReportResult("arena", "/r/1.png", false, true, 3, i, 1000000);
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    for (int round = 0; round < 20; ++round) {
        dal::AssetsLoader::destroyInstance();
        // The old pointer is dead after the destroy, so the fixture's copy has to be renewed
        // before use.
        loader = dal::AssetsLoader::getInstance();
        loader->checkAssets();
        // Does not leave the test on failure: an early return would destroy a thread that is still
        // running, which ends the whole process.
        EXPECT_TRUE(loader->isChecking());
        hubtest::runUntil([] { return false; }, 0.01);
    }
    // The thread has to be stopped and joined before TearDown, since it uses a local flag of this
    // test.
    done.store(true);
    java.join();
}

}  // namespace
