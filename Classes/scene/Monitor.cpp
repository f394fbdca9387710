/*
 * Turns events of the account, guild, bag, quest and other game data into what the player sees:
 * scene switches, alerts, and popups handed to MessageQueue. The constructor subscribes to window
 * events; ensureStart attaches the other handlers once and needs the dal globals to exist by then.
 * Handlers are bound through a shared observer that the destructor marks as no longer alive.
 * Alongside this, the monitor compares each wallet with the last one seen and collects gains in
 * walletQueue and itemQueue, and it keeps a registry of open windows by kind.
 */
#include "scene/Monitor.h"

#include <ctime>

#include "AdSDKInterface.h"
#include "FBInterface.h"
#include "GameUtils.h"
#include "dal/Arena.h"
#include "dal/AssetsLoader.h"
#include "dal/Bag.h"
#include "dal/FrontServer.h"
#include "dal/Game.h"
#include "dal/Guild.h"
#include "dal/Map.h"
#include "dal/Misc.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "dal/Rivalry.h"
#include "dal/ServerListLoader.h"
#include "dal/Sign.h"
#include "dal/Story.h"
#include "dal/Subject.h"
#include "dal/Vip.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "entities/ItemInfo.h"
#include "entities/TemplateLoader.h"
#include "scene/KeypadListener.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"
#include "scene/map/GameFailAnalysisMessage.h"
#include "shared/Observer.h"
#include "ui/BaseWindow.h"
#include "ui/Button.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/bag/MessageTipMessage.h"
#include "ui/bag/ScoreAlterTip.h"
#include "ui/bulletin/BulletinMessage.h"
#include "ui/fb/FbMessage.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/story/MessageGameOverMessage.h"
#include "ui/quest/QuestDoneMessage.h"
#include "ui/sign/SignMessage.h"
#include "ui/story/ChapterRewardMessage.h"
#include "ui/updateresource/UpdateResourceMessage.h"
#include "ui/upgrade/GiftMessage.h"
#include "ui/upgrade/LevelUpMessage.h"
#include "ui/vip/MessageVipTipMessage.h"
#include "ui/vip/MessageWeekTipMessage.h"
#include "ui/weaknovice/WeakNoviceMessage.h"

