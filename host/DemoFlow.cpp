#include "DemoFlow.h"

#include <algorithm>

#include "BagWalk.h"
#include "GameUtils.h"
#include "dal/AssetsLoader.h"
#include "dal/Bag.h"
#include "dal/Buff.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Mail.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "dal/ResourceLoader.h"
#include "dal/ServerListLoader.h"
#include "dal/Subject.h"
#include "engine/Log.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

void DemoFlow::start() {
    engine::log("demo: loading the area list from %s", GameUtils::sharedGameUtils()->getHubSite().c_str());
    dal::ServerListLoader* areas = dal::ServerListLoader::getInstance();
    areas->areaSelectedEvent.once(shared::bind_observer(&DemoFlow::onAreaSelected, this, observer_));
    areas->load();
}

void DemoFlow::onAreaSelected() {
    const entities::AreaInfo* area = dal::ServerListLoader::getInstance()->getSelectedAreaInfo();
    if (!area) return finish("no area selected");
    engine::log("demo: area %u \"%s\" selected, updating its tables", area->uqid, area->name.c_str());
    dal::ResourceLoader* loader = dal::ResourceLoader::getInstance();
    loader->progressEvent.attach(shared::bind_observer(&DemoFlow::onTemplateProgress, this, observer_));
    loader->failEvent.once(shared::bind_observer(&DemoFlow::onTemplateFailed, this, observer_));
    dal::AssetsLoader::getInstance()->checkProgressEvent.attach(
        shared::bind_observer(&DemoFlow::onAssetsChecked, this, observer_));
    loader->updateTemplate();
}

void DemoFlow::onAssetsChecked(int reported, int total) {
    if (reported < total) return;
    int toFetch = 0;
    for (const entities::AssetsSectionInfo& section : dal::AssetsLoader::getInstance()->getSections())
        if (!section.isComplete()) ++toFetch;
    engine::log("demo: %d asset files checked, %d of the sections to fetch", total, toFetch);
}

void DemoFlow::onTemplateProgress(int done, int total) {
    engine::logProgress("demo: tables %d/%d", done, total);
    if (done == total && !finished_) parseTablesAndLogIn();
}

void DemoFlow::onTemplateFailed(int code) {
    engine::log("demo: table update failed (%d)", code);
    finish("table update failed");
}

void DemoFlow::parseTablesAndLogIn() {
    dal::ResourceLoader::getInstance()->progressEvent.markAllRemoved();
    if (!entities::TemplateLoader::getInstance()->parse()) return finish("table parse failed");
    engine::log("demo: tables parsed, logging in");
    dal::AccountInstance* account = dal::AccountInstance::getInstance();
    account->updateSDKAuthToken("gp", "demo", "demo-token");
    account->login(shared::bind_observer(&DemoFlow::onLogin, this, observer_),
                   dal::ServerListLoader::getInstance()->getSelectedAreaInfo());
}

void DemoFlow::onLogin(dal::AccountInstance::RC_Login result) {
    switch (result) {
        case dal::AccountInstance::RC_LOGIN_SUCCESS:
            // the start state comes between the login result and login ready
            dal::gCharacter->loginReadyEvent.once(shared::bind_observer(&DemoFlow::onLoginReady, this, observer_));
            watchPushes();
            return;
        case dal::AccountInstance::RC_LOGIN_NEED_REGISTER:
            engine::log("demo: first login, registering a character");
            watchPushes();
            dal::gCharacter->loginReadyEvent.once(shared::bind_observer(&DemoFlow::onLoginReady, this, observer_));
            dal::gCharacter->registerCharacter(entities::PROFESSION_WARRIOR, entities::GENDER_MALE,
                                               GameUtils::sharedGameUtils()->getChannelCode(),
                                               shared::bind_observer(&DemoFlow::onRegistered, this, observer_));
            return;
        default:
            engine::log("demo: login ended with %d", static_cast<int>(result));
            return finish("login failed");
    }
}

void DemoFlow::onRegistered(bool ok) {
    if (!ok) finish("registration refused");
}

void DemoFlow::onLoginReady() {
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    engine::log("demo: logged in as \"%s\" (uid %u, level %u)", self.nickname.c_str(), self.uid,
                static_cast<unsigned>(self.level));
    logStartState();
    battleWalk_.start(shared::bind_observer(&DemoFlow::onBattleWalked, this, observer_));
}

void DemoFlow::onBattleWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    BagWalk* walk = BagWalk::create();
    bagWalk_ = shared::Retainer(walk);
    walk->start(shared::bind_observer(&DemoFlow::finish, this, observer_));
}

void DemoFlow::logStartState() {
    const dal::Bag* bag = dal::gBag;
    const auto held = std::count_if(bag->grids.begin(), bag->grids.end(), [](auto* item) { return item; });
    engine::log("demo: start state: bag of %u open grids holding %d items, %zu worn",
                static_cast<unsigned>(bag->openCount), static_cast<int>(held), bag->getEquipList().size());
    engine::log("demo: start state: tutorial step %u with %zu guides done, %zu buildings, %zu technologies",
                static_cast<unsigned>(dal::gNovice->step), dal::gNovice->flags.count(), dal::gBuilding->buildings.size(),
                dal::gBuilding->technologies.size());
    engine::log("demo: start state: %zu cooldowns, %zu buffs, %zu quests, %zu bounties", dal::gCDList->cdLists.size(),
                dal::gBuff->buffs.size(), dal::gQuest->quests.size(), dal::gQuest->rewardQuests.size());
}

void DemoFlow::watchPushes() {
    dal::gSubject->levelGiftEvent.once(shared::bind_observer(&DemoFlow::onLevelGift, this, observer_));
    dal::gSubject->firstChargeEvent.once(shared::bind_observer(&DemoFlow::onFirstCharge, this, observer_));
    dal::gSubject->bulletinEvent.once(shared::bind_observer(&DemoFlow::onBulletins, this, observer_));
    dal::gMail->mailListEvent.once(shared::bind_observer(&DemoFlow::onMails, this, observer_));
}

void DemoFlow::onLevelGift() {
    engine::log("demo: pushed: level gift of level %u due", static_cast<unsigned>(dal::gSubject->levelGift));
}

void DemoFlow::onFirstCharge() {
    engine::log("demo: pushed: first-charge offer %s", dal::gSubject->firstCharge ? "open" : "taken");
}

void DemoFlow::onBulletins() {
    engine::log("demo: pushed: %zu bulletins", dal::gSubject->bulletins.size());
}

void DemoFlow::onMails() { engine::log("demo: pushed: %zu mails", dal::gMail->mails.size()); }

void DemoFlow::finish(const char* outcome) {
    if (finished_) return;
    finished_ = true;
    engine::log("demo: %s", outcome);
}
