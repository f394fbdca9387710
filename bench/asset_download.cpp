// Asset packs: one 20 MB file fetched from the local asset site and streamed to disk, gzipped and
// inflated on the way or plain, next to the curl program fetching the same file to disk.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dal/DownloadFile.h"
#include "entities/AssetsMod.h"
#include "shared/Sha1.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kPackSize = 20u << 20;
const char* kPath = "/pack/big.bin";

// Half repeated text, half noise: compresses like a pack of pictures and plists.
std::string packBytes() {
    std::string bytes(kPackSize, '\0');
    unsigned state = 12345;
    for (size_t i = 0; i < bytes.size(); ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = (i / 4096) % 2 ? static_cast<char>(state >> 16) : "<frame name='a'/>\n"[i % 18];
    }
    return bytes;
}

// assetsite.py serving the pack from a scratch folder, stopped at the end.
class Site {
public:
    Site() {
        root = fs::temp_directory_path() / ("assetbench-" + std::to_string(getpid()));
        fs::create_directories(root / "site/pack");
        fs::create_directories(root / "save");
        content = packBytes();
        std::ofstream(root / "site/pack/big.bin", std::ios::binary) << content;
        // Stored compressed beside it, as a pack site keeps its ".gz" files.
        gzFile packed = gzopen((root / "site/pack/big.bin.gz").c_str(), "wb6");
        gzwrite(packed, content.data(), static_cast<unsigned>(content.size()));
        gzclose(packed);
        start();
    }
    ~Site() {
        if (toChild >= 0) close(toChild);
        if (child > 0) waitpid(child, nullptr, 0);
        fs::remove_all(root);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }

    fs::path root;
    std::string content;

private:
    void start() {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        std::string script = GAME_DATA_DIR "/../devserver/assetsite.py";
        std::string siteRoot = (root / "site").string();
        child = fork();
        if (child == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            execlp("python3", "python3", "-u", script.c_str(), "--root", siteRoot.c_str(), nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toChild = in[1];
        FILE* lines = fdopen(out[0], "r");
        char line[64] = {};
        if (lines && std::fgets(line, sizeof line, lines)) std::sscanf(line, "PORT %d", &port);
    }

    pid_t child = -1;
    int toChild = -1;
    int port = 0;
};

Site& site() {
    static Site instance;
    return instance;
}

void downloadWith(benchmark::State& state, bool gz) {
    Site& s = site();
    entities::AssetsMod::FileInfo file(kPath, static_cast<int32_t>(kPackSize), gz, shared::sha1Hex(s.content));
    std::atomic<bool> stop{false};
    unsigned char buffer[4096];
    std::string save = (s.root / "save").string();
    for (auto _ : state) {
        int code = dal::DownloadFile(file, buffer, sizeof buffer, stop).execute(save, s.url());
        if (code != dal::DownloadFile::ERROR_NONE) state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPackSize));
}

void BM_DownloadInflateToDisk(benchmark::State& state) { downloadWith(state, true); }
void BM_DownloadPlainToDisk(benchmark::State& state) { downloadWith(state, false); }

// The curl program fetching the plain file (0) or the compressed one, not inflated (1).
void BM_CurlProgramToDisk(benchmark::State& state) {
    Site& s = site();
    std::string command = "curl -s -o " + (s.root / "save/curl.bin").string() + " " + s.url() + kPath +
                          (state.range(0) ? ".gz" : "");
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPackSize));
}

BENCHMARK(BM_DownloadInflateToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DownloadPlainToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlProgramToDisk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
