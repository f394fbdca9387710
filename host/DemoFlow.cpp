/*
 * Chains the walks into one session: each callback logs the outcome of the walk that ended and
 * starts the next, whatever that outcome was, so one failed walk does not stop the others. A
 * SceneWalk leads through the scenes and calls back at three places: the main city, the tutorial
 * area and the guide area, each with its own chain. A chain ends with leaveCity, which lets the
 * SceneWalk go on. The walks are held in members while they run, and pictures taken on the way are
 * listed in an index when the flow is destroyed.
 */
#include "DemoFlow.h"

#include <algorithm>

#include "ArenaWalk.h"
#include "BagWalk.h"
#include "BattleWalk.h"
#include "CampaignWalk.h"
#include "CaptureWalk.h"
#include "EventsWalk.h"
#include "FriendsWalk.h"
#include "GuideTourWalk.h"
#include "GuildWalk.h"
#include "LoginPopupsWalk.h"
#include "MailWalk.h"
#include "MazeWalk.h"
#include "NoviceWalk.h"
#include "QuestWalk.h"
#include "StarsWalk.h"
#include "StoryMapWalk.h"
#include "WorkshopWalk.h"
#include "dal/Bag.h"
#include "dal/Buff.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "engine/Log.h"
#include "shared/function.h"

// The recorder is unset first because SceneWalk holds a pointer to pictures_, which dies with this
// object. Without a folder nothing was recorded and no index is written.
DemoFlow::~DemoFlow() {
    SceneWalk::recordInto(nullptr);
    if (screenshots_.empty()) return;
    if (pictures_.write(screenshots_))
        engine::log("demo: %zu pictures listed in %s/%s", pictures_.size(), screenshots_.c_str(), PictureIndex::kFileName);
    else
        engine::log("demo: the picture index could not be written to %s", screenshots_.c_str());
}

// The order counts: recording, folder and callbacks are all in place before walk->start at the
// end, so no early event is missed.
void DemoFlow::start(const std::string& screenshots) {
    if (!screenshots.empty()) SceneWalk::recordInto(&pictures_);
    SceneWalk* walk = SceneWalk::create();
    walk->setScreenshotFolder(screenshots);
    screenshots_ = screenshots;
    // Held for the whole flow, since finished and leaveCity need it long after start returns.
    walk_ = shared::Retainer(walk);
    walk->thenArea(kTutorialArea, shared::bind_observer(&DemoFlow::onTutorialEntered, this, observer_));
    walk->thenArea(kGuideArea, shared::bind_observer(&DemoFlow::onGuideAreaEntered, this, observer_));
    // the session's services exist from the login result on, before any push is handled
    dal::AccountInstance::getInstance()->loginResultEvent.once(
        shared::bind_observer(&DemoFlow::onLoginResult, this, observer_));
    walk->start(shared::bind_observer(&DemoFlow::onMainCity, this, observer_));
}

// The cast is unchecked because start stores a SceneWalk in walk_; start must have run before this
// is asked.
bool DemoFlow::finished() const { return static_cast<SceneWalk*>(walk_.get())->finished(); }

// An account that still has to register counts as logged in here, since its session also receives
// pushes. Other results leave the watch off.
void DemoFlow::onLoginResult(dal::AccountInstance::RC_Login result) {
    if (result == dal::AccountInstance::RC_LOGIN_SUCCESS || result == dal::AccountInstance::RC_LOGIN_NEED_REGISTER)
        sessionPushes_.watch();
}

// The start state is logged before the pushes are drained, so the counts show what has arrived by
// then. The walks begin only after the drain.
void DemoFlow::onMainCity() {
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    engine::log("demo: logged in as \"%s\" (uid %u, level %u)", self.nickname.c_str(), self.uid,
                static_cast<unsigned>(self.level));
    logStartState();
    // the pushes after the login-ready notice may still be coming: the walk stays until they are in
    sessionPushes_.whenDrained(shared::bind_observer(&DemoFlow::walkCity, this, observer_));
}

void DemoFlow::walkCity() {
    LoginPopupsWalk* walk = LoginPopupsWalk::create();
    // Kept in a member before start, so the walk lives until it reports back.
    loginPopupsWalk_ = shared::Retainer(walk);
    walk->start(screenshots_, shared::bind_observer(&DemoFlow::onLoginPopups, this, observer_));
}

void DemoFlow::onLoginPopups(const char* outcome) {
    engine::log("demo: %s", outcome);
    // Needs no member: the walk adds itself to the running scene, which holds it until it is over.
    CityWalk::create()->start(screenshots_, shared::bind_observer(&DemoFlow::onCityWalked, this, observer_));
}

void DemoFlow::onCityWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    // This walk is a member itself, so there is nothing to create or retain.
    windowWalk_.start(screenshots_, shared::bind_observer(&DemoFlow::onWindowsWalked, this, observer_));
}

void DemoFlow::onWindowsWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    BagWalk* walk = BagWalk::create();
    bagWalk_ = shared::Retainer(walk);
    walk->start(screenshots_, shared::bind_observer(&DemoFlow::onBagWalked, this, observer_));
}

void DemoFlow::onBagWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    // The list holds functions that create the walks, not the walks themselves. Each lambda names
    // StepWalk* as its return type so that different classes fit in one list. One callback serves
    // the whole group.
    moreWalks_.start({[]() -> StepWalk* { return FriendsWalk::create(); }, []() -> StepWalk* { return MailWalk::create(); },
                      []() -> StepWalk* { return QuestWalk::create(); }},
                     screenshots_, shared::bind_observer(&DemoFlow::onMoreWalked, this, observer_));
}

