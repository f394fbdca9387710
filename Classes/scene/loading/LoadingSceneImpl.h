#pragma once

#include "dal/AccountInstance.h"
#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace scene {

class LoadingScene;

// The login step of the loading scene, bound to an observer of its own.
class LoadingSceneImpl : public engine::Node {
public:
    static LoadingSceneImpl* create(LoadingScene& owner);
    using engine::Node::init;
    bool init(LoadingScene& owner);

    void handleLoadingTemplateSuccess();
    void onLoginResultCallback(dal::AccountInstance::RC_Login result);

private:
    LoadingScene* owner = nullptr;
    shared::AutoObserver observer;
};

}  // namespace scene
