/*
 * Runs one feature guide as an entry of the message queue. On execution it publishes its type in
 * dal::gNovice, triggers the show event and looks the type up in two tables, one for cards and one
 * for guides. The card or guide it starts reports back through events bound to finish, which
 * clears the published type and ends the entry. Paths that start nothing call finish themselves,
 * so that the entry does not stay current with nothing on the screen.
 */
#include "ui/weaknovice/WeakNoviceMessage.h"

#include "dal/Novice.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "scene/main/MainCityLayer.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "ui/weaknovice/BuildingOpenArena.h"
#include "ui/weaknovice/BuildingOpenMaze.h"
#include "ui/weaknovice/BuildingOpenRewardHall.h"
#include "ui/weaknovice/BuildingOpenSlave.h"
#include "ui/weaknovice/BuildingOpenTech.h"
#include "ui/weaknovice/BuildingOpenWarehouse.h"
#include "ui/weaknovice/FunctionOpen.h"
#include "ui/weaknovice/NoviceActiveStory.h"
#include "ui/weaknovice/NoviceFriend.h"
#include "ui/weaknovice/NoviceInlay.h"
#include "ui/weaknovice/NoviceMakeEquip.h"
#include "ui/weaknovice/NoviceMakeStone.h"
#include "ui/weaknovice/NoviceMercenary.h"
#include "ui/weaknovice/NoviceStorySweep.h"
#include "ui/weaknovice/NoviceSwordsman.h"
#include "ui/weaknovice/NoviceWash.h"
#include "ui/weaknovice/QuestIcon.h"
#include "ui/weaknovice/StrengthWeapon.h"
#include "ui/weaknovice/UpgradeArmy.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui::weaknovice {

namespace {

// Pairs a guide type with the FunctionOpen card that presents it; such types need no guide class
// of their own.
struct CardEntry {
    dal::WeakNoviceType type;
    FunctionOpenType card;
};

// startCard is asked before startGuide, so a type listed in both tables would get its card.
constexpr CardEntry kCards[] = {
    {dal::WEAK_NOVICE_WORKSHOP_OPEN, FUNCTION_OPEN_WORKSHOP},
    {dal::WEAK_NOVICE_GUILD_OPEN, FUNCTION_OPEN_GUILD},
    {dal::WEAK_NOVICE_GOLD_MARKET_OPEN, FUNCTION_OPEN_GOLD},
    {dal::WEAK_NOVICE_SOUL_MARKET_OPEN, FUNCTION_OPEN_SOUL},
    {dal::WEAK_NOVICE_HOROSCOPE_OPEN, FUNCTION_OPEN_HOROSCOPE},
    {dal::WEAK_NOVICE_FRIENDS_OPEN, FUNCTION_OPEN_FRIEND},
    {dal::WEAK_NOVICE_STAMP_OPEN, FUNCTION_OPEN_STAMP},
    {dal::WEAK_NOVICE_TUTORIAL_WINDOW_OPEN, FUNCTION_OPEN_TUTORIAL},
};

// Shown by their own windows or by the battle tutorial, not by the queue.
constexpr dal::WeakNoviceType kShownElsewhere[] = {
    dal::WEAK_NOVICE_TECHNOLOGY_UPGRADE,
    dal::WEAK_NOVICE_ARMY_CHANGE,
    dal::WEAK_NOVICE_GUILD_DONATE,
    dal::WEAK_NOVICE_STORY_OPEN,
};

// Holds a function instead of a guide, so a guide is created only for the entry that matches.
// onCityLayer chooses the parent: the city layer when true, the menu layer when false.
struct GuideEntry {
    dal::WeakNoviceType type;
    WeakNoviceBase* (*create)();
    bool onCityLayer;
};

// Function pointers do not convert along with their return types, so a create that returns its own
// class could not be stored in GuideEntry directly; this wrapper does the pointer conversion.
template <class Guide>
WeakNoviceBase* make() {
    return Guide::create();
}

constexpr GuideEntry kGuides[] = {
    {dal::WEAK_NOVICE_ARMY_UPGRADE, &make<UpgradeArmy>, false},
    {dal::WEAK_NOVICE_MERCENARY, &make<NoviceMercenary>, false},
    {dal::WEAK_NOVICE_SWORDSMAN, &make<NoviceSwordsman>, false},
    {dal::WEAK_NOVICE_QUEST_ICON, &make<QuestIcon>, false},
    {dal::WEAK_NOVICE_STORY_SWEEP, &make<NoviceStorySweep>, false},
    {dal::WEAK_NOVICE_FRIENDS, &make<NoviceFriend>, false},
    {dal::WEAK_NOVICE_EVENT_STORY, &make<NoviceActiveStory>, false},
    {dal::WEAK_NOVICE_STRENGTH_WEAPON, &make<StrengthWeapon>, false},
    {dal::WEAK_NOVICE_INLAY, &make<NoviceInlay>, false},
    {dal::WEAK_NOVICE_WASH, &make<NoviceWash>, false},
    {dal::WEAK_NOVICE_EQUIP_MAKE, &make<NoviceMakeEquip>, false},
    {dal::WEAK_NOVICE_STONE_MAKE, &make<NoviceMakeStone>, false},
    {dal::WEAK_NOVICE_ARENA_OPEN, &make<BuildingOpenArena>, true},
    {dal::WEAK_NOVICE_WAREHOUSE_OPEN, &make<BuildingOpenWarehouse>, true},
    {dal::WEAK_NOVICE_TECHNOLOGY_OPEN, &make<BuildingOpenTech>, true},
    {dal::WEAK_NOVICE_MAZE_OPEN, &make<BuildingOpenMaze>, true},
    {dal::WEAK_NOVICE_REWARD_HALL_OPEN, &make<BuildingOpenRewardHall>, false},
    {dal::WEAK_NOVICE_SLAVE_OPEN, &make<BuildingOpenSlave>, false},
};

// These types still have their show event triggered by onExecute; only the lookup in the tables is
// skipped.
bool shownElsewhere(dal::WeakNoviceType type) {
    for (dal::WeakNoviceType other : kShownElsewhere)
        if (other == type) return true;
    return false;
}

// Returns the scene only when both of its layers exist, so startCard and startGuide can use either
// without a check. Null covers a different running scene as well as an incomplete city.
scene::MainScene* runningCity() {
    scene::MainScene* city = WeakNoviceBase::runningMainScene();
    return city && city->getCityLayer() && city->getMenuLayer() ? city : nullptr;
}

}  // namespace

