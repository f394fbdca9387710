/*
 * Logs the player in once the tables are parsed and acts on the answer. The provider's identity is
 * passed to the account, the login is started for the selected area, and the result arrives later
 * in onLoginResultCallback. That callback either asks the owning scene for the registration layer,
 * returns the player to the welcome scene after an alert, or leaves the next step to others.
 */
#include "scene/loading/LoadingSceneImpl.h"

#include "GameUtils.h"
#include "SDKInterface.h"
#include "dal/ServerListLoader.h"
#include "engine/Log.h"
#include "scene/SceneMgr.h"
#include "scene/loading/LoadingScene.h"
#include "ui/TipBlock.h"
#include "ui/TipBox.h"

namespace scene {

namespace {

void toWelcome(ui::TipBoxState) { SceneMgr::switchToWelcome(); }

// The scene switch is the alert's callback, so the message is shown before the welcome scene
// replaces this one.
void alertBackToWelcome(const char* key) {
    ui::TipBox::alert(GameUtils::getLocalizedString(key), shared::bind(&toWelcome), true, 0, false);
}

}  // namespace

LoadingSceneImpl* LoadingSceneImpl::create(LoadingScene& owner) {
    return engine::createAutoreleased<LoadingSceneImpl>(owner);
}

bool LoadingSceneImpl::init(LoadingScene& scene) {
    if (!engine::Node::init()) return false;
    // Kept as a plain pointer without a retain: the scene already holds this node as its child,
    // and holding it in return would form a cycle.
    owner = &scene;
    return true;
}

void LoadingSceneImpl::handleLoadingTemplateSuccess() {
    const entities::AreaInfo* area = dal::ServerListLoader::getInstance()->getSelectedAreaInfo();
    SDKInterface* provider = sdkInstance();
    ENGINE_ASSERT(area != nullptr && provider != nullptr && provider->loggedIn, "no area or provider login");
    dal::AccountInstance* account = dal::AccountInstance::getInstance();
    // Without a provider there is no identity to send: the account refuses the login.
    if (provider) {
        account->updateSDKAuthToken(provider->sdkName, provider->userName, provider->token);
    } else {
        account->updateSDKAuthToken("", "", "");
    }
    account->login(shared::bind_observer(&LoadingSceneImpl::onLoginResultCallback, this, observer), area);
}

void LoadingSceneImpl::onLoginResultCallback(dal::AccountInstance::RC_Login result) {
    engine::log("login result %d", static_cast<int>(result));
    switch (result) {
        case dal::AccountInstance::RC_LOGIN_NO_SERVER:
            alertBackToWelcome("login.fs_connect_fail");
            break;
        case dal::AccountInstance::RC_LOGIN_NEED_REGISTER:
            owner->showRegisterCharacterLayer();
            break;
        case dal::AccountInstance::RC_LOGIN_SUCCESS:
            break;  // the login-ready notice takes the monitor to the main city
        // Any result without a case of its own is treated as a bad session.
        default:
            alertBackToWelcome("login.fs_bad_session");
            break;
    }
    // Each case breaks out to this line, so the blocking tip is closed whatever the result.
    ui::TipBlock::close();
}

}  // namespace scene
