#pragma once

#include "BattleWalk.h"
#include "dal/AccountInstance.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"

// Until the welcome and loading scenes exist, the host walks the start-up itself: the area list
// from the hub, the template update from the area's site, the table parse, then the login on the
// area's front server (registering a character on the first login), then a battle on the map, then
// the bag.
class DemoFlow {
public:
    void start();
    bool finished() const { return finished_; }

private:
    void onAreaSelected();
    void onTemplateProgress(int done, int total);
    void onAssetsChecked(int reported, int total);
    void onTemplateFailed(int code);
    void parseTablesAndLogIn();
    void onLogin(dal::AccountInstance::RC_Login result);
    void onRegistered(bool ok);
    void onLoginReady();
    // What the server sent the services after the login.
    void logStartState();
    // The pushes that follow the login-ready notice, logged as they are handled.
    void watchPushes();
    void onLevelGift();
    void onFirstCharge();
    void onBulletins();
    void onMails();
    // After the battle the host walks the bag.
    void onBattleWalked(const char* outcome);
    void finish(const char* outcome);

    BattleWalk battleWalk_;
    shared::Retainer bagWalk_;
    shared::AutoObserver observer_;
    bool finished_ = false;
};
