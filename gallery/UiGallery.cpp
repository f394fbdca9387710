#include "UiGallery.h"

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/FrameCache.h"
#include "SpriteFrameMgr.h"
#include "testing/DrawHooks.h"
#include "testing/TestClock.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/LayoutBox.h"
#include "ui/MaskRectNode.h"
#include "ui/Scale9Button.h"
#include "ui/Tabs.h"
#include "ui/TipBlock.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"

namespace {

using engine::testing::TestClock;

const engine::Rect kScreen(0, 0, 960, 640);

engine::Label* caption(const std::string& text, float size) {
    return engine::Label::create(text, "HelveticaNeue", size);
}

bool onTab(int) { return true; }

}  // namespace

UiGallery::UiGallery(std::string outputFolder) : folder(std::move(outputFolder)) {}

bool UiGallery::writeAll() {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runScene(scene);
    TestClock::runFrames(1);
    const bool ok = buttons() && textButtons() && messageBoxes() && toasts() && bubble() && blocker() &&
                    checkBoxes() && tabs() && layoutGrid() && clippedNode();
    engine::log("gallery: %d pictures in %s", written, folder.c_str());
    return ok;
}

bool UiGallery::buttons() {
    ui::Button* button =
        ui::Button::create("ui/common/btn_normal_n.png", "ui/common/btn_normal_p.png", "ui/common/btn_normal_d.png");
    button->setPosition(480, 320);
    scene->addChild(button);
    bool ok = saveNode("button_normal", button);
    button->selected();
    ok = ok && saveNode("button_pressed", button);
    button->unselected();
    button->setEnabled(false);
    ok = ok && saveNode("button_disabled", button);
    clearScene();
    return ok;
}

bool UiGallery::textButtons() {
    bool ok = true;
    const char* texts[][2] = {{"scale9_button_short", "OK"}, {"scale9_button_long", "A much longer button text"}};
    for (const auto& [name, text] : texts) {
        ui::Scale9Button* button = ui::Scale9Button::create(text, ui::SCALE9_BUTTON_NORMAL);
        button->setPosition(480, 320);
        scene->addChild(button);
        ok = ok && saveNode(name, button);
        clearScene();
    }
    return ok;
}

bool UiGallery::messageBoxes() {
    ui::TipBox::info("Please wait while the area loads.", true, 0);
    TestClock::advance(0.3f);
    bool ok = saveScreen("tipbox_info");
    clearScene();
    ui::TipBox::alert("The connection to the server was lost.", true, 0, false);
    TestClock::advance(0.3f);
    ok = ok && saveScreen("tipbox_alert");
    clearScene();
    ui::TipBox::confirm(ui::TipBox::createFinishCDTip(25), ui::TipBox::StateHandler(), true, 0, false);
    TestClock::advance(0.3f);
    ok = ok && saveScreen("tipbox_confirm");
    clearScene();
    return ok;
}

bool UiGallery::toasts() {
    ui::TipText::show("Your army is ready.", 30, 1.8f, 0.6f);
    TestClock::advance(0.7f);
    bool ok = saveScreen("toast_one_line");
    clearScene();
    ui::TipText::show("Level up!|Attack +12|Defence +8", 30, 1.8f, 0.6f);
    TestClock::advance(0.7f);
    ok = ok && saveScreen("toast_three_lines");
    clearScene();
    return ok;
}

bool UiGallery::bubble() {
    engine::Sprite* target = engine::Sprite::createWithFrameName("ui/common/icon_diamond_n.png");
    target->setPosition(200, 200);
    scene->addChild(target);
    engine::Label* text = engine::Label::create("Diamonds buy time and rare goods.", "HelveticaNeue", 18,
                                                engine::Size(240, 0), engine::TextHAlignment::Left);
    ui::TipInfo::show(target, text, true, false);
    TestClock::runFrames(1);
    const bool ok = saveScreen("tipinfo");
    clearScene();
    return ok;
}

bool UiGallery::blocker() {
    ui::TipBlock::show(0, 128);
    const bool ok = saveScreen("tipblock");
    clearScene();
    return ok;
}

bool UiGallery::checkBoxes() {
    bool ok = true;
    for (bool checked : {false, true}) {
        ui::CheckBox* box = ui::CheckBox::create(ui::CheckBox::ChangeHandler(), false);
        box->setChecked(checked);
        box->setPosition(480, 320);
        scene->addChild(box);
        ok = ok && saveNode(checked ? "checkbox_checked" : "checkbox_unchecked", box);
        clearScene();
    }
    return ok;
}

bool UiGallery::tabs() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::FrameCache* frames = engine::FrameCache::getInstance();
    ui::Tabs* row = ui::Tabs::create(frames->frameByName("ui/common/tab_n.png"), frames->frameByName("ui/common/tab_p.png"),
                                     "Army,Heroes,Items", shared::bind(&onTab), 1);
    if (!row) return false;
    row->setPosition(480, 320);
    scene->addChild(row);
    const bool ok = saveNode("tabs", row);
    clearScene();
    return ok;
}

bool UiGallery::layoutGrid() {
    ui::LayoutBox* grid = ui::LayoutBox::create();
    for (int i = 0; i < 5; ++i) {
        engine::Sprite* cell = engine::Sprite::createWithFrameName("ui/common/checkbox_selected_n.png");
        cell->addChild(caption(std::to_string(i + 1), 20));
        grid->addChild(cell);
    }
    grid->layoutWithGrid(2, 3, 10, 10);
    grid->setPosition(480, 320);
    scene->addChild(grid);
    const bool ok = saveNode("layout_grid", grid);
    clearScene();
    return ok;
}

bool UiGallery::clippedNode() {
    ui::MaskRectNode* mask = ui::MaskRectNode::create(engine::Rect(0, 0, 200, 100));
    mask->setPosition(380, 270);
    engine::Sprite* wide = engine::Sprite::createWithFrameName("ui/common/tipinfo.png");
    wide->setScale(2.5f);
    wide->setPosition(100, 50);
    mask->addChild(wide);
    engine::Label* text = caption("Clipped to 200 x 100", 24);
    text->setPosition(100, 50);
    mask->addChild(text);
    scene->addChild(mask);
    const bool ok = save("clipped_node", engine::testing::drawSubtree(scene, engine::Rect(330, 220, 300, 200)));
    clearScene();
    return ok;
}

bool UiGallery::saveNode(const std::string& name, engine::Node* node) { return save(name, engine::testing::drawSubtree(node)); }

bool UiGallery::saveScreen(const std::string& name) { return save(name, engine::testing::drawSubtree(scene, kScreen)); }

bool UiGallery::save(const std::string& name, engine::Image* image) {
    if (!image) {
        engine::log("gallery: %s could not be drawn", name.c_str());
        return false;
    }
    if (!image->saveToFile(folder + "/" + name + ".png")) return false;
    ++written;
    return true;
}

void UiGallery::clearScene() {
    ui::TipBlock::close();
    scene->removeAllChildren();
    TestClock::runFrames(1);
}
