/*
 * Answers the back key with a confirm box and leaves the game only when that box reports a
 * confirm.
 */
#include "scene/KeypadListener.h"

#include "GameUtils.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/SceneMgr.h"
#include "ui/TipBox.h"

namespace scene {

void KeypadListener::keyBackClicked() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // A tip box already on the running scene makes the key do nothing, so repeated presses don't
    // stack boxes.
    if (running && running->getChildByTag(ui::TipBox::kTag)) return;
    ui::TipBox::confirm(GameUtils::getLocalizedString("app_exit_confirm"),
                        shared::bind(&KeypadListener::confirmExit), true, 0, true);
}

void KeypadListener::confirmExit(ui::TipBoxState state) {
    if (state == ui::TIPBOX_STATE_CONFIRM) SceneMgr::exitApp();
}

}  // namespace scene
