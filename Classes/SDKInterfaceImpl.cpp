/*
 * Puts each provider event off to a scheduler tick, so the setter that posted it returns before
 * the handlers run.
 */
#include "SDKInterfaceImpl.h"

#include "SDKInterface.h"
#include "dal/AccountInstance.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "scene/SceneMgr.h"

void SDKInterfaceImpl::post(void (SDKInterfaceImpl::*trigger)(float)) {
    engine::Director::getInstance()->getScheduler()->schedule(this, trigger, 0.0f, 0, 0.0f, false);
}

void SDKInterfaceImpl::triggerInitSuccess(float) { sdk->initSuccessEvent.trigger(); }

void SDKInterfaceImpl::triggerInitFail(float) { sdk->initFailEvent.trigger(initFailText.c_str()); }

void SDKInterfaceImpl::triggerAuthResponse(float) { sdk->authEvent.trigger(); }

void SDKInterfaceImpl::triggerLoginResponse(float) { sdk->loginEvent.trigger(); }

void SDKInterfaceImpl::triggerLogoutSuccess(float) {
    // Logout raises no provider event; the account flag is cleared before the scene switch, so the
    // welcome scene starts with it already false.
    dal::AccountInstance::getInstance()->loggedIn = false;
    scene::SceneMgr::switchToWelcome();
}
