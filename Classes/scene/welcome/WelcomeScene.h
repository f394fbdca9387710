#pragma once

#include "engine/Layer.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

namespace ui {
class Button;
}

namespace scene {

class ServerSelector;

// The first screen after start-up and the screen every logout returns to: the account choice,
// the area list with its notices, and the start that logs the provider into the chosen area.
class WelcomeScene : public engine::Layer {
public:
    // A new scene holding a new welcome layer.
    static engine::Scene* scene();
    static WelcomeScene* create();
    bool init() override;
    void onEnter() override;

    void initSDK();
    void onSDKSelected(bool facebook);
    void onInitSuccess();
    void delayShowLoginWin(float dt);
    void showLoginWin();
    void onServerListCallback();
    void onCheckUpdateCallback();
    void onStartClick(engine::Object* sender);
    void onAuthResponse();
    void onLoginResponse();
    void onClearCacheClick(engine::Object* sender);
    void onContactClick(engine::Object* sender);
    void onNoticeClick(engine::Object* sender);

    // The update check runs once per process.
    static bool isUpdateCheckStarted() { return updateCheckStarted; }
    static void resetUpdateCheckForTests() { updateCheckStarted = false; }

    ServerSelector* getServerSelector() const { return serverSelector; }
    ui::Button* getStartButton() const { return startButton; }
    ui::Button* getNoticeButton() const { return noticeButton; }
    bool isLoginPending() const { return loginPending; }

private:
    void addButtons();
    // False when a forced upgrade stops the start.
    bool offerUpgrade();
    void loginToSelectedArea();

    static bool updateCheckStarted;

    ServerSelector* serverSelector = nullptr;
    ui::Button* startButton = nullptr;
    ui::Button* noticeButton = nullptr;
    engine::Label* initLabel = nullptr;
    bool sdkChosen = false;
    bool listArrived = false;
    // One provider login at a time, its reply taken once.
    bool loginPending = false;
    shared::AutoObserver observer;
};

}  // namespace scene
