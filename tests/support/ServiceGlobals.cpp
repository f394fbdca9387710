/*
 * Collects the services' global pointers in one list, so that a test can check the whole group at
 * once. The service headers are needed in full, because converting to the common base takes
 * complete types.
 */
#include "support/ServiceGlobals.h"

#include <algorithm>

#include "dal/Arena.h"
#include "dal/Army.h"
#include "dal/Bag.h"
#include "dal/Buff.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/CombatReport.h"
#include "dal/Daily.h"
#include "dal/Facebook.h"
#include "dal/Friends.h"
#include "dal/Game.h"
#include "dal/Guild.h"
#include "dal/Horoscope.h"
#include "dal/MagicalEgg.h"
#include "dal/Mail.h"
#include "dal/Map.h"
#include "dal/Market.h"
#include "dal/Maze.h"
#include "dal/Misc.h"
#include "dal/MysteryShop.h"
#include "dal/Nature.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "dal/Range.h"
#include "dal/Rivalry.h"
#include "dal/ScoreAdvance.h"
#include "dal/Sign.h"
#include "dal/Slave.h"
#include "dal/Spell.h"
#include "dal/Story.h"
#include "dal/Subject.h"
#include "dal/UpdateResource.h"
#include "dal/Vip.h"
#include "dal/Workshop.h"
#include "dal/World.h"

namespace support {

// The list holds the pointers' values at the time of the call and owns nothing. Call it again
// after a session is built or destroyed, since an older list does not follow the change. Entries
// may be null.
std::vector<const dal::ComponentBase*> serviceGlobals() {
    return {dal::gCharacter, dal::gVip, dal::gNovice, dal::gMisc, dal::gWorld, dal::gBuilding,
            dal::gBuff, dal::gBag, dal::gCDList, dal::gMarket, dal::gStory, dal::gQuest,
            dal::gMap, dal::gGame, dal::gArmy, dal::gSpell, dal::gMail, dal::gWorkshop,
            dal::gFriends, dal::gArena, dal::gMaze, dal::gHoroscope, dal::gSign, dal::gGuild, dal::gSubject,
            dal::gRange, dal::gSlave, dal::gDaily, dal::gNature, dal::gRivalry, dal::gCombatReport, dal::gScoreAdvance,
            dal::gUpdateResource, dal::gMagicalEgg, dal::gMysteryShop, dal::gFacebook};
}

// One service left alive makes this false. A service missing from the list above goes unnoticed,
// so a new one has to be added there.
bool allServiceGlobalsNull() {
    const std::vector<const dal::ComponentBase*> globals = serviceGlobals();
    return std::all_of(globals.begin(), globals.end(), [](const dal::ComponentBase* g) { return g == nullptr; });
}

}  // namespace support
