/*
 * Answers on a desktop the calls the game makes to its Java side, by registering a handler with
 * JavaBridge for each class, method and signature. Device facts are fixed texts, while store and
 * service calls are just logged. The asset check does real work: appendFile collects files in a
 * list shared with doCheck, which compares them with the save folder and reports each through
 * dal::nativeReportResult. installHostJavaSide sets everything up and has to run before the game
 * makes such calls.
 */
#include "HostJavaSide.h"

#include "ProviderStandIn.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppJavaClass.h"
#include "dal/AssetsLoader.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "shared/Sha1.h"
#include "shared/StringUtils.h"

namespace {

constexpr const char* kDevice = "com/orvik/kx/Device";
constexpr const char* kChecker = "com/orvik/kx/AssetsChecker";
// JNI signatures: this one takes nothing and returns a String. The next takes two Strings, an int,
// a String and a boolean and returns nothing, which fixes the argument places the appendFile
// handler reads.
constexpr const char* kText = "()Ljava/lang/String;";
constexpr const char* kAppendFile = "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Z)V";

void answerText(const char* method, const std::string& text) {
    // The lambda holds its own copy of the text, so the answer stays as it was at installation.
    engine::JavaBridge::setHandler(kDevice, method, kText, [text](const auto&) { return engine::JavaValue(text); });
}

// One file the asset check listed.
struct ListedAsset {
    std::string mod;
    std::string path;
    std::string hash;
    int size = 0;
    bool gz = false;
};

// A present file has the listed hash; a missing one is not read at all.
bool isPresent(const std::string& folder, const ListedAsset& file) {
    std::string hash;
    const std::string path = folder + file.path;
    // The order saves work: existence is tested first, then the file is hashed, then the hashes
    // are compared. The listed hash is lowered so that its letter case does not matter. A file
    // that can't be hashed counts as not present.
    return std::filesystem::exists(path) && shared::sha1HexOfFile(path, hash) && hash == shared::toLowerAscii(file.hash);
}

// The app's asset checker: hashes the listed files when the check starts and reports each once.
void installAssetChecker(std::string folder) {
    // One trailing slash is dropped because isPresent joins folder and path as they stand:
    // "/save/" and "/ui/a.png" give "/save/ui/a.png". A listed path therefore has to start with
    // its own slash. The empty test comes first since back() needs a character.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    // Shared by both handlers, which keep it alive after this function returns.
    auto listed = std::make_shared<std::vector<ListedAsset>>();
    engine::JavaBridge::setHandler(kChecker, "appendFile", kAppendFile, [listed](const auto& args) {
        // The call passes the size before the hash, but the struct holds the hash first, so
        // arguments 3 and 2 change places here.
        listed->push_back({args[0].asString(), args[1].asString(), args[3].asString(), args[2].asInt(), args[4].asBool()});
        return engine::JavaValue(true);
    });
    engine::JavaBridge::setHandler(kChecker, "doCheck", "()V", [listed, folder](const auto&) {
        std::vector<ListedAsset> files;
        // Takes the list and leaves an empty one behind before anything is reported. Files
        // appended during a report then belong to the next check and can't disturb this loop.
        files.swap(*listed);
        const int total = static_cast<int>(files.size());
        for (int i = 0; i < total; ++i) {
            const ListedAsset& file = files[i];
            // The fourth argument is true when the file is missing or differs. Progress counts
            // from 1, so three files report 1, 2 and 3 of 3; an empty list reports nothing. The
            // size is the listed one, not measured.
            dal::nativeReportResult(file.mod, file.path, file.gz, !isPresent(folder, file), file.size, i + 1, total);
        }
        return engine::JavaValue(true);
    });
}

// The store: a payment is only logged; the diamonds would come from the game server.
void installStoreStandIn() {
    engine::JavaBridge::setHandler(kAppJavaClass, "sdk_gab_init", "()V", [](const auto&) { return engine::JavaValue(true); });
    engine::JavaBridge::setHandler(
        kAppJavaClass, "sdk_gab_switchToChargeView", "(IILjava/lang/String;Ljava/lang/String;I)V", [](const auto& args) {
            engine::log("store payment: area %d, uid %d, user %s, code %s, value %d", args[0].asInt(), args[1].asInt(),
                        args[2].asString().c_str(), args[3].asString().c_str(), args[4].asInt());
            return engine::JavaValue(true);
        });
}

// The device's facts and actions that have nothing to ask of a desktop.
void installDeviceAnswers() {
    answerText("getIMEI", "");
    answerText("getMAC", "");
    engine::JavaBridge::setHandler(kDevice, "isWifi", "()Z", [](const auto&) { return engine::JavaValue(true); });
    for (const char* action : {"keepScreenOn", "onStartup", "doClearCache"}) {
        engine::JavaBridge::setHandler(kDevice, action, "()V", [](const auto&) { return engine::JavaValue(true); });
    }
    engine::JavaBridge::setHandler(kDevice, "doUpgrade", "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                   [](const auto& args) {
                                       // The version is the third argument and the place to get it
                                       // the second, so they are logged in reverse order. The
                                       // handler does nothing beyond this.
                                       engine::log("app upgrade offered: version %s at %s", args[2].asString().c_str(),
                                                   args[1].asString().c_str());
                                       return engine::JavaValue(true);
                                   });
}

// The app's analytics, social network and support page: no such service on the desktop, so each
// call is only logged with its arguments.
void installAppServicesStandIn() {
    constexpr const char* kOneText = "(Ljava/lang/String;)V";
    const std::pair<const char*, const char*> calls[] = {
        {"appsflyer_event", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"ga_eventLog", kOneText},
        {"tapjoy_LevelComplete", "(I)V"},
        {"contactUs", "()V"},
        {"sdk_FbInviteFriends", "(I)V"},
        {"sdk_inviteFriendsBack", kOneText},
        {"sdk_getOldPlayer", "()V"},
        {"sdk_fbShare", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"sdk_bindFbAccount", "()V"},
        {"sdk_clearFbCache", "()V"},
        {"sdk_fbActiveEvent", "()V"},
    };
    for (const auto& [method, signature] : calls) {
        // Each handler stores its own copy of the method name, as one lambda body serves the whole
        // table.
        engine::JavaBridge::setHandler(kAppJavaClass, method, signature, [name = std::string(method)](const auto& args) {
            std::string line = "app service call: " + name;
            for (const engine::JavaValue& arg : args) {
                line += ' ';
                // Anything that is not a String is read as an int, which fits the signatures in
                // the table; a new entry with another argument type needs its own case. A level of
                // 12 is logged as "app service call: tapjoy_LevelComplete 12".
                line += arg.kind() == engine::JavaValue::Kind::String ? arg.asString() : std::to_string(arg.asInt());
            }
            // Passed as an argument and not as the format, so a percent sign in the game's text is
            // printed as it is.
            engine::log("%s", line.c_str());
            return engine::JavaValue(true);
        });
    }
}

}  // namespace

// The same folder is given to the game as its save directory and to the asset checker, so files
// are checked where the game is told to store them.
void installHostJavaSide(const std::string& saveFolder) {
    answerText("getResourceSaveDir", saveFolder);
    answerText("getVersion", "1.0.0");
    answerText("getPackageName", "com.velmoran.duskreach");
    answerText("getDeviceName", "desktop host");
    installDeviceAnswers();
    installAppServicesStandIn();
    installAssetChecker(saveFolder);
    installProviderStandIn();
    installStoreStandIn();
}
