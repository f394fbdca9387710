/*
 * Shows the current maze floor and the experience gained, with a button for the run's drops and
 * one for the shop. initPanel() builds the children and subscribes to the map reload event, and a
 * reload on a maze floor then rewrites the labels and places the shop button anew. Until
 * updateProgressLabels() first succeeds, the labels hold the localized string without its number.
 */
#include "scene/map/MazeProgress.h"

#include "GameUtils.h"
#include "dal/Map.h"
#include "engine/Label.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "entities/MazeInfo.h"
#include "scene/map/Stage.h"
#include "ui/Button.h"
#include "ui/droplist/UIDropListBox.h"
#include "ui/maze/ShopWindow.h"

namespace scene::map {

namespace {
const char* const kBold = "HelveticaNeue-Bold";

engine::Label* progressLabel(const char* key, float y) {
    engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(key), kBold, 20);
    // Anchored at its left edge, the text grows to the right from x 18. updateProgressLabels()
    // relies on this when it adds the width to the position.
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(18, y);
    return label;
}

ui::Button* imageButton(const char* image, const ui::Button::Handler& handler) {
    ui::Button* button = ui::Button::create(image, image, handler);
    // The fallback spares initPanel() a null check, but it is given neither image nor handler.
    return button ? button : ui::Button::create();
}
}  // namespace

MazeProgress* MazeProgress::create() {
    auto* panel = new MazeProgress();
    if (!panel->initPanel()) {
        panel->release();
        return nullptr;
    }
    return engine::autoreleased(panel);
}

bool MazeProgress::initPanel() {
    engine::Texture* texture = engine::TextureCache::getInstance()->textureFor("scene/map/maze_progress_bg.png");
    // A missing background does not stop the panel: it then starts as a sprite without a texture.
    if (!(texture ? engine::Sprite::init(texture, engine::Rect(engine::Point(), texture->getContentSize()))
                  : engine::Sprite::init()))
        return false;
    floorLabel = progressLabel("maze.progress.current_layer", 63);
    addChild(floorLabel);
    experienceLabel = progressLabel("maze.progress.gained_exp", 40);
    addChild(experienceLabel);
    const ui::Button::Handler click = shared::bind_observer(&MazeProgress::onMenuClick, this, observer);
    showItemsButton = imageButton("scene/map/btn_show_items.png", click);
    showItemsButton->setAnchorPoint(engine::Point(0, 0.5f));
    showItemsButton->setPosition(18, 17);
    addChild(showItemsButton);
    shopButton = imageButton("scene/map/maze_icon.png", click);
    shopButton->setPosition(kIconX, 42);
    addChild(shopButton);
    shopCaption = engine::Label::create(GameUtils::getLocalizedString("maze.progress.shop"), kBold, 16);
    shopCaption->setColor(engine::Rgb{242, 216, 107});
    shopCaption->setPosition(kIconX, 15);
    addChild(shopCaption);
    if (dal::gMap) dal::gMap->mapReloadEvent.attach(shared::bind_observer(&MazeProgress::onMapReload, this, observer));
    return true;
}

void MazeProgress::onMapReload() {
    if (Stage::currentMazeFloor().onMaze) updateProgressLabels();
}

void MazeProgress::updateProgressLabels() {
    const Stage::MazeFloor floor = Stage::currentMazeFloor();
    const entities::MazeInfo* record = Stage::currentMazeRecord();
    // Without a maze floor or its record, the labels keep their last text.
    if (!floor.onMaze || !record) return;
    floorLabel->setText(GameUtils::formatLocalized("maze.progress.current_layer", "u", static_cast<unsigned>(floor.floor)));
    experienceLabel->setText(GameUtils::formatLocalized("maze.progress.gained_exp", "u", record->experience));
    const float iconHalf = shopButton->getContentSize().width / 2;
    const float end = experienceLabel->getPositionX() + experienceLabel->getContentSize().width;
    // The button moves only when the text reaches its left edge. With an icon 60 wide that edge is
    // at 210: text ending at 200 leaves the button at 240, text ending at 225 puts it at 255.
    // Starting from kIconX each time lets it return when the text gets shorter.
    const float x = end >= kIconX - iconHalf ? end + iconHalf : kIconX;
    shopButton->setPositionX(x);
    shopCaption->setPositionX(x);
}

void MazeProgress::onMenuClick(engine::Object* sender) {
    if (sender == shopButton) {
        ui::maze::ShopWindow::open(false);
        return;
    }
    // The shop opens without a record, but the drops need one, so that click does nothing when it
    // is null.
    const entities::MazeInfo* record = Stage::currentMazeRecord();
    if (sender == showItemsButton && record)
        ui::droplist::UIDropListBox::open(record->drops, nullptr, ui::droplist::DROP_LIST_MAZE);
}

}  // namespace scene::map
