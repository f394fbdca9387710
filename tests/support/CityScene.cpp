/*
 * Puts a populated city on the drama fixture's running scene. SetUp registers the art, creates the
 * main scene layer and adds it under the menu container's tag, while character and startState
 * supply the JSON for the account. The helpers then let a test wait for server round trips and
 * look up played sounds.
 */
#include "support/CityScene.h"

#include <algorithm>
#include <string>

#include "engine/Audio.h"
#include "engine/Scene.h"
#include "scene/MainMenuContainer.h"
#include "scene/main/MainScene.h"
#include "testing/ResourceHooks.h"
#include "ui/TipText.h"

namespace support {

void registerCityArt() {
    // Sizes near the real art, so that menus and buttons cover what they would.
    engine::testing::setLenientResources(engine::Size(60, 60));
    engine::testing::registerImage("scene/main/menu/exp_bar_bg.png", 960, 14);
    // Ten buildings with two states each, such as "scene/main/building/arena_p.png".
    for (const char* name : {"council", "barrack", "institute", "warehouse", "reward_hall", "workshop", "arena", "maze",
                             "market", "slave"}) {
        for (const char* state : {"_n.png", "_p.png"})
            engine::testing::registerImage(std::string("scene/main/building/") + name + state, 220, 180);
    }
    engine::testing::registerImage("scene/main01.pvr.ccz", 1400, 1300);
    engine::testing::registerImage("scene/main02.pvr.ccz", 1400, 1300);
}

void CitySceneTest::SetUp() {
    DramaSceneTest::SetUp();
    // Comes after the base SetUp, whose 120 x 160 placeholder size it replaces, and before the
    // city is created from these images.
    registerCityArt();
    city = scene::MainScene::create();
    ASSERT_NE(city, nullptr);
    scene->addChild(city, 0, scene::MainMenuContainer::kTag);
    // Tips shown while the city was set up shall not count for the test.
    ui::TipText::clearShownRecord();
}

std::string CitySceneTest::character() const {
    return R"({"nickname": "Demo", "level": 26, "gold": 1000, "soul": 40, "crystal": 0, "diamonds": 12})";
}

std::string CitySceneTest::startState() const {
    return R"({"step": 22, "buildings": [{"type": 0, "level": 2}, {"type": 1, "level": 1}, {"type": 2, "level": 3},
               {"type": 3, "level": 1}], "res_flags": [1, 2, 1],
               "chat_after_entry": [{"type": 1, "uid": 7, "nickname": "Ayla", "text": "welcome home"}]})";
}

std::vector<std::string> CitySceneTest::settle() {
    // The first round trip collects the requests; the second leaves time for the server's answers
    // to them to be handled.
    std::vector<std::string> requests = deliver("");
    deliver("");
    return requests;
}

bool CitySceneTest::played(const std::string& file) {
    const auto& calls = engine::Audio::getInstance()->calls();
    // The file must match in full, and only "playEffect" calls count.
    return std::any_of(calls.begin(), calls.end(),
                       [&](const auto& call) { return call.operation == "playEffect" && call.file == file; });
}

}  // namespace support
