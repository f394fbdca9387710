// Arbitrary bytes as a toast text, tab titles and a star-fusion name, on a running scene.
#include <cstddef>
#include <cstdint>
#include <string>

#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Scene.h"
#include "support/FuzzRecords.h"
#include "support/UiResources.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"
#include "ui/Tabs.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"

namespace {

// Callback for the tabs that answers true to any value.
bool agree(int) { return true; }

// Creates the engine state and then the scene, once, on the first call. The fixture is
// deliberately held by a pointer that is not deleted, so it is still there during exit.
engine::Scene* uiScene() {
    static engine::testing::EngineFixture* engineState = new engine::testing::EngineFixture();
    static engine::Scene* scene = support::startUiScene();
    (void)engineState;
    return scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Scene* scene = uiScene();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The name takes the remainder: 8 bytes split into 2, 2 and 4.
    const size_t third = bytes.size() / 3;
    const std::string toast = bytes.substr(0, third);
    const std::string titles = bytes.substr(third, third);
    const std::string name = bytes.substr(2 * third);

    ui::TipText::show(toast, 30, 1.8f, 0.6f);
    ui::TipText::clearShownRecord();
    // The frames have to be in the cache before the tabs look theirs up by name.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::FrameCache* frames = engine::FrameCache::getInstance();
    // Passing c_str() ends the titles at their first zero byte, while the toast above keeps its
    // full length.
    if (ui::Tabs* tabs = ui::Tabs::create(frames->frameByName("ui/common/tab_n.png"),
                                          frames->frameByName("ui/common/tab_p.png"), titles.c_str(),
                                          shared::bind(&agree), 0)) {
        scene->addChild(tabs);
        tabs->setTabVisible(0, false);
    }
    ui::TipBox::alert(ui::TipBox::createStarFusionRightTip(300, name.c_str(), name.c_str(), engine::Rgb{0, 255, 0}),
                      ui::TipBox::StateHandler(), true, 0, false);
    engine::testing::TestClock::runFrames(1);
    // The scene is shared by all inputs, so its children are removed before the next one.
    scene->removeAllChildren();
    engine::testing::TestClock::runFrames(1);
    support::clearRunRecords();
    return 0;
}
