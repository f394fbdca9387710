/*
 * Keeps a set of service names whose start state has not come yet. Each watched event is
 * subscribed to for one firing, which takes its name out of the set; when the set is empty and a
 * callback is held, the callback runs. The callback may be given before or after the last push,
 * but watch() must come first: with nothing waiting yet, whenDrained() would call back at once.
 */
#include "SessionPushes.h"

#include "dal/Bag.h"
#include "dal/Buff.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Daily.h"
#include "dal/Friends.h"
#include "dal/Mail.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "dal/Sign.h"
#include "dal/Subject.h"
#include "dal/UpdateResource.h"
#include "dal/Vip.h"
#include "engine/Log.h"

void SessionPushes::watch() {
    await(dal::gCharacter->infoUpdateEvent, "character");
    await(dal::gVip->vipUpdateEvent, "vip");
    await(dal::gNovice->flagsEvent, "tutorial");
    await(dal::gBuilding->buildingUpdateEvent, "buildings");
    await(dal::gBuff->buffUpdateEvent, "buffs");
    await(dal::gBag->bagUpdateEvent, "bag");
    await(dal::gCDList->cdUpdateEvent, "cooldowns");
    await(dal::gQuest->questUpdateEvent, "quests");
    await(dal::gMail->mailListEvent, "mail");
    await(dal::gFriends->friendsUpdateEvent, "friends");
    await(dal::gSign->signUpdateEvent, "sign-in");
    await(dal::gSubject->levelGiftEvent, "server events");
    await(dal::gDaily->activeUpdateEvent, "daily activity");
    await(dal::gUpdateResource->rewardUpdateEvent, "download rewards");
}

void SessionPushes::whenDrained(const Drained& drained) {
    drained_ = drained;
    callIfDrained();
}

void SessionPushes::await(shared::Event<void()>& event, const char* service) {
    waiting_.insert(service);
    event.once(shared::bind_observer(&SessionPushes::received, this, observer_.observer(), service));
}

void SessionPushes::received(const char* service) {
    // Only a name still waiting counts: one already taken out is neither logged again nor able to
    // set off the drained check.
    if (waiting_.erase(service) == 0) return;
    engine::log("demo: %s received its start state", service);
    callIfDrained();
}

void SessionPushes::callIfDrained() {
    if (!waiting_.empty() || !drained_) return;
    engine::log("demo: every service received its start state");
    Drained call = std::move(drained_);  // called once
    call();
}
