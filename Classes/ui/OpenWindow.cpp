/*
 * Does the non-template part of opening a window: the pack check, the scene test and the final
 * attaching.
 */
#include "ui/OpenWindow.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace ui::detail {

namespace {
engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }
}  // namespace

bool assetsMissing(const AssetPacks& packs) {
    // An empty list stops here without asking the download window.
    return !packs.empty() && updateresource::UpdateResourceWindow::checkModAndOpen(packs);
}

bool sceneRuns() { return runningScene() != nullptr; }

void addToRunningScene(BaseWindow* window) {
    if (engine::Scene* running = runningScene()) running->addChild(window);
}

}  // namespace ui::detail
