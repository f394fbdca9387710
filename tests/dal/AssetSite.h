#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "HubFixture.h"
#include "dal/AssetsLoader.h"
#include "dal/ServerListLoader.h"
#include "engine/JavaBridge.h"
#include "shared/Sha1.h"

namespace assettest {

namespace fs = std::filesystem;

inline const char* kAssetSite = GAME_SOURCE_DIR "/devserver/assetsite.py";
inline const char* kCheckerClass = "com/orvik/kx/AssetsChecker";
inline const char* kAppendFile = "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Z)V";

inline void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Bytes that do not repeat in short cycles, so that a shifted or dropped block shows.
inline std::string patternBytes(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

// One listed asset file and its content on the site.
struct PackFile {
    std::string mod;
    int section = 0;
    std::string path;  // as saved, without ".gz"
    std::string content;
    bool gz = false;
    bool sizeListed = true;
};

// A manifest listing the sections and the files, each file under its mod in list order.
inline std::string manifestOf(const std::vector<std::pair<int, std::string>>& sections,
                              const std::vector<PackFile>& files) {
    std::string xml = "<assets>";
    for (const auto& [no, name] : sections) xml += "<section no='" + std::to_string(no) + "' name='" + name + "'/>";
    for (const PackFile& file : files)
        xml += "<mod name='" + file.mod + "' section='" + std::to_string(file.section) + "'><f" +
               (file.sizeListed ? " s='" + std::to_string(file.content.size()) + "'" : "") + " h='" +
               shared::sha1Hex(file.content) + "'>" + file.path + (file.gz ? ".gz" : "") + "</f></mod>";
    return xml + "</assets>";
}

// The Java side's checker for the C++ tests: records the listed files and, on "doCheck", hashes
// them on its own thread against the save folder and reports each one, as the app does.
class JavaChecker {
public:
    struct Listed {
        std::string mod, path, hash;
        int size = 0;
        bool gz = false;
    };

    explicit JavaChecker(std::string saveDir) : saveDir(std::move(saveDir)) {
        engine::JavaBridge::setHandler(kCheckerClass, "appendFile", kAppendFile, [this](const auto& args) {
            std::lock_guard<std::mutex> lock(mutex);
            listed.push_back({args[0].asString(), args[1].asString(), args[3].asString(), args[2].asInt(),
                              args[4].asBool()});
            return engine::JavaValue(false);
        });
        engine::JavaBridge::setHandler(kCheckerClass, "doCheck", "()V", [this](const auto&) {
            ++checks;
            if (autoReport) reportAll();
            return engine::JavaValue(false);
        });
    }
    ~JavaChecker() { join(); }

    // Hashes and reports every listed file on a thread of its own.
    void reportAll() {
        join();
        std::vector<Listed> files;
        {
            std::lock_guard<std::mutex> lock(mutex);
            files = listed;
        }
        worker = std::thread([this, files] {
            int total = static_cast<int>(files.size());
            for (int i = 0; i < total; ++i) {
                const Listed& file = files[i];
                std::string hash;
                bool present = shared::sha1HexOfFile(saveDir + file.path, hash) && hash == file.hash;
                dal::nativeReportResult(file.mod, file.path, file.gz, !present, file.size, i + 1, total);
            }
        });
    }
    void join() {
        if (worker.joinable()) worker.join();
    }

    std::vector<Listed> files() {
        std::lock_guard<std::mutex> lock(mutex);
        return listed;
    }
    void forget() {
        std::lock_guard<std::mutex> lock(mutex);
        listed.clear();
    }

    bool autoReport = true;
    int checks = 0;

private:
    std::string saveDir;
    std::mutex mutex;
    std::vector<Listed> listed;
    std::thread worker;
};

// An area whose resource site is assetsite.py, a save folder and the asset loader, with the
// Java checker answering the check.
class AssetSiteFixture : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        site = std::make_unique<support::DevServer>(kAssetSite, std::vector<std::string>{"--root", siteRoot.path()});
        ASSERT_GT(site->port(), 0);
        save = saveRoot.path() + "/res";
        hubtest::answerJava("getResourceSaveDir", save + "/");
        selectAreas("<area uq='1' id='1' flag='1' res='" + siteUrl() + "'/>");
        checker = std::make_unique<JavaChecker>(save);
        loader = dal::AssetsLoader::getInstance();
        loader->setRetryDelay(std::chrono::milliseconds(10));
        loader->checkProgressEvent.attach(shared::bind(&AssetSiteFixture::onCheckProgress, this));
        loader->downloadProgressEvent.attach(shared::bind(&AssetSiteFixture::onDownloadProgress, this));
    }

