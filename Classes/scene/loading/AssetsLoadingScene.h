#pragma once

#include "engine/Layer.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

namespace entities {
class AssetsSectionInfo;
}

namespace shared {
class Observer;
}

namespace ui {
class Scale9Button;
}

namespace scene {

namespace loading {
class LoadingProgressBar;
}

// Shown while the default asset packs are missing: the check's progress, the offer to download
// what is left, the download's progress, then back to the scene asked for.
class AssetsLoadingScene : public engine::Layer {
public:
    static engine::Scene* scene(int target);
    static AssetsLoadingScene* create(int target);
    ~AssetsLoadingScene() override;

    bool init() override;
    bool initWithFrom(int target);
    void goBack();
    void onCheckProgressChange(int done, int total);
    void onDownloadProgressChange(const entities::AssetsSectionInfo* section);
    // Starts the download; answers false so that the press goes no further.
    bool onStartDownloadClick(engine::Object* sender);
    void onContactUsClick(engine::Object* sender);
    // Megabytes left as the player is told: whole MiB, over 1.15.
    static double remainingMegabytes(const entities::AssetsSectionInfo& section);

    engine::Label* getSizeLabel() const { return sizeLabel; }
    engine::Label* getProgressLabel() const { return progressLabel; }
    ui::Scale9Button* getStartButton() const { return startButton; }
    int getTarget() const { return target; }

private:
    AssetsLoadingScene();
    void offerDownload();

    engine::Label* sizeLabel = nullptr;
    engine::Label* progressLabel = nullptr;
    loading::LoadingProgressBar* progressBar = nullptr;
    ui::Scale9Button* startButton = nullptr;
    shared::Observer* observer = nullptr;
    int target = 0;
};

}  // namespace scene
