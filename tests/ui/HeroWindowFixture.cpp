/*
 * Builds the bench for the window tests and gives them ways to set the character's state and read
 * what the interface shows. Setup goes from data to services to scene and art, and teardown runs
 * the other way. The helpers work on global state such as the character, the shown toasts and the
 * captured log, so they act on whatever the current test has left there.
 */
#include "HeroWindowFixture.h"

#include <fstream>
#include <sstream>

#include "dal/Character.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/AvatarArt.h"
#include "support/UiResources.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/TipText.h"

namespace support {

namespace {

// Returns the file's bytes unchanged. A file that cannot be opened gives an empty string and no
// error here, so a misspelt name only shows later as an empty table.
std::string fixture(const char* name) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tests/ui/fixtures/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pictures whose size the layouts and hit tests depend on; the rest are placeholders.
void registerArt() {
    engine::testing::registerSheet(
        "ui/army.1.plist",
        {frame("ui/army/formation_bg.png", 880, 420), frame("ui/army/army_bg.png", 880, 420),
         frame("ui/army/army_type_n.png", 100, 100), frame("ui/army/army_type_s.png", 100, 100),
         frame("ui/army/mercenary_slot_bg.png", 90, 90), frame("ui/army/mercenary_my_pos.png", 100, 24),
         frame("ui/army/mercenary_bg_left.png", 360, 420), frame("ui/army/mercenary_bg_right.png", 420, 440),
         frame("ui/army/mercenary_tab_n.png", 100, 40), frame("ui/army/mercenary_tab_p.png", 100, 40),
         frame("ui/army/transfer_bg.png", 500, 520), frame("ui/common/arrowhead.png", 30, 40), frame("ui/army/upgrade_bg.png", 500, 400)});
    engine::testing::registerSheet("ui/spell.1.plist", {frame("ui/common/spell_slot_bg.png", 80, 80),
                                                        frame("ui/spell/skill_bg.png", 860, 420)});
}

}  // namespace

std::string HeroWindowTest::character() const {
    // The uid is the same number as Own in the class, and the two must change together.
    return R"({"uid": 1001, "level": 30, "profession": 1, "gender": 1, "nickname": "hero"})";
}

void HeroWindowTest::SetUp() {
    // The tables are written before the base setup, so that they are in place when it brings up
    // the services.
    tables.write("tpl/army.xml", fixture("army.xml"));
    tables.write("tpl/buildings.xml", fixture("buildings.xml"));
    tables.write("tpl/spell.xml", fixture("spell.xml"));
    tables.write("tpl/nature.xml", fixture("nature.xml"));
    tables.write("config/skill.xml", fixture("skill.xml"));
    ServiceFixture::SetUp();
    scene = startUiScene();
    registerArt();
    engine::testing::setLenientResources(engine::Size(60, 60));
    // One figure for each army type, body/a0 to body/a8.
    for (int type = 0; type < 9; ++type) registerFigure("body/a" + std::to_string(type) + "/game/stand", 1000, 800);
    registerFigure("effect/ui/bzsj", 100, 100);
    registerFigure("effect/ui/yingdao", 100, 100);
    // The record outlives a test, so toasts of an earlier one would otherwise be returned by the
    // first call of toasts.
    ui::TipText::clearShownRecord();
}

void HeroWindowTest::TearDown() {
    // The scene goes first, while the services that its windows may still use exist.
    stopUiScene();
    ServiceFixture::TearDown();
}

// Writes straight into the client's data, with no message from the server. The level is kept in 16
// bits, so 65536 would become 0.
void HeroWindowTest::setLevel(unsigned level) { dal::gCharacter->selfInfo.level = static_cast<std::uint16_t>(level); }

void HeroWindowTest::setWallet(std::uint32_t gold, std::uint32_t soul, std::uint32_t diamonds, std::uint32_t bound) {
    // The third field has no parameter and is set to 0 on every call.
    dal::gCharacter->wallet = {gold, soul, 0, diamonds, bound};
}

void HeroWindowTest::wait(float seconds) { engine::testing::TestClock::advance(seconds); }

std::vector<std::string> HeroWindowTest::toasts() {
    std::vector<std::string> texts;
    for (const auto& shown : ui::TipText::shownRecord()) texts.push_back(shown.text);
    // Reading empties the record, so each call returns only the toasts shown since the one before.
    ui::TipText::clearShownRecord();
    return texts;
}

size_t HeroWindowTest::countLogged(const std::string& prefix) {
    size_t count = 0;
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test. An empty prefix counts every line.
    for (const std::string& line : engine::logcapture::lines()) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

std::vector<std::string> HeroWindowTest::textsOf(engine::Node* node, bool visibleOnly) {
    std::vector<std::string> texts;
    // Leaving before the children are visited also drops labels that are themselves visible under
    // a hidden parent. Parents above the starting node are not looked at.
    if (visibleOnly && !node->isVisible()) return texts;
    if (auto* label = dynamic_cast<engine::Label*>(node); label && !label->getText().empty()) {
        texts.push_back(label->getText());
    }
    for (engine::Node* child : node->getChildren()) {
        for (std::string& text : textsOf(child, visibleOnly)) texts.push_back(std::move(text));
    }
    return texts;
}

void HeroWindowTest::tapOrigin(const engine::Node* node) {
    engine::testing::TouchInput::tap(node->convertToWorldSpace(engine::Point()));
}

engine::Node* HeroWindowTest::runningScene() { return engine::Director::getInstance()->getRunningScene(); }

}  // namespace support
