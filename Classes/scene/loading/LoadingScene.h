#pragma once

#include "engine/Layer.h"
#include "shared/AutoObserver.h"

namespace engine {
class Scene;
}

namespace scene {

namespace loading {
class LoadingProgressBar;
}
class LoadingSceneImpl;

// Between the provider login and the main city: a clean session, the tables brought up to date
// and parsed under a progress bar, then the login into the selected area.
class LoadingScene : public engine::Layer {
public:
    static engine::Scene* scene();
    static LoadingScene* create();
    bool init() override;

    void startLoading(float dt);
    void onProgressChange(int done, int total);
    void onProgressChangeFinish();
    void onLoadingFail(int code);
    void showRegisterCharacterLayer();
    // The text of a template-update failure code.
    static std::string failureText(int code);

    loading::LoadingProgressBar* getProgressBar() const { return progressBar; }

private:
    void resetSession();

    LoadingSceneImpl* impl = nullptr;
    loading::LoadingProgressBar* progressBar = nullptr;
    shared::AutoObserver observer;
};

}  // namespace scene
