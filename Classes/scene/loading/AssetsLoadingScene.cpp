/*
 * Shows the asset check and download, and moves on to the target scene when the default assets are
 * ready. The layer listens to two events of the assets loader. The check event counts up until
 * done equals total, then either leaves through goBack or offers the download with a start button.
 * The download event updates the labels and the bar and leaves once the default section is
 * complete. The handlers use the labels and the bar without a check, so these must exist before
 * the events are attached.
 */
#include "scene/loading/AssetsLoadingScene.h"

#include "AdSDKInterface.h"
#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/AssetsLoader.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "scene/SceneMgr.h"
#include "scene/loading/LoadingProgressBar.h"
#include "scene/loading/SceneBackdrop.h"
#include "shared/Observer.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"

namespace scene {

namespace {

constexpr double kBytesPerMegabyte = 1048576;
constexpr double kShownSizeDivisor = 1.15;

// Gives the first section of the default type, or null when there is none.
const entities::AssetsSectionInfo* defaultSection() {
    for (const entities::AssetsSectionInfo& section : dal::AssetsLoader::getInstance()->getSections())
        if (section.type == entities::AssetsSectionInfo::TYPE_DEFAULT) return &section;
    return nullptr;
}

engine::Label* addLabel(engine::Node* parent, float x, float y) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue", 18);
    // Anchored at the left middle, so x stays the left edge whatever text is set later.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

}  // namespace

engine::Scene* AssetsLoadingScene::scene(int target) {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be set up, the caller still gets a scene, but an empty one.
    if (AssetsLoadingScene* layer = create(target)) scene->addChild(layer);
    return scene;
}

AssetsLoadingScene::AssetsLoadingScene() : observer(new shared::Observer()) {}

AssetsLoadingScene::~AssetsLoadingScene() {
    // The flag has to be cleared before the release, as the observer may be gone after it.
    observer->alive = false;
    observer->release();
}

AssetsLoadingScene* AssetsLoadingScene::create(int target) {
    auto* layer = new AssetsLoadingScene();
    if (!layer->initWithFrom(target)) {
        // A failed layer was not yet autoreleased, so its one reference is given back here.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool AssetsLoadingScene::init() { return engine::Layer::init(); }

bool AssetsLoadingScene::initWithFrom(int from) {
    SpriteFrameMgr* sheets = SpriteFrameMgr::getInstance();
    // Both sheets are loaded before the backdrop, the bar and the button are built.
    sheets->addSpriteFrameFile(UI_MODULE_WELCOME);
    sheets->addSpriteFrameFile(UI_MODULE_LOADING);
    if (!init()) return false;
    // Despite the parameter's name, this is the scene that goBack will switch to.
    target = from;
    SceneMgr::currentScene = SCENE_ASSETS_LOADING;
    loading::addBackdrop(this);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    progressBar = loading::LoadingProgressBar::create();
    if (!progressBar) return false;
    progressBar->setPosition(screen.width / 2, 60);
    addChild(progressBar);
    // Starts 90 to the right of the bar's left edge: a screen of 960 and a bar of 600 give 180 +
    // 90 = 270.
    const float left = (screen.width - progressBar->getContentSize().width) / 2 + 90;
    sizeLabel = addLabel(this, left, 110);
    progressLabel = addLabel(this, left, 150);
    // The contact button may be missing, unlike the bar, whose absence makes the setup fail.
    if (ui::Button* contact = ui::Button::create("scene/welcome/btn_n.png", "scene/welcome/btn_p.png",
                                                 shared::bind_observer(&AssetsLoadingScene::onContactUsClick, this, observer))) {
        contact->setPosition(screen.width - contact->getContentSize().width / 2 - 10, 110);
        addChild(contact);
    }
    dal::AssetsLoader* assets = dal::AssetsLoader::getInstance();
    assets->checkProgressEvent.attach(shared::bind_observer(&AssetsLoadingScene::onCheckProgressChange, this, observer));
    // A check that is already over may send no further event, so its result is handled by hand;
    // equal numbers mean finished.
    if (!assets->isChecking()) onCheckProgressChange(100, 100);
    assets->downloadProgressEvent.attach(
        shared::bind_observer(&AssetsLoadingScene::onDownloadProgressChange, this, observer));
    return true;
}

double AssetsLoadingScene::remainingMegabytes(const entities::AssetsSectionInfo& section) {
    const std::uint64_t total = section.bytesTotal.load();
    const std::uint64_t done = section.bytesDownloaded.load();
    // The subtraction is unsigned and would wrap to a huge number if done passed total, so that
    // case counts as 0.
    const std::uint64_t left = total > done ? total - done : 0;
    // The integer division drops the part below a whole megabyte, then the divisor scales the
    // result: 115 megabytes left are shown as 100.
    return static_cast<double>(left / static_cast<std::uint64_t>(kBytesPerMegabyte)) / kShownSizeDivisor;
}

void AssetsLoadingScene::onCheckProgressChange(int done, int total) {
    if (done != total) {
        sizeLabel->setText(GameUtils::formatLocalized("asset.is_checking", "dd", done, total));
        return;
    }
    if (dal::AssetsLoader::getInstance()->isDefaultModsReady()) {
        goBack();
        return;
    }
    offerDownload();
}

void AssetsLoadingScene::offerDownload() {
    const entities::AssetsSectionInfo* section = defaultSection();
    // The text is set before the button is placed, because the button's position depends on the
    // label's width.
    if (section) sizeLabel->setText(GameUtils::formatLocalized("asset.result", "f", remainingMegabytes(*section)));
    // The check can report its end more than once, so an existing button is kept.
    if (!startButton) {
        startButton = ui::Scale9Button::create(GameUtils::getLocalizedString("asset.start_download"), ui::SCALE9_BUTTON_NORMAL);
        if (startButton) {
            startButton->setBeforeClickHandler(
                shared::bind(&AssetsLoadingScene::onStartDownloadClick, this));
            // Leaves a gap of 20 after the label: a label at 270 with width 200 and a button of
            // width 120 give 270 + 200 + 60 + 20 = 550.
            startButton->setPosition(sizeLabel->getPosition().x + sizeLabel->getContentSize().width +
                                         startButton->getContentSize().width / 2 + 20,
                                     sizeLabel->getPosition().y);
            addChild(startButton);
        }
    }
    progressBar->updateProgress(0, 100);
}

bool AssetsLoadingScene::onStartDownloadClick(engine::Object*) {
    dal::AssetsLoader::getInstance()->startDownload(entities::AssetsSectionInfo::TYPE_DEFAULT);
    // Disabled after the first click, so that further clicks do not start the download again.
    if (startButton) startButton->setEnabled(false);
    return false;
}

void AssetsLoadingScene::onContactUsClick(engine::Object*) {
    if (AdSDKInterface* analytics = AdSDKInstance()) analytics->contactUs();
}

void AssetsLoadingScene::onDownloadProgressChange(const entities::AssetsSectionInfo* section) {
    // Other sections report here too, but only the default one decides when to leave.
    if (!section || section->type != entities::AssetsSectionInfo::TYPE_DEFAULT) return;
    // Read once, so that the percentage and the bar show the same state even if more bytes arrive
    // meanwhile.
    const auto done = section->bytesDownloaded.load();
    const auto total = section->bytesTotal.load();
    sizeLabel->setText(GameUtils::formatLocalized("asset.result", "f", remainingMegabytes(*section)));
    progressLabel->setText(
        GameUtils::formatLocalized("asset.progress", "f", static_cast<double>(loading::LoadingProgressBar::percentageOf(done, total))));
    progressBar->updateProgress(done, total);
    // Complete as the loader counts it: a file listed without a size adds no bytes to wait for.
    if (section->isComplete()) goBack();
}

void AssetsLoadingScene::goBack() {
    // A target other than these two scenes leaves this one on screen.
    if (target == SCENE_MAIN) {
        SceneMgr::switchToMain();
    } else if (target == SCENE_MAP) {
        SceneMgr::switchToMap(true, false);
    }
}

}  // namespace scene