namespace scene {

namespace {

Monitor* gMonitor = nullptr;
// Cleared by every guild-join result: the first one after a start never alerts.
bool gFirstGuildEvent = false;

// The limit is inclusive: at step 21 a level-up still sets waitingQuestUpdate and the Facebook
// friend checks are still held back; both change at step 22.
constexpr std::uint32_t kLastForcedStep = 21;
constexpr const char* kSdkKey = "character.sdk";
constexpr const char* kUserKey = "character.username";

// While one of these is open, onCharacterUpdate leaves the wallet comparison out and onBagNewItem
// drops the item.
constexpr ui::WindowsType kBusyWindows[] = {
    ui::WINDOW_BAG,    ui::WINDOW_GUILD_WAREHOUSE, ui::WINDOW_MAZE,         ui::WINDOW_WORKSHOP,  ui::WINDOW_MARKET,
    ui::WINDOW_METAL,  ui::WINDOW_SOUL,            ui::WINDOW_ARENA_MARKET, ui::WINDOW_MAZE_SHOP,
};

MessageQueue* queue() { return MessageQueue::getInstance(); }

// False as well while there is no character, so it can be asked before login.
bool isFacebookAccount() { return dal::gCharacter && dal::gCharacter->loginSdkName == "fb"; }

void adjustTutorialIfForced() {
    if (dal::gNovice->step <= kLastForcedStep) dal::gNovice->waitingQuestUpdate = true;
}

// A level gift is due at this level (gifts every five levels up to 30).
bool levelGiftDue(std::uint16_t level) {
    // With levelGift 10 the next gift is due from level 15 on, so 14 gives false and 17 gives
    // true. A levelGift of 30 or more ends the gifts.
    return dal::gSubject && dal::gSubject->levelGift <= 29 && level >= dal::gSubject->levelGift + 5;
}

void toWelcome(ui::TipBoxState) { SceneMgr::switchToWelcome(); }

// Runs from the alert after a dissolved, quit or lost guild. The list opens only when reopenList
// is set; the guild windows are cleaned up either way.
void openGuildListAfterLeave(ui::TipBoxState) {
    if (dal::gGuild->reopenList) ui::guild::GuildListWindow::open();
    ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
    ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
}

// The callback is a free function, so the box holds no pointer to the monitor and may stay open
// after it is destroyed.
void alertLocalized(const char* key, bool dim, bool onTop, void (*closed)(ui::TipBoxState)) {
    ui::TipBox::alert(GameUtils::getLocalizedString(key), shared::bind(closed), dim, 0, onTop);
}

// Whether a popup of that class waits in the queue or shows now.
template <class Popup>
bool queuedOrShowing() {
    MessageQueue* popups = queue();
    // A popup that is done stays current until the queue's next check, so it must not count as
    // showing. With no current message the cast gives null and the second test is not reached.
    if (dynamic_cast<Popup*>(popups->getCurrentMessage()) && !popups->getCurrentMessage()->isDone()) return true;
    for (MessageInterface* message : popups->queuedMessages())
        if (dynamic_cast<Popup*>(message)) return true;
    for (MessageInterface* message : popups->orderMessages())
        if (dynamic_cast<Popup*>(message)) return true;
    return false;
}

// Facebook share templates by level, 10 to 40.
std::uint32_t shareIdOfLevel(std::uint16_t level) {
    // Levels are matched exactly; 0 stands for no share, which promptShare ignores.
    switch (level) {
        case 10: return 2;
        case 15: return 3;
        case 23: return 4;
        case 26: return 5;
        case 30: return 6;
        case 40: return 7;
        default: return 0;
    }
}

// The feature guide tied to a level, or WEAK_NOVICE_NONE.
dal::WeakNoviceType guideOfLevel(std::uint16_t level) {
    switch (level) {
        case 10: return dal::WeakNoviceType(29);
        case 12: return dal::WeakNoviceType(2);
        case 15: return dal::WeakNoviceType(19);
        // Level 17 has two guides in turn: 6 comes first, and 17 takes its place once
        // checkWeakNovice holds for 6.
        case 17: return dal::gNovice->checkWeakNovice(dal::WeakNoviceType(6)) ? dal::WeakNoviceType(17)
                                                                             : dal::WeakNoviceType(6);
        case 18: return dal::WeakNoviceType(10);
        case 24: return dal::WeakNoviceType(22);
        case 26: return dal::WeakNoviceType(5);
        case 27: return dal::WeakNoviceType(25);
        case 28: return dal::WeakNoviceType(16);
        case 30: return dal::WeakNoviceType(18);
        case 32: return dal::WeakNoviceType(24);
        case 45: return dal::WeakNoviceType(28);
        default: return dal::WEAK_NOVICE_NONE;
    }
}

// Share template of a chapter reward for Facebook accounts, 0 for none; modes 2 and 3 once each.
std::uint32_t shareIdOfChapter(std::uint16_t chapter, entities::StoryModeType mode) {
    // The flag is completed as soon as the id is handed out, so a second call gives 0. Ask only
    // when the share is really going to be offered.
    auto once = [](std::uint32_t flag, std::uint32_t id) -> std::uint32_t {
        if (dal::gNovice->checkWeakNovice(dal::WeakNoviceType(flag))) return 0;
        dal::gNovice->completeWeakNovice(dal::WeakNoviceType(flag));
        return id;
    };
    switch (mode) {
        case entities::STORY_MODE_HERO: return once(82, 9);
        case entities::STORY_MODE_HELL: return once(83, 10);
        case entities::STORY_MODE_NORMAL:
            switch (chapter) {
                case 1: return 12;
                case 2: return 13;
                case 3: return 14;
                case 20: return 11;
                default: return 0;
            }
        default: return 0;
    }
}

// The order matters: recordWalletGains reports index k as kind k + 1, so gold is 1 and
// boundDiamonds is 5.
std::array<std::uint32_t, 5> walletOf(const entities::PlayerPrivateInfo::Wallet& wallet) {
    return {wallet.gold, wallet.soul, wallet.crystal, wallet.diamonds, wallet.boundDiamonds};
}

}  // namespace

Monitor* Monitor::getInstance() {
    if (!gMonitor) gMonitor = new Monitor();
    return gMonitor;
}

Monitor* Monitor::instanceIfExists() { return gMonitor; }

void Monitor::destroyInstance() {
    delete gMonitor;
    gMonitor = nullptr;
}

Monitor::Monitor() : keypadListener(new KeypadListener()), observer(new shared::Observer()) {
    // Attached here and not in ensureStart, so that windows opened before the session handlers
    // exist are registered too.
    windowEvent.attach(shared::bind_observer(&Monitor::onWindowState, this, observer));
}

Monitor::~Monitor() {
    // A listener the dispatcher still holds would call into a monitor that is gone.
    if (engine::Director* director = engine::Director::instanceIfExists()) {
        director->getKeypadDispatcher()->removeDelegate(keypadListener);
    }
    keypadListener->release();
    // The dal events may still hold handlers bound to this observer. The flag goes down before the
    // reference is given up, so that they can tell the monitor is gone.
    observer->alive = false;
    observer->release();
}

std::string Monitor::getLatestSDKType() { return engine::Settings::getInstance()->getString(kSdkKey); }

std::string Monitor::getLatestUsername() { return engine::Settings::getInstance()->getString(kUserKey); }

// The started flag keeps a second call from attaching each handler twice, which would show every
// popup and alert double.
void Monitor::ensureStart() {
    if (started) return;
    started = true;
    gFirstGuildEvent = true;
    attachSessionHandlers();
    attachGuildHandlers();
    attachGainHandlers();
    dal::ServerListLoader::getInstance()->saveRecentlyArea();
    // The flags may have arrived before this call. Their event would then have been missed, so the
    // handler is called directly.
    if (dal::gNovice->flagsLoaded) {
        onNoviceLoad();
    } else {
        dal::gNovice->flagsEvent.attach(shared::bind_observer(&Monitor::onNoviceLoad, this, observer));
    }
}

// Rows 1 to 9 of the attachments, in their order.
void Monitor::attachSessionHandlers() {
    dal::FrontServer::getInstance()->disconnectEvent.attach(shared::bind_observer(&Monitor::onDisconnect, this, observer));
    dal::gCharacter->kickEvent.attach(shared::bind_observer(&Monitor::onKick, this, observer));
    dal::gCharacter->levelUpEvent.attach(shared::bind_observer(&Monitor::onLevelUp, this, observer));
    dal::gCharacter->loginReadyEvent.attach(shared::bind_observer(&Monitor::onLoginReady, this, observer));
    dal::gMap->mapEnterEvent.attach(shared::bind_observer(&Monitor::onMapEnter, this, observer));
    dal::gMisc->serverNoticeEvent.attach(shared::bind_observer(&Monitor::onNotice, this, observer));
    dal::gGame->gameStartEvent.attach(shared::bind_observer(&Monitor::onGameStart, this, observer));
    dal::gGame->gameFailEvent.attach(shared::bind_observer(&Monitor::onGameFail, this, observer));
    dal::gQuest->questDoneEvent.attach(shared::bind_observer(&Monitor::onQuestDone, this, observer));
}

// Rows 10 to 19.
void Monitor::attachGuildHandlers() {
    // Shares its handler with guildJoinEvent below, so whichever comes first uses up the silent
    // first result.
    dal::gGuild->guildInviteEvent.attach(shared::bind_observer(&Monitor::onGuildJoinResult, this, observer));
    dal::gGuild->guildDissolveEvent.attach(shared::bind_observer(&Monitor::onGuildDissolve, this, observer));
    dal::gGuild->guildQuitEvent.attach(shared::bind_observer(&Monitor::onGuildQuit, this, observer));
    dal::gGuild->guildStoryStateEvent.attach(shared::bind_observer(&Monitor::onGuildStoryStart, this, observer));
    dal::gCharacter->guildJoinEvent.attach(shared::bind_observer(&Monitor::onGuildJoinResult, this, observer));
    dal::gCharacter->guildLeaveEvent.attach(shared::bind_observer(&Monitor::onGuildExpelled, this, observer));
    dal::gStory->chapterRewardEvent.attach(shared::bind_observer(&Monitor::onStoryChapterReward, this, observer));
    dal::gBag->equipTipEvent.attach(shared::bind_observer(&Monitor::onEquipTip, this, observer));
    dal::gNovice->weakNoviceEvent.attach(shared::bind_observer(&Monitor::onWeakNovice, this, observer));
    dal::gSubject->bulletinEvent.attach(shared::bind_observer(&Monitor::onSubjectUpdate, this, observer));
}

// Rows 20 to 28.
void Monitor::attachGainHandlers() {
    dal::gBag->newItemEvent.attach(shared::bind_observer(&Monitor::onBagNewItem, this, observer));
    dal::gCharacter->infoUpdateEvent.attach(shared::bind_observer(&Monitor::onCharacterUpdate, this, observer));
    dal::gGuild->guildGainDonateEvent.attach(shared::bind_observer(&Monitor::onGuildDonateRewrad, this, observer));
    dal::gGuild->guildFirstJoinEvent.attach(shared::bind_observer(&Monitor::onGuildFirstJoin, this, observer));
    dal::gRivalry->longWarShareEvent.attach(shared::bind_observer(&Monitor::onRivalryShare, this, observer));
    dal::gArena->firstChallengeEvent.attach(shared::bind_observer(&Monitor::onFristChallenge, this, observer));
    dal::gGuild->guildStoryGameOverEvent.attach(shared::bind_observer(&Monitor::onGuildStoryGameOver, this, observer));
    dal::gBag->bagUpdateEvent.attach(shared::bind_observer(&Monitor::onVipItemCheck, this, observer));
    dal::gVip->vipUpdateEvent.attach(shared::bind_observer(&Monitor::onVipWeeklyUpdate, this, observer));
}

// The switch to the welcome scene waits for the alert's callback, which ignores the state the box
// reports.
void Monitor::onDisconnect() { alertLocalized("monitor.disconnect", true, true, &toWelcome); }

void Monitor::onKick(dal::Character::RC_kick reason) {
    // The connection loss that follows a kick shows nothing more.
    dal::FrontServer::getInstance()->disconnectEvent.markAllRemoved();
    const char* text = "";
    if (reason == dal::Character::RC_KICK_KICKED) {
        text = GameUtils::getLocalizedString("monitor.kick");
    } else if (reason == dal::Character::RC_KICK_DOWNTIME || reason == dal::Character::RC_KICK_MAINTENANCE) {
        text = GameUtils::getLocalizedString("monitor.downtime");
    }
    ui::TipBox::alert(text, shared::bind(&toWelcome), true, 0, false);
}

// Queues the popups of a new level in the order they should appear: the level-up itself, then
// either the gift or the share offer and guide from onGiftMsgEnd. All go through pushMessage,
// which keeps arrival order.
void Monitor::onLevelUp(std::uint16_t level) {
    if (AdSDKInterface* analytics = AdSDKInstance()) {
        if (level % 5 == 0) analytics->gaEventLog(("Level " + std::to_string(level)).c_str(), false);
        if (level == 3 || level == 5) analytics->tapjoyLevelComplete(level);
    }
    adjustTutorialIfForced();
    queue()->pushMessage(ui::upgrade::LevelUpMessage::create(level));
    // At level 15 with levelGift 10 all three tests hold and the gift is queued. At level 16 the
    // first one fails, so the chain goes straight on to onGiftMsgEnd.
    if (level % 5 == 0 && level <= 30 && levelGiftDue(level)) {
        queue()->pushMessage(ui::upgrade::GiftMessage::create(level));
        // The share offer and the guide are not queued on this path, since onGiftMsgEnd is not
        // called here.
        return;
    }
    onGiftMsgEnd(level);
}

void Monitor::onLoginReady() {
    // A login that completes on the map or during asset loading leaves the player in that scene.
    if (SceneMgr::currentScene != SCENE_MAP && SceneMgr::currentScene != SCENE_ASSETS_LOADING) SceneMgr::switchToMain();
    engine::Settings* settings = engine::Settings::getInstance();
    // Read back by getLatestUsername and getLatestSDKType under the same keys; the flush below
    // writes both out at once.
    settings->setString(kUserKey, dal::gCharacter->loginUserName);
    settings->setString(kSdkKey, dal::gCharacter->loginSdkName);
    settings->flush();
    const std::uint16_t level = dal::gCharacter->selfInfo.level;
    // Unlike onLevelUp this asks for no multiple of five: a player at level 17 with levelGift 10
    // gets the gift here. The guide and the sign-in popup are then not queued in this call.
    if (levelGiftDue(level)) {
        adjustTutorialIfForced();
        queue()->pushMessage(ui::upgrade::GiftMessage::create(level));
        return;
    }
    checkWeakNovice(level);
    if (!dal::gSign->signedToday && level >= 20) queue()->addOrderMessage(ui::sign::SignMessage::create());
    // addOrderMessage only appends, so the sort has to follow it. Ordered messages added later
    // stay at the end until the next sort.
    queue()->sortOrderMessages();
    if (AdSDKInterface* analytics = AdSDKInstance()) analytics->appsflyerEvent("login", "");
}

// For a Facebook account at level 15 this offers share 3 and then guide 19; at level 16 neither
// table has an entry and nothing is queued.
void Monitor::onGiftMsgEnd(std::uint16_t level) {
    engine::log("gift chain of level %u ended", static_cast<unsigned>(level));
    if (isFacebookAccount() && level >= 10 && level <= 40) promptShare(shareIdOfLevel(level));
    checkWeakNovice(level);
}

void Monitor::checkWeakNovice(std::uint16_t level) {
    const dal::WeakNoviceType guide = guideOfLevel(level);
    // guideOfLevel matches exact levels, so a guide missed at level 10 is not offered by a check
    // at level 11. One already completed is not shown again.
    if (guide != dal::WEAK_NOVICE_NONE && !dal::gNovice->checkWeakNovice(guide)) onWeakNovice(guide);
    // Level 20 has no guide of its own. The popup goes to the ordered list, which doesn't start a
    // check by itself, so it waits for one that is running or is started later.
    if (level == 20 && !dal::AssetsLoader::getInstance()->isAllAssetsReady())
        queue()->addOrderMessage(ui::updateresource::UpdateResourceMessage::create());
}

void Monitor::onWeakNovice(dal::WeakNoviceType type) {
    queue()->pushMessage(ui::weaknovice::WeakNoviceMessage::create(type));
}

// Holds all the conditions of a share offer, so callers with a fixed id need not test the account.
// An id of 0 or one without a template queues nothing.
void Monitor::promptShare(std::uint32_t shareId) {
    if (shareId == 0 || !isFacebookAccount()) return;
    if (!entities::TemplateLoader::getInstance()->findFbShare(shareId)) return;
    queue()->pushMessage(ui::fb::FbMessage::create(shareId, 1));
}

void Monitor::onMapEnter() { SceneMgr::switchToMap(true, false); }

void Monitor::onNotice(entities::NoticeType type, const std::string& text) {
    // Only these three types are put on screen; any other notice goes to the log alone.
    if (type == 4 || type == 5 || type == 6) {
        ui::TipText::showStandard(text);
        return;
    }
    engine::log("notice: %u, %s", static_cast<unsigned>(type), text.c_str());
}

void Monitor::onGameStart() {
    // A start reported while the game scene is already current must not enter it a second time.
    if (SceneMgr::currentScene == SCENE_GAME) return;
    SceneMgr::enterGame(!dal::gMap->mapInfo, 0);
}

void Monitor::onGameFail(entities::GameType type) {
    queue()->pushMessage(map::GameFailAnalysisMessage::create(type));
}

void Monitor::onQuestDone(std::uint32_t questId) {
    queue()->pushMessage(ui::quest::QuestDoneMessage::create(questId));
}

void Monitor::onGuildJoinResult(std::uint32_t guildId, std::uint8_t result) {
    // The first result after ensureStart only clears the flag, whatever it says. If guild 7 with
    // result 0 arrives twice, the first stays silent and the second shows the alert.
    if (result == 0 && guildId != 0 && !gFirstGuildEvent)
        ui::TipBox::alert(GameUtils::getLocalizedString("guild.create.join"), true, 0, false);
    gFirstGuildEvent = false;
}

void Monitor::onGuildDissolve() {
    // Cleared before the alert opens, so the callback that may open the guild list already works
    // on the state without a guild.
    dal::gGuild->clearLeaveGuild();
    alertLocalized("guild.dissolve", false, false, &openGuildListAfterLeave);
}

void Monitor::onGuildQuit(std::uint8_t result) {
    if (result == 0) {
        dal::gGuild->clearLeaveGuild();
        alertLocalized("guild.quit.success", false, false, &openGuildListAfterLeave);
    } else if (result == 1) {
        ui::TipText::showStandard(GameUtils::getLocalizedString("guild.quit.fail"));
    }
}

void Monitor::onGuildStoryStart() {
    // The question is asked only in the main city, and not while the guild story window is already
    // open.
    if (getWindowByType(ui::WINDOW_GUILD_STORY_RANGE) || SceneMgr::currentScene != SCENE_MAIN) return;
    if (dal::gGuild->m_storyState != 4 || !dal::gGuild->m_isStart) return;
    ui::TipBox::confirm(GameUtils::getLocalizedString("guidd.story.start"),
                        shared::bind_observer(&Monitor::onConfirmClick, this, observer), true, 0, false);
}

void Monitor::onConfirmClick(ui::TipBoxState state) {
    // Tested again because the box can stay open for a while: the story may have left state 4
    // before the player confirms.
    if (state == ui::TIPBOX_STATE_CONFIRM && dal::gGuild->m_storyState == 4 && dal::gGuild->m_isStart)
        SceneMgr::enterGame(true, 11);
}

void Monitor::onGuildExpelled(std::uint32_t value) {
    // Only the value 0 is handled as an expulsion; any other leaves the guild data alone.
    if (value != 0) return;
    dal::gGuild->clearLeaveGuild();
    alertLocalized("guild.apply.exple.txt", false, false, &openGuildListAfterLeave);
}

void Monitor::onStoryChapterReward(std::uint16_t chapter, entities::StoryModeType mode) {
    // Hell mode queues no reward popup, but it can still lead to a share offer below.
    if (mode != entities::STORY_MODE_HELL) queue()->pushMessage(ui::story::ChapterRewardMessage::create());
    // The account is tested before promptShare does it again, because shareIdOfChapter completes
    // its one-time flags merely by being called.
    if (isFacebookAccount()) promptShare(shareIdOfChapter(chapter, mode));
}

void Monitor::onEquipTip() { queue()->pushMessage(ui::bag::MessageTipMessage::create()); }

void Monitor::onSubjectUpdate() {
    if (dal::gCharacter->selfInfo.level >= 20) queue()->addOrderMessage(ui::bulletin::BulletinMessage::create());
}

void Monitor::onGuildStoryGameOver(std::uint16_t value) {
    queue()->addOrderMessage(ui::guild::story::MessageGameOverMessage::create(value));
}

// One offer at a time: every bag update used to queue another.
void Monitor::onVipItemCheck() {
    const std::uint32_t card = ui::vip::MessageVipTipMessage::kCardItem;
    // The offer needs a card in the bag and no active VIP; without both there is nothing to use it
    // for.
    if (dal::gCharacter->selfInfo.vipActive || dal::gBag->getBagItemCountByTplId(card) == 0) return;
    if (queuedOrShowing<ui::vip::MessageVipTipMessage>()) return;
    queue()->pushMessage(ui::vip::MessageVipTipMessage::create());
}

void Monitor::onVipWeeklyUpdate() {
    if (!dal::gCharacter->selfInfo.vipActive) return;
    // weeklyTime is compared with the device clock, so the tip is due only once that clock has
    // passed it.
    if (static_cast<std::int64_t>(std::time(nullptr)) <= dal::gVip->weeklyTime) return;
    if (queuedOrShowing<ui::vip::MessageWeekTipMessage>()) return;
    queue()->addOrderMessage(ui::vip::MessageWeekTipMessage::create());
}

void Monitor::onGuildFirstJoin() { promptShare(8); }

void Monitor::onRivalryShare() { promptShare(18); }

void Monitor::onFristChallenge() { promptShare(17); }

void Monitor::onNoviceLoad() {
    // Reached from ensureStart or through flagsEvent, since step can be judged only after the
    // novice data has loaded.
    if (!isFacebookAccount() || dal::gNovice->step <= kLastForcedStep) return;
    if (FBInterface* facebook = FBInstance()) {
        facebook->getOldPlayerFromFriends();
        facebook->checkInvite();
    }
}

bool Monitor::isBusyWindowOpen(const Monitor& monitor) {
    for (ui::WindowsType kind : kBusyWindows)
        if (monitor.getWindowByType(kind)) return true;
    return false;
}

void Monitor::onCharacterUpdate() {
    // Stands before the window test, so score changes are passed on even while a busy window is
    // open.
    ui::bag::ScoreAlterTip::onScoreUpdate(lastScore, dal::gCharacter->selfInfo.property.score);
    // lastWallet is left as it was, so the first update after the window closes measures against
    // the older amounts.
    if (isBusyWindowOpen(*this)) return;
    recordWalletGains();
}

void Monitor::recordWalletGains() {
    const std::array<std::uint32_t, 5> now = walletOf(dal::gCharacter->wallet);
    // UINT32_MAX in the gold slot marks that no earlier wallet is known. In that case, or at level
    // 0, the call only stores the amounts to compare with next time.
    if (lastWallet[0] != UINT32_MAX && dal::gCharacter->selfInfo.level != 0) {
        // Gold going from 100 to 130 adds {1, 30}; diamonds falling from 50 to 20 add nothing.
        // Testing for a rise first also keeps the unsigned subtraction from wrapping.
        for (unsigned k = 0; k < now.size(); ++k)
            if (now[k] > lastWallet[k]) walletQueue.push_back({k + 1, now[k] - lastWallet[k]});
    }
    // Stored after losses too, so diamonds going 50, 20, 40 report a gain of 20 at the last step.
    lastWallet = now;
}

void Monitor::onBagNewItem(entities::ItemInfo* item) {
    // An item that arrives while a busy window is open is dropped for good, unlike wallet gains,
    // which the next comparison can still find.
    if (item && !isBusyWindowOpen(*this)) itemQueue.push_back(item->tpl);
}

// Kind 6 follows the five wallet kinds. The amount comes with the event, so it needs no comparison
// and is recorded even while a busy window is open.
void Monitor::onGuildDonateRewrad(std::uint32_t amount) { walletQueue.push_back({6, amount}); }

void Monitor::onWindowState(bool opened, ui::WindowsType kind, ui::BaseWindow* window) {
    if (opened) {
        ++windowCount;
        windowRegistry[kind] = window;
        return;
    }
    // A close that was never counted as an open leaves the count at 0.
    windowCount = windowCount > 0 ? windowCount - 1 : 0;
    // The entry stays in the map with a null pointer, so getWindowByType doesn't hand out a window
    // that has closed.
    windowRegistry[kind] = nullptr;
}

ui::BaseWindow* Monitor::getWindowByType(ui::WindowsType kind) const {
    // A lookup with find adds no entry for a kind never opened; such a kind and a closed one both
    // give null.
    auto found = windowRegistry.find(kind);
    return found == windowRegistry.end() ? nullptr : found->second;
}

// Closes the window by pressing its own close button, so whatever that button does on a tap
// happens here too. A window without one stays open.
void Monitor::closeWindowByType(ui::WindowsType kind) {
    ui::BaseWindow* window = getWindowByType(kind);
    if (window && window->getCloseButton()) window->getCloseButton()->activate(nullptr);
}

}  // namespace scene
