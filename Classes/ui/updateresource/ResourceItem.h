#pragma once

#include "engine/TableCell.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace entities {
class AssetsSectionInfo;
}

namespace ui {
class ProgressBar;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::updateresource {

// One asset section in the download window: its name, size, state or progress, the two reward
// items shown for every section, and the mark once its reward was taken.
class ResourceItem : public engine::TableCell {
public:
    static ResourceItem* create();

    bool init() override;
    // Nothing for a null section.
    void setData(const entities::AssetsSectionInfo* section);
    void uiUpdate();
    void setState();
    void onDownloadProgressChange(const entities::AssetsSectionInfo* changed);
    void onMenuClick(engine::Object* sender);

    const entities::AssetsSectionInfo* getSection() const { return section; }
    engine::Sprite* getSelectedBackground() const { return selectedBackground; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getSecondLine() const { return secondLine; }
    engine::Label* getSizeLabel() const { return sizeLabel; }
    engine::Label* getStatusLabel() const { return statusLabel; }
    ProgressBar* getProgressBar() const { return progressBar; }
    engine::Sprite* getStatePicture() const { return statePicture; }
    engine::Sprite* getTakenMark() const { return takenMark; }

private:
    engine::Label* rowLabel(const char* value, float size, float x, float y);

    const entities::AssetsSectionInfo* section = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* selectedBackground = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* secondLine = nullptr;
    engine::Label* sizeLabel = nullptr;
    engine::Label* statusLabel = nullptr;
    ProgressBar* progressBar = nullptr;
    engine::Sprite* statePicture = nullptr;
    engine::Sprite* takenMark = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::updateresource