void DemoFlow::onMoreWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    EventsWalk* walk = EventsWalk::create();
    eventsWalk_ = shared::Retainer(walk);
    walk->start(screenshots_, shared::bind_observer(&DemoFlow::onEventsWalked, this, observer_));
}

void DemoFlow::onEventsWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    CampaignWalk* walk = CampaignWalk::create();
    // create returns an autoreleased object, and the walk leaves the scene before it reports; this
    // member keeps it alive through both.
    campaignWalk_ = shared::Retainer(walk);
    walk->start(screenshots_, shared::bind_observer(&DemoFlow::onCampaignsWalked, this, observer_));
}

void DemoFlow::onCampaignsWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    GuildWalk* walk = GuildWalk::create();
    guildWalk_ = shared::Retainer(walk);
    walk->start(screenshots_, shared::bind_observer(&DemoFlow::onGuildWalked, this, observer_));
}

// The shops go last: the lottery's window leaves the scene without its close.
void DemoFlow::onGuildWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    ShopWalk* walk = ShopWalk::create();
    shopWalk_ = shared::Retainer(walk);
    walk->start(screenshots_, shared::bind_observer(&DemoFlow::onShopsWalked, this, observer_));
}

void DemoFlow::onShopsWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    BattleWalk* walk = BattleWalk::create();
    battleWalk_ = shared::Retainer(walk);
    walk->start(screenshots_, shared::bind_observer(&DemoFlow::onBattleWalked, this, observer_));
}

// The battle goes after the walks that stay in the city: it replaces the city's scene.
void DemoFlow::onBattleWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    // Four modes that lead into fights run as one group, and onModesWalked is called after the
    // group, not after each mode.
    modeWalks_.start({[]() -> StepWalk* { return StoryMapWalk::create(); }, []() -> StepWalk* { return ArenaWalk::create(); },
                      []() -> StepWalk* { return MazeWalk::create(); }, []() -> StepWalk* { return CaptureWalk::create(); }},
                     screenshots_, shared::bind_observer(&DemoFlow::onModesWalked, this, observer_));
}

// End of the main city's chain. Leaving any earlier would take the city away from walks still to
// come.
void DemoFlow::onModesWalked(const char* outcome) {
    engine::log("demo: %s", outcome);
    static_cast<SceneWalk*>(walk_.get())->leaveCity();
}

// Starts the tutorial area's chain, which is a single walk and then onRoundWalked.
void DemoFlow::onTutorialEntered() {
    NoviceWalk* walk = NoviceWalk::create();
    noviceWalk_ = shared::Retainer(walk);
    walk->start(screenshots_, shared::bind_observer(&DemoFlow::onRoundWalked, this, observer_));
}

// A later round is over: the walk may leave the city for the welcome scene.
void DemoFlow::onRoundWalked(const char* outcome) {
    // Shared end of the tutorial and guide chains; the outcome tells them apart in the log.
    engine::log("demo: %s", outcome);
    static_cast<SceneWalk*>(walk_.get())->leaveCity();
}

// Starts the guide area's chain: the tour first, then the workshop and stars walks as a group.
void DemoFlow::onGuideAreaEntered() {
    GuideTourWalk* walk = GuideTourWalk::create();
    guideTourWalk_ = shared::Retainer(walk);
    walk->start(screenshots_, shared::bind_observer(&DemoFlow::onGuideToured, this, observer_));
}

// The guide area's account has every workshop tab open, and its server divines.
void DemoFlow::onGuideToured(const char* outcome) {
    engine::log("demo: %s", outcome);
    // A runner of its own, apart from moreWalks_ and modeWalks_, so the groups of different rounds
    // share no state.
    guideAreaWalks_.start({[]() -> StepWalk* { return WorkshopWalk::create(); }, []() -> StepWalk* { return StarsWalk::create(); }},
                          screenshots_, shared::bind_observer(&DemoFlow::onRoundWalked, this, observer_));
}

void DemoFlow::logStartState() {
    const dal::Bag* bag = dal::gBag;
    // Empty grids hold null, so counting non-null entries gives the items: grids of item, null,
    // item count as 2. The lambda's pointer converts to the truth value that count_if wants.
    const auto held = std::count_if(bag->grids.begin(), bag->grids.end(), [](auto* item) { return item; });
    // The casts fit the arguments to the format: count_if returns a signed type whose width varies
    // by platform, while %d expects an int.
    engine::log("demo: start state: bag of %u open grids holding %d items, %zu worn",
                static_cast<unsigned>(bag->openCount), static_cast<int>(held), bag->getEquipList().size());
    engine::log("demo: start state: tutorial step %u with %zu guides done, %zu buildings, %zu technologies",
                static_cast<unsigned>(dal::gNovice->step), dal::gNovice->flags.count(), dal::gBuilding->buildings.size(),
                dal::gBuilding->technologies.size());
    engine::log("demo: start state: %zu cooldowns, %zu buffs, %zu quests, %zu bounties", dal::gCDList->cdLists.size(),
                dal::gBuff->buffs.size(), dal::gQuest->quests.size(), dal::gQuest->rewardQuests.size());
}
