#include "GalleryScreen.h"

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "testing/DrawHooks.h"
#include "testing/TestClock.h"
#include "ui/TipBlock.h"

namespace {

const engine::Rect kScreen(0, 0, 960, 640);

}  // namespace

GalleryScreen::GalleryScreen(std::string outputFolder) : folder(std::move(outputFolder)) {}

engine::Scene* GalleryScreen::start() {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runScene(scene);
    engine::testing::TestClock::runFrames(1);
    return scene;
}

bool GalleryScreen::save(const std::string& name) {
    engine::testing::TestClock::runFrames(1);
    engine::Image* image = engine::testing::drawSubtree(scene, kScreen);
    const bool ok = image && image->saveToFile(folder + "/" + name + ".png");
    if (!ok) engine::log("gallery: %s could not be drawn", name.c_str());
    written += ok ? 1 : 0;
    clear();
    return ok;
}

void GalleryScreen::clear() {
    ui::TipBlock::close();
    scene->removeAllChildren();
    engine::testing::TestClock::runFrames(1);
}