WeakNoviceMessage* WeakNoviceMessage::create(dal::WeakNoviceType type) {
    return engine::createAutoreleased<WeakNoviceMessage>(type);
}

// Nothing is shown here; the type is only kept for onExecute, which looks for the city at the
// moment the entry runs.
bool WeakNoviceMessage::init(dal::WeakNoviceType newType) {
    contextMask = 1;
    type = newType;
    return true;
}

void WeakNoviceMessage::onExecute() {
    scene::MainScene* city = runningCity();
    if (!city || !dal::gNovice) {
        engine::log("feature guide %u: no main city to show in", static_cast<unsigned>(type));
        finish();
        return;
    }
    // The type is stored before the event is triggered, so that listeners reading
    // runningWeakNovice see this guide. The finish calls below set it back to none.
    dal::gNovice->runningWeakNovice = type;
    dal::gNovice->weakNoviceShowEvent.trigger();
    // A type numbered above LastType ends here even if a table lists it, so adding a later type
    // means raising LastType too.
    if (type > LastType || shownElsewhere(type)) {
        finish();
        return;
    }
    // Both calls return false for an unlisted type and for a failed creation alike. A card that
    // could not be made therefore falls through to startGuide, and then to the finish below.
    if (startCard(city) || startGuide(city)) return;
    engine::log("feature guide %u: its guide could not be made, finished", static_cast<unsigned>(type));
    finish();
}

bool WeakNoviceMessage::startCard(scene::MainScene* city) {
    for (const CardEntry& entry : kCards) {
        if (entry.type != type) continue;
        FunctionOpen* card = FunctionOpen::create(entry.card);
        if (!card) return false;
        // Attached before show, so that an end reported while the card is still being shown
        // reaches this entry.
        card->finishEvent.attach(shared::bind_observer(&WeakNoviceMessage::finish, this, observer));
        card->show(city->getMenuLayer());
        return true;
    }
    return false;
}

bool WeakNoviceMessage::startGuide(scene::MainScene* city) {
    for (const GuideEntry& entry : kGuides) {
        if (entry.type != type) continue;
        WeakNoviceBase* guide = entry.create();
        if (!guide) return false;
        // The two layers are different classes, and the conditional operator needs one common
        // type, hence the casts to Node.
        follow(guide, entry.onCityLayer ? static_cast<engine::Node*>(city->getCityLayer())
                                        : static_cast<engine::Node*>(city->getMenuLayer()));
        return true;
    }
    return false;
}

// Both events are attached before show because a guide can finish inside it, as the workshop
// guides do when their quest is already done. Attached afterwards, the end would be missed and the
// entry would stay current.
void WeakNoviceMessage::follow(WeakNoviceBase* guide, engine::Node* node) {
    guide->finishEvent.attach(shared::bind_observer(&WeakNoviceMessage::finish, this, observer));
    // A guide dropped with its scene never finishes; the queue must not wait for it.
    guide->leftEvent.attach(shared::bind_observer(&WeakNoviceMessage::finish, this, observer));
    guide->show(node);
}

void WeakNoviceMessage::finish() {
    // The null check matters because onExecute also comes here when dal::gNovice is missing. The
    // reset precedes the base call: if that call were to start another entry at once, a later
    // reset would wipe the new entry's type.
    if (dal::gNovice) dal::gNovice->runningWeakNovice = dal::WEAK_NOVICE_NONE;
    scene::MessageInterface::finish();
}

}  // namespace ui::weaknovice