    void TearDown() override {
        dal::AssetsLoader::destroyInstance();
        if (checker) checker->join();
        checker.reset();
        dal::ServerListLoader::destroyInstance();
        site.reset();
        HubFixture::TearDown();
    }

    std::string siteUrl() const { return hubtest::HubFixture::siteUrl(site->port()); }

    // Loads an area list of these areas from the hub; the first flagged one is selected.
    void selectAreas(const std::string& areas) {
        dal::ServerListLoader::destroyInstance();
        reply("/arealist.php", 200, "<l>" + areas + "</l>");
        dal::ServerListLoader* list = dal::ServerListLoader::getInstance();
        list->load();
        ASSERT_TRUE(hubtest::runUntil([&] { return !list->isLoading() && hubtest::httpIdle(); }));
        ASSERT_NE(list->getSelectedAreaInfo(), nullptr);
    }

    // Puts the files on the site and their manifest in the save folder.
    void publish(const std::vector<PackFile>& files, const std::vector<std::pair<int, std::string>>& sections) {
        for (const PackFile& file : files) writeBytes(siteRoot.path() + file.path, file.content);
        writeBytes(save + "/tpl/assets.xml", manifestOf(sections, files));
    }

    // Runs the check to its last report.
    void check() {
        loader->checkAssets();
        ASSERT_TRUE(hubtest::runUntil([&] { return !loader->isChecking(); }));
        checker->join();
        hubtest::runUntil([] { return false; }, 0.05);
    }

    void siteCommand(const std::string& json) {
        ASSERT_TRUE(site->process().writeLine(json));
        ASSERT_FALSE(site->process().waitForLine("OK ", 15).empty()) << json;
    }
    void script(const std::string& path, const std::string& fields) {
        siteCommand(R"({"cmd":"script","path":")" + path + "\"," + fields + "}");
    }
    void waitForRequests(const std::string& path, int count) {
        siteCommand(R"({"cmd":"wait","path":")" + path + R"(","count":)" + std::to_string(count) + "}");
    }
    // The paths the site was asked for.
    std::vector<std::string> siteLog() {
        site->process().writeLine(R"({"cmd":"log"})");
        std::vector<std::string> lines;
        for (std::string line = site->process().readLine(5); !line.empty() && line != "END";
             line = site->process().readLine(5))
            if (line.rfind("REQ ", 0) == 0) lines.push_back(line.substr(4));
        site->process().waitForLine("OK ", 5);
        return lines;
    }

    // Frames until every worker of the section has ended and its messages are drained.
    bool runUntilSectionState(int type, int state, double seconds = 20) {
        return hubtest::runUntil(
            [&] {
                const entities::AssetsSectionInfo* section = loader->findSectionInfo(type);
                return section && section->state.load() == state;
            },
            seconds);
    }

    void onCheckProgress(int reported, int total) { checkProgress.push_back({reported, total}); }
    void onDownloadProgress(const entities::AssetsSectionInfo* section) { downloadProgress.push_back(section); }

    hubtest::TempDir siteRoot;
    hubtest::TempDir saveRoot;
    std::string save;
    std::unique_ptr<support::DevServer> site;
    std::unique_ptr<JavaChecker> checker;
    dal::AssetsLoader* loader = nullptr;
    std::vector<std::pair<int, int>> checkProgress;
    std::vector<const entities::AssetsSectionInfo*> downloadProgress;
};

}  // namespace assettest
