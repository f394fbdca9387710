// Arbitrary run lists laid out by the multi-colour label: the layout ends, every label stays on its
// line inside the width (unless it holds a single wider character) and below the node's origin.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Utf8.h"
#include "support/FuzzRecords.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"
#include "ui/ColorLabel.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

// Input: width byte, font size byte, then runs separated by 0xFF bytes.
std::vector<ui::LabelInfo> runsOf(const std::string& bytes) {
    std::vector<ui::LabelInfo> runs;
    size_t start = 0;
    while (start <= bytes.size()) {
        size_t end = bytes.find('\xFF', start);
        if (end == std::string::npos) end = bytes.size();
        const auto shade = static_cast<unsigned char>(runs.size() * 40);
        runs.push_back({bytes.substr(start, end - start), engine::Rgb{shade, 255, shade}});
        start = end + 1;
    }
    return runs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::testing::EngineFixture* engineState = new engine::testing::EngineFixture();
    (void)engineState;
    if (size < 2) return 0;
    const float width = static_cast<float>(data[0]) * 2;
    const float fontSize = 1 + static_cast<float>(data[1] % 48);
    const std::vector<ui::LabelInfo> runs = runsOf(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    ui::ColorLabel* label = ui::ColorLabel::create();
    label->retain();
    label->setString(runs, width, fontSize, "HelveticaNeue");
    for (engine::Label* line : label->getRunLabels()) {
        check(line->getPositionX() >= 0);
        check(line->getPositionY() <= -fontSize);
        check(-line->getPositionY() <= label->getContentSize().height);
        const bool oneCharacter = engine::utf8::countCodePoints(line->getText()) <= 1;
        check(line->getPositionX() + line->getContentSize().width <= width || oneCharacter);
    }
    label->resetString();
    check(width < 1 || label->getChildren().empty());
    label->release();
    engine::testing::TestClock::drainPool();
    support::clearRunRecords();
    return 0;
}
