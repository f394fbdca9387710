#include "ui/updateresource/UpdateResourceWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/AssetsLoader.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "ui/TipText.h"

namespace ui::updateresource {

UpdateResourceWindow* UpdateResourceWindow::create() { return engine::createAutoreleased<UpdateResourceWindow>(); }

void UpdateResourceWindow::open() {
    if (dal::AssetsLoader::getInstance()->isChecking()) {
        TipText::showStandard(GameUtils::getLocalizedString("asset_is_preparing"));
        return;
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    UpdateResourceWindow* window = create();
    if (scene && window) scene->addChild(window);
}

bool UpdateResourceWindow::checkModAndOpen(const char* modName) {
    if (dal::AssetsLoader::getInstance()->isModAssetsReady(modName)) return false;
    open();
    return true;
}

bool UpdateResourceWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_UPDATERESOURCE_DOWNLOAD);
    return initWithBackground("ui/common/window_4.png", true, 22, 46);
}

}  // namespace ui::updateresource
