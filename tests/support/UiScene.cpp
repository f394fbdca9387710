#include "support/UiResources.h"

#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/MessageQueue.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/drama/DramaLayer.h"
#include "ui/novice/MaskLayer.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"

namespace support {

namespace {

// Sizes are given here rather than read from pictures, so layouts measured in tests do not depend
// on the real art. A frame is found by its own name.
void registerCommonUi() {
    engine::testing::registerSheet(
        "ui/common.1.plist",
        {frame("ui/common/close_n.png", 60, 60), frame("ui/common/close_p.png", 60, 60),
         frame("ui/common/tab_n.png", 120, 50), frame("ui/common/tab_p.png", 120, 50),
         frame("ui/common/tip_close_n.png", 40, 40), frame("ui/common/tip_close_p.png", 40, 40),
         frame("ui/common/mini_tipframe.png", 100, 100), frame("ui/common/tipinfo.png", 120, 120),
         frame("ui/common/window.png", 800, 500), frame("ui/common/icon_diamond_n.png", 30, 30)});
    engine::testing::registerSheet(
        "ui/common.2.plist",
        {frame("ui/common/tip_text_bg.png", 400, 60), frame("ui/common/tip_text_bg2.png", 400, 90),
         frame("ui/common/tip_text_bg3.png", 400, 120), frame("ui/common/block.png", 64, 64),
         frame("ui/common/checkbox_unselected_n.png", 40, 40), frame("ui/common/checkbox_unselected_p.png", 40, 40),
         frame("ui/common/checkbox_selected_n.png", 40, 40), frame("ui/common/checkbox_selected_p.png", 40, 40),
         frame("ui/common/checkbox_unselected_n2.png", 50, 50), frame("ui/common/checkbox_unselected_p2.png", 50, 50),
         frame("ui/common/checkbox_selected_n2.png", 50, 50), frame("ui/common/checkbox_selected_p2.png", 50, 50),
         frame("ui/common/pagebar_0.png", 16, 16), frame("ui/common/pagebar_1.png", 16, 16),
         frame("ui/common/page_prev_n.png", 50, 50), frame("ui/common/page_prev_p.png", 50, 50),
         frame("ui/common/page_next_n.png", 50, 50), frame("ui/common/page_next_p.png", 50, 50),
         frame("ui/common/page_num_bg.png", 119, 35), frame("ui/common/scroll_bar_bg.png", 12, 100),
         frame("ui/common/scroll_bar.png", 12, 100), frame("ui/common/scroll_bar_h_bg.png", 100, 12),
         frame("ui/common/scroll_bar_h.png", 100, 12), frame("ui/common/scrolllabel_bg.png", 560, 130),
         frame("ui/common/scrolllabel_select.png", 110, 110), frame("ui/common/loading_point.png", 10, 10),
         frame("ui/common/textbox_bg.png", 500, 300), frame("ui/common/textbox_input_bg.png", 400, 50)});
    // The quality frames belong to this sheet although their names start with ui/common.
    engine::testing::registerSheet(
        "ui/bag.1.plist", {frame("ui/bag/slot_empty.png", 90, 90), frame("ui/bag/slot_locked.png", 90, 90),
                           frame("ui/bag/money.png", 30, 30), frame("ui/bag/gemslot.png", 24, 24),
                           frame("ui/bag/gem1.png", 20, 20), frame("ui/common/quality_2.png", 90, 90),
                           frame("ui/common/quality_3.png", 90, 90), frame("ui/common/quality_4.png", 90, 90)});
    engine::testing::registerImage("ui/chars/scrolllabel_number.png", 310, 42);
    // These skins are registered as single images, not as frames of a sheet.
    for (const char* skin : {"ui/common/btn_normal_n.png", "ui/common/btn_normal_p.png", "ui/common/btn_normal_d.png",
                             "ui/common/btn_normal_blue_n.png", "ui/common/btn_normal_blue_p.png"}) {
        engine::testing::registerImage(skin, 100, 60);
    }
}

}  // namespace

engine::Scene* startUiScene() {
    // The art comes first, so that whatever is built on the scene finds its frames registered.
    registerCommonUi();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runScene(scene);
    engine::testing::TestClock::runFrames(1);
    return scene;
}

// Fixtures call this both before and after the session is destroyed, so nothing here may rely on a
// live session. It does not take the scene off the Director.
void stopUiScene() {
    forgetSceneState();
    scene::Monitor::destroyInstance();
    SpriteFrameMgr::destroyInstance();
}

// After a test with a UI scene this runs twice, from stopUiScene() and again from the service
// fixture's destructor, so each step has to bear being repeated with the instance already gone.
void forgetSceneState() {
    // These outlive scenes; a fresh engine state needs fresh ones.
    ui::novice::MaskLayer::destroyInstance();
    ui::drama::DramaLayer::destroyInstance();
    scene::MessageQueue::destroyInstance();
    ui::rollingsubtitle::RollingSubtitleView::destroyInstance();
    // The scene kind is a static value that no destroyInstance() above resets, so it is put back
    // by hand.
    scene::SceneMgr::currentScene = scene::SCENE_NONE;
}

}  // namespace support
