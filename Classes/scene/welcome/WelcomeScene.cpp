/*
 * Runs the start screen from the account choice to the switch to the loading scene. init starts
 * loading the server list and builds the screen, then initSDK takes the remembered account
 * provider or asks for one. The update check waits for both the list and the provider, whichever
 * comes last. A click on start passes through the upgrade offer, then the provider's login, then
 * the login to the selected area. The provider answers through events, so the flags of this class
 * carry the state between the steps.
 */
#include "scene/welcome/WelcomeScene.h"

#include "AdSDKInterface.h"
#include "Device.h"
#include "GameUtils.h"
#include "SDKInterface.h"
#include "SpriteFrameMgr.h"
#include "dal/AccountInstance.h"
#include "dal/AssetsLoader.h"
#include "dal/ServerListLoader.h"
#include "dal/StatisticServer.h"
#include "dal/UpdateChecker.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemFont.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/AreaInfo.h"
#include "scene/KeypadListener.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "scene/welcome/AccountSelectLayer.h"
#include "scene/welcome/DynamicBackgroundLayer.h"
#include "scene/welcome/NoticeWindow.h"
#include "scene/welcome/ServerSelector.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/TipBlock.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"

namespace scene {

// Static, so the update check is started once in the life of the process, even if the scene is
// created again.
bool WelcomeScene::updateCheckStarted = false;

namespace {

engine::Size windowSize() { return engine::Director::getInstance()->getWindowSize(); }

engine::Point centre() {
    const engine::Size screen = windowSize();
    return {screen.width / 2, screen.height / 2};
}

const shared::VersionInfo& appVersion() { return GameUtils::sharedGameUtils()->getVersionInfo(); }

std::string latestVersionText(const shared::VersionInfo& version) {
    std::string text;
    version.writeToString(text, true);
    return text;
}

}  // namespace

engine::Scene* WelcomeScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // The scene is returned even when the layer fails, and is then empty.
    if (WelcomeScene* layer = create()) scene->addChild(layer);
    return scene;
}

WelcomeScene* WelcomeScene::create() { return engine::createAutoreleased<WelcomeScene>(); }

bool WelcomeScene::init() {
    if (!engine::Layer::init()) return false;
    SceneMgr::currentScene = SCENE_WELCOME;
    // Must come before anything in this scene attaches to the loader or keeps a pointer to it; the
    // listeners below and those of ServerSelector belong to the new instance.
    dal::ServerListLoader::destroyInstance();
    dal::ServerListLoader* areas = dal::ServerListLoader::getInstance();
    // Attached before load(), so that a list that arrives at once is not missed.
    areas->listLoadedEvent.attach(shared::bind_observer(&WelcomeScene::onServerListCallback, this, observer));
    areas->load();
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_WELCOME);
    const engine::Point middle = centre();
    DynamicBackgroundLayer* background = DynamicBackgroundLayer::create();
    background->setPosition(middle);
    addChild(background);
    if (engine::Sprite* logo = engine::Sprite::create("scene/welcome/logo_andriod.png")) {
        logo->setPosition(middle.x, middle.y + 200);
        addChild(logo);
    }
    addButtons();
    serverSelector = ServerSelector::create();
    serverSelector->setPosition(middle);
    // Order 5 lifts the selector, together with the area window it owns, above the start button,
    // while the account choice at 10 still covers both.
    addChild(serverSelector, 5);
    engine::Label* version = engine::Label::create(
        GameUtils::formatLocalized("loading.vsn", "s", appVersion().toWellFormatString().c_str()), "HelveticaNeue", 24);
    version->setAnchorPoint({0, 0});
    version->setPosition(10, 16);
    addChild(version);
    engine::Audio::getInstance()->playMusic("sound/login.mp3", true);
    engine::log("welcome scene started");
    // Comes last because a remembered provider leads straight into onSDKSelected, which may hide
    // the start button that addButtons has made.
    initSDK();
    return true;
}

