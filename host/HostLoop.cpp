/*
 * Runs the game on a desktop: points the engine at its folders, launches the application, runs
 * frames until a stop condition holds, then tears down in a fixed order. The director carries the
 * loop: it gives the step, runs the frame and tells when the game has ended. The writable folder
 * is resolved once, kept in engine::Files and read back from there for the save folder and at
 * shutdown. The result is 0 unless a strict run finds misses.
 */
#include "HostLoop.h"


#include <cxxabi.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MissLog.h"
#include "engine/Scene.h"
#include "engine/Shutdown.h"
#include "HostJavaSide.h"
#include "PeerWait.h"
#include "jni/RendererEntry.h"

namespace {

std::atomic<bool> g_interrupted{false};

// Runs in signal context, so it only sets the atomic flag; loop() reads it before each frame and
// the teardown happens on the normal path.
void onInterrupt(int) { g_interrupted = true; }

std::string makeWritableFolder(const std::string& wanted) {
    if (!wanted.empty()) {
        std::filesystem::create_directories(wanted);
        // The slash matters, as callers append names directly: "out" under /home becomes
        // "/home/out/", and the save folder "/home/out/save/".
        return std::filesystem::absolute(wanted).string() + "/";
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "duskreach-host-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) + "/" : std::string("./");
}

std::string className(const engine::Object& object) {
    int status = 0;
    // The demangled name is malloc'd and ours to free. On failure it is null, the raw type name is
    // used instead, and free(null) does nothing.
    char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : typeid(object).name();
    std::free(name);
    return result;
}

void logScene(engine::Scene* scene) {
    if (scene) engine::log("host: scene %s (#%u)", className(*scene).c_str(), scene->uniqueId());
}

// The strict run's verdict: every distinct miss as an error line, status 1 if there was any.
int reportMisses() {
    const std::vector<engine::MissLog::Miss> misses = engine::MissLog::distinct();
    for (const auto& miss : misses) engine::log("host: error: %s missing: %s", miss.kind.c_str(), miss.name.c_str());
    engine::log("host: strict resources: %zu missing", misses.size());
    return misses.empty() ? 0 : 1;
}

}  // namespace

int HostLoop::run() {
    signal(SIGINT, onInterrupt);
    prepareEngine();
    loop();
    shutDown();
    return options_.strictResources ? reportMisses() : 0;
}

void HostLoop::prepareEngine() {
    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(std::filesystem::absolute(options_.dataFolder).string());
    files->setWritableFolder(makeWritableFolder(options_.writableFolder));
    engine::log("host: data %s, writable %s", options_.dataFolder.c_str(), files->writableFolder().c_str());

    installHostJavaSide(files->writableFolder() + "save/");
    // Set before rendererInit() launches the application, so that scenes started during the launch
    // are logged too.
    engine::Director::getInstance()->setSceneObserver(logScene);
    engine::log("host: frame %dx%d", options_.width, options_.height);
    // As the app's renderer does when its surface is ready: launches the application.
    rendererInit(options_.width, options_.height);
    if (options_.walkStartUp) {
        demo_ = std::make_unique<DemoFlow>();
        demo_->start(options_.screenshotFolder);
    }
}

void HostLoop::loop() {
    using clock = std::chrono::steady_clock;
    engine::Director* director = engine::Director::getInstance();
    const auto start = clock::now();
    PeerWait peers;
    while (!g_interrupted && !director->hasEnded()) {
        const auto frameStart = clock::now();
        // The limit is real time, while the game advances by fixed steps: at 1/60 s a step, 600
        // frames are 10 s of game time however quickly they ran.
        if (options_.seconds > 0 && std::chrono::duration<double>(frameStart - start).count() >= options_.seconds) break;
        // A fixed step per frame: the same walk whatever the machine's speed.
        const float step = director->getFrameInterval();
        if (director->isAnimating()) director->runFrame(step);
        // The wake-up time counts from the frame's start, so the frame's own work is part of the
        // step: with a 20 ms step and 5 ms of work it sleeps about 15 ms, and after a 30 ms frame
        // not at all.
        if (options_.realTime || peers.waiting())
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(step)));
    }
    engine::log("host: stopping after %llu frames, %.1f s", static_cast<unsigned long long>(director->getFrameCount()),
                std::chrono::duration<double>(clock::now() - start).count());
}

void HostLoop::shutDown() {
    // Scenes go first, then the application's own teardown, then the engine.
    const std::string writable = engine::Files::getInstance()->writableFolder();
    // The folder's path was copied above because the last line still needs it after the engine is
    // shut down.
    engine::Director::getInstance()->end();
    demo_.reset();
    delete engine::Application::getInstance();
    engine::shutdownEngine();
    if (options_.writableFolder.empty()) std::filesystem::remove_all(writable);
}
