// Asset packs: one 20 MB file fetched from the local asset site and streamed to disk, gzipped and
// inflated on the way or plain, next to the curl program fetching the same file to disk (and
// piping the gzipped one through gzip).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dal/DownloadFile.h"
#include "entities/AssetsMod.h"
#include "shared/Sha1.h"
#include "support/ChildProcess.h"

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
    Site()
        : root(makeRoot()),
          content(packBytes()),
          packWritten(writePack(root, content)),
          server(GAME_SOURCE_DIR "/devserver/assetsite.py", {"--root", (root / "site").string()}) {}
    ~Site() { fs::remove_all(root); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server.port()); }

    fs::path root;
    std::string content;

private:
    static fs::path makeRoot() {
        fs::path root = fs::temp_directory_path() / ("assetbench-" + std::to_string(getpid()));
        fs::create_directories(root / "site/pack");
        fs::create_directories(root / "save");
        return root;
    }
    // The pack plain and compressed beside it, as a pack site keeps its ".gz" files.
    static bool writePack(const fs::path& root, const std::string& content) {
        std::ofstream(root / "site/pack/big.bin", std::ios::binary) << content;
        gzFile packed = gzopen((root / "site/pack/big.bin.gz").c_str(), "wb6");
        gzwrite(packed, content.data(), static_cast<unsigned>(content.size()));
        return gzclose(packed) == Z_OK;
    }

    bool packWritten;
    support::DevServer server;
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

// The digest alone, fed in the 16 KB pieces a transfer delivers.
void BM_Sha1OfPack(benchmark::State& state) {
    const std::string& content = site().content;
    constexpr size_t kPiece = 16384;
    for (auto _ : state) {
        shared::Sha1 sha;
        for (size_t at = 0; at < content.size(); at += kPiece) {
            sha.update(content.data() + at, std::min(kPiece, content.size() - at));
        }
        benchmark::DoNotOptimize(sha.finish());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPackSize));
}

void BM_DownloadInflateToDisk(benchmark::State& state) { downloadWith(state, true); }
void BM_DownloadPlainToDisk(benchmark::State& state) { downloadWith(state, false); }

// The curl program fetching the plain file (0), the compressed one not inflated (1), or the
// compressed one inflated by gzip on the way to disk (2): the reference for each download above.
void BM_CurlProgramToDisk(benchmark::State& state) {
    Site& s = site();
    const std::string output = (s.root / "save/curl.bin").string();
    const std::string fetch = "curl -s " + s.url() + kPath + (state.range(0) == 0 ? "" : ".gz");
    const std::string command = state.range(0) == 2 ? fetch + " | gzip -dc > " + output : fetch + " -o " + output;
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPackSize));
}

BENCHMARK(BM_Sha1OfPack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadInflateToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DownloadPlainToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlProgramToDisk)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