void WelcomeScene::addButtons() {
    const engine::Size screen = windowSize();
    const engine::Point middle = centre();
    startButton = ui::Button::create("scene/welcome/start_n.png", "scene/welcome/start_p.png",
                                     shared::bind_observer(&WelcomeScene::onStartClick, this, observer));
    if (startButton) {
        startButton->setPosition(middle.x, middle.y - 180);
        startButton->setClickRegionFactor(1.5f, DIRECTION_CENTER);
        addChild(startButton);
    }
    noticeButton = ui::Button::create("scene/welcome/notice_btn_n.png", "scene/welcome/notice_btn_p.png",
                                      shared::bind_observer(&WelcomeScene::onNoticeClick, this, observer));
    if (noticeButton) {
        const engine::Size size = noticeButton->getContentSize();
        // Keeps a margin of 15 to the screen's edges: on a screen 960 wide, a button 80 wide gets
        // x = 960 - 40 - 15 = 905.
        noticeButton->setPosition(screen.width - size.width / 2 - 15, screen.height - size.height / 2 - 15);
        addChild(noticeButton);
    }
    engine::MenuItemFont::setFontName("HelveticaNeue");
    engine::MenuItemFont::setFontSize(24);
    engine::MenuItemFont* clear = engine::MenuItemFont::create(GameUtils::getLocalizedString("loading.clear_cache"), this,
                                                               &WelcomeScene::onClearCacheClick);
    clear->setColor(engine::Rgb{255, 0, 0});
    clear->setAnchorPoint({0, 0});
    engine::Menu* menu = engine::Menu::createWithItem(clear);
    menu->setPosition(10, 53);
    addChild(menu);
    if (ui::Button* contact = ui::Button::create("scene/welcome/btn_n.png", "scene/welcome/btn_p.png",
                                                 shared::bind_observer(&WelcomeScene::onContactClick, this, observer))) {
        contact->setPosition(screen.width - contact->getContentSize().width / 2 - 10, 53);
        addChild(contact);
    }
}

void WelcomeScene::onEnter() {
    engine::Layer::onEnter();
    dal::StatisticServer::getInstance()->syncActivate();
    KeypadListener* keys = Monitor::getInstance()->getKeypadListener();
    // A count of one is taken to mean that the dispatcher does not hold the listener yet, so
    // entering the scene again does not add it twice.
    if (keys->referenceCount() == 1) engine::Director::getInstance()->getKeypadDispatcher()->addDelegate(keys);
}

void WelcomeScene::initSDK() {
    const std::string last = Monitor::getLatestSDKType();
    // Nothing remembered or "orvik" brings up the choice; "fb" selects Facebook, and any other
    // remembered type selects the other provider without asking.
    if (!last.empty() && last != "orvik") {
        onSDKSelected(last == "fb");
        return;
    }
    welcome::AccountSelectLayer* choice = welcome::AccountSelectLayer::create();
    if (!choice) return;
    choice->setPosition(centre());
    addChild(choice, 10);
    choice->selectionEvent.attach(shared::bind_observer(&WelcomeScene::onSDKSelected, this, observer));
}

void WelcomeScene::onSDKSelected(bool facebook) {
    SDKInterface* provider = createSDK(facebook);
    if (!provider) {
        engine::log("welcome: the account provider did not start");
        return;
    }
    // Drops the login state the provider object may still hold, so the player has to log in again
    // in this scene.
    provider->loggedIn = false;
    provider->userName.clear();
    provider->token.clear();
    sdkChosen = true;
    // If the list came first, its callback returned early because no provider was chosen; it is
    // run again now to start the update check.
    if (listArrived) onServerListCallback();
    if (provider->initDone) {
        scheduleOnce(&WelcomeScene::delayShowLoginWin, 0.2f);
    } else {
        // The start button stays hidden while the provider initialises, and onInitSuccess brings
        // it back.
        if (startButton) startButton->setVisible(false);
        const engine::Point middle = centre();
        initLabel = engine::Label::create(GameUtils::getLocalizedString("loading.init_sdk"), "HelveticaNeue-Bold", 18);
        initLabel->setColor(engine::Rgb{255, 231, 71});
        initLabel->setPosition(middle.x, middle.y - 130);
        addChild(initLabel);
        provider->initSuccessEvent.attach(shared::bind_observer(&WelcomeScene::onInitSuccess, this, observer));
    }
    provider->authEvent.attach(shared::bind_observer(&WelcomeScene::onAuthResponse, this, observer));
}

void WelcomeScene::onInitSuccess() {
    if (initLabel) {
        initLabel->removeFromParent();
        initLabel = nullptr;
    }
    if (startButton) startButton->setVisible(true);
    scheduleOnce(&WelcomeScene::delayShowLoginWin, 0.1f);
}

void WelcomeScene::delayShowLoginWin(float) {
    // Time has passed since the call was scheduled, so the provider and its state are looked up
    // again.
    SDKInterface* provider = sdkInstance();
    if (provider && provider->initDone) showLoginWin();
}

void WelcomeScene::showLoginWin() {
    if (SDKInterface* provider = sdkInstance()) provider->switchToLoginView();
}

// Called by the loader's event and by onSDKSelected. Whichever comes second finds both conditions
// met and starts the check, which needs the provider's name; repeated loads of the list do nothing
// more.
void WelcomeScene::onServerListCallback() {
    listArrived = true;
    if (updateCheckStarted || !sdkChosen) return;
    updateCheckStarted = true;
    SDKInterface* provider = sdkInstance();
    dal::UpdateChecker* checker = dal::UpdateChecker::getInstance();
    checker->checkDoneEvent.attach(shared::bind_observer(&WelcomeScene::onCheckUpdateCallback, this, observer));
    checker->check(provider ? provider->sdkName : std::string());
}

