// Arbitrary Lua source run in the sandboxed host, and arbitrary drama rows played through the
// dialogue layer by taps. Input: a mode byte, then for mode 0 the script; for mode 1 the
// nickname and rows (0xFE between rows, 0xFF between a row's direction, icon, role and text).
// Every run ends: no crash, the layer's line index stays inside the drama, the next frame runs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "shared/ScriptInterface.h"
#include "shared/StringUtils.h"
#include "support/FuzzFrames.h"
#include "support/FuzzRecords.h"
#include "support/TableSet.h"
#include "testing/EngineFixture.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/drama/DramaLayer.h"

namespace {

constexpr unsigned short kFuzzDrama = 900;
// A fiftieth of the game's budget: a hostile seed (an endless loop, a backtracking pattern) still
// meets the budget's end in every kind of work, in milliseconds rather than a quarter of a second.
constexpr std::int64_t kFuzzBudget = shared::ScriptInterface::kInstructionBudget / 50;

void check(bool holds) {
    if (!holds) std::abort();
}

std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20) out += c;
        }
    }
    return out;
}

struct World {
    World() {
        engine::testing::setLenientResources(engine::Size(64, 64));
        engine::Director::getInstance()->runScene(engine::Scene::create());
        engine::testing::TestClock::runFrames(1);
        dal::FrontServer::getInstance();
    }
    engine::testing::EngineFixture engineState;
    support::TableSet tables;
};

// A fresh state per script: what one script left in its globals cannot steer the next input, and
// closing the state frees all it allocated, so the input needs no leak check.
void runScript(const std::string& source) {
    auto* host = new shared::ScriptInterface();
    host->setInstructionBudget(kFuzzBudget);
    host->init();
    host->openDramaLib();
    engine::Files::getInstance()->registerVirtualFile("script/fuzz.lua", source);
    host->loadScriptFile("fuzz.lua");
    host->callGlobal("map_onEnter");
    host->release();
}

// Writes the rows as the drama table's one fuzzed drama and parses the tables again.
size_t writeDrama(World& world, const std::vector<std::string>& rows) {
    std::string xml = "<dramas><drama dramaId=\"" + std::to_string(kFuzzDrama) + "\"><txts>";
    for (const std::string& row : rows) {
        std::vector<std::string> fields = shared::stringSplit(row, '\xFF');
        fields.resize(4);
        std::string direction = fields[0].empty() ? "0" : std::to_string(static_cast<unsigned char>(fields[0][0]) % 3);
        xml += "<item direction=\"" + direction + "\" icon=\"" + xmlEscaped(fields[1]) + "\" roleName=\"" +
               xmlEscaped(fields[2]) + "\" txt=\"" + xmlEscaped(fields[3]) + "\" reverse=\"1\"/>";
    }
    xml += "</txts></drama></dramas>";
    world.tables.write("config/drama.xml", xml);
    world.tables.parse();
    return rows.size();
}

void playDrama(World& world, const std::string& bytes) {
    std::vector<std::string> parts = shared::stringSplit(bytes, '\xFE');
    if (parts.empty()) return;
    dal::gCharacter->selfInfo.nickname = parts.front();
    dal::gCharacter->selfInfo.profession = static_cast<int>(parts.front().size() % 6);
    parts.erase(parts.begin());
    size_t lines = writeDrama(world, parts);
    ui::drama::DramaLayer* layer = ui::drama::DramaLayer::sharedDramaLayer();
    layer->playStory(kFuzzDrama);
    support::undrawn([] { engine::testing::TestClock::advance(0.6f); });
    for (size_t tap = 0; tap < lines + 2; ++tap) {
        engine::testing::TouchInput::tap(engine::Point(480, 320));
        check(layer->getLineIndex() < static_cast<int>(std::max<size_t>(lines, 1)));
    }
    support::undrawn([] { engine::testing::TestClock::advance(0.5f); });
    check(!layer->getParent());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* world = new World();
    if (size < 1) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        runScript(rest);
    } else {
        playDrama(*world, rest);
    }
    uint64_t frames = engine::testing::TestClock::frameCount();
    engine::testing::TestClock::runFrames(1);
    check(engine::testing::TestClock::frameCount() == frames + 1);
    engine::testing::TestClock::drainPool();
    support::clearRunRecords();
    return 0;
}