void WelcomeScene::onCheckUpdateCallback() {
    dal::UpdateChecker* checker = dal::UpdateChecker::getInstance();
    // The window opens by itself only if there is news and no notice window is already up.
    if (checker->isDone() && !checker->getNewsList().empty() && !Monitor::getInstance()->getWindowByType(ui::WINDOW_NOTICE))
        welcome::NoticeWindow::open();
}

// Only a newer client is offered; an older hub version, even forced, does not block the start.
bool WelcomeScene::offerUpgrade() {
    dal::UpdateChecker* checker = dal::UpdateChecker::getInstance();
    // True means that the start may go on, so a check that is still running does not hold the
    // player up.
    if (!checker->isDone() || !checker->shouldUpgrade(appVersion())) return true;
    if (Device* device = Device::getInstance())
        device->doUpgrade(checker->isForce(), checker->getDownloadUrl(), latestVersionText(checker->getLatestVersion()),
                          checker->getMessage());
    // An optional upgrade is offered and the start continues; a forced one stops here, and every
    // further click on start offers it again.
    return !checker->isForce();
}

// Also called by onAuthResponse with a null sender, which is why the sender is not used. If the
// provider is neither logged in nor initialised, the click does nothing more.
void WelcomeScene::onStartClick(engine::Object*) {
    ui::playClickSound();
    if (!offerUpgrade()) return;
    SDKInterface* provider = sdkInstance();
    if (!provider) return;
    if (provider->loggedIn) {
        loginToSelectedArea();
    } else if (provider->initDone) {
        showLoginWin();
    }
}

// Expects a provider to exist, which onStartClick has checked before calling; it is used below
// without another check.
void WelcomeScene::loginToSelectedArea() {
    const entities::AreaInfo* area = dal::ServerListLoader::getInstance()->getSelectedAreaInfo();
    if (!area) {
        // With no area selected the player gets the list and must press start again after
        // choosing.
        serverSelector->showAreaListWin();
        return;
    }
    if (area->flag == 0) {
        ui::TipBox::info(GameUtils::getLocalizedString("loading.is_down"), true, 1);
        return;
    }
    // Ignores further clicks until onLoginResponse clears the flag, so that only one login is
    // under way at a time.
    if (loginPending) return;
    loginPending = true;
    ui::TipBlock::show(3, 60);
    SDKInterface* provider = sdkInstance();
    // Attached for a single answer, because each attempt attaches it anew and a lasting listener
    // would handle later answers several times. It is in place before doLogin, so an immediate
    // answer is not lost.
    provider->loginEvent.once(shared::bind_observer(&WelcomeScene::onLoginResponse, this, observer));
    provider->doLogin(area->resUrl.c_str());
    if (Device* device = Device::getInstance()) device->onStartup();
}

void WelcomeScene::onAuthResponse() {
    SDKInterface* provider = sdkInstance();
    if (!provider) return;
    if (provider->errorCode != 0) {
        ui::TipBox::info(provider->errorText.c_str(), true, 1);
        return;
    }
    // Carries on as if start had been pressed, so the upgrade offer and the area checks also apply
    // right after an account login.
    if (dal::AccountInstance::getInstance()->loggedIn) onStartClick(nullptr);
}

void WelcomeScene::onLoginResponse() {
    // Cleared before the result is examined, so that a failed login can be tried again.
    loginPending = false;
    SDKInterface* provider = sdkInstance();
    // A provider that no longer exists counts as a failed login.
    if (provider && provider->errorCode == 0) {
        SceneMgr::switchToLoading();
        return;
    }
    ui::TipBlock::close();
    ui::TipBox::info("login fail", true, 1);
}

// Clears three separate stores in turn: the loaded assets, the device's own cache if there is a
// device object, and the provider's cache.
void WelcomeScene::onClearCacheClick(engine::Object*) {
    ui::playClickSound();
    dal::AssetsLoader::clearCache();
    ui::TipText::showStandard(GameUtils::getLocalizedString("app_cache_clean"));
    if (Device* device = Device::getInstance()) device->doClearCache();
    SDKInterface::clearCache();
}

void WelcomeScene::onContactClick(engine::Object*) {
    // Does nothing when no such interface exists.
    if (AdSDKInterface* analytics = AdSDKInstance()) analytics->contactUs();
}

// Opens the window even when there is no news, unlike the automatic opening after the update
// check.
void WelcomeScene::onNoticeClick(engine::Object*) { welcome::NoticeWindow::open(); }

}  // namespace scene
