/*
 * Keeps the client's picture of the player's guild between server messages. The public request
 * methods go out to the server, the private handlers take the packets that come back, the data
 * lands in public fields, and the events tell listeners to read those fields again. The members
 * vector owns the member records, while the sorted views only point at them. Ranking lists of the
 * guild battle are cached together with a stamp, so rows and stamp have to change together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/Enums.h"
#include "entities/GuildInfo.h"
#include "entities/GuildItem.h"
#include "entities/GuildItemInfo.h"
#include "entities/GuildMember.h"
#include "entities/GuildSpellTpl.h"
#include "entities/GuildStory.h"
#include "entities/GuildStoryAllRankItem.h"
#include "entities/GuildStoryGuildRankItem.h"
#include "entities/GuildStoryPersonalHistoryItem.h"
#include "entities/GuildStoryPersonalRankItem.h"
#include "entities/GuildVerifyItem.h"
#include "entities/HoroscopeTpl.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"

namespace client {
// A declaration is enough here because the handlers take the packet by reference; the same goes
// for ItemTpl, which is held by pointer.
class PacketIn;
}

namespace entities {
class ItemTpl;
}

namespace dal {

// The player's guild: its record, members, applications, event log, shop, spells and altar, the
// player's own guild state, and the guild battle with its four ranking lists.
class Guild : public ComponentBase {
public:
    Guild();
    ~Guild() override;
    bool init() override;

    void guildApply(std::uint32_t guildId);
    void guildCreate(const std::string& name);
    // A number kept in a string picks this text overload. Pass a std::uint32_t to look a guild up
    // by its id.
    void guildSearch(const std::string& text);
    void guildSearch(std::uint32_t guildId);
    void guildInvite(std::uint32_t guildId, std::uint8_t answer);
    void guildCancelApply(std::uint32_t guildId);
    void guildPlacardChange(const std::string& notice);
    void guildQuit(std::uint8_t option);
    void guildDonate(entities::CurrencyType currency, std::uint32_t amount);
    // Takes the same enum as guildLearnSpell, so the compiler cannot catch a spell kind passed
    // here by mistake.
    void guildUpgradeBuilding(entities::GuildUpgrade kind);
    void guildBuy(std::uint32_t goodsId, std::uint32_t count);
    // The spell kinds run from 6 to 11; subtract 6 to find the entry in spellLevels, so kind 8 is
    // index 2.
    void guildLearnSpell(entities::GuildUpgrade kind);
    void guildVerify(std::uint32_t uid, std::uint8_t answer);
    // Names the target by nickname, while guildFire and guildDutyChange take a uid.
    void guildTransfer(const std::string& nickname);
    void guildRename(const std::string& name);
    void guildMail(const std::string& title, const std::string& text);
    // Takes a direction instead of the wanted duty, so the outcome depends on the duty the member
    // holds at that time.
    void guildDutyChange(std::uint32_t uid, std::uint8_t direction);
    void guildFire(std::uint32_t uid);
    void guildBagTidy();
    void guildBlessing();
    void guildGainBlessingReward();
    void guildOneKeyBlessing();

    void guildStorySignup();
    void guildStoryInspire();
    // Sends the cached stamp of lists 1 to 3 (0 otherwise) and shows the cached list at once.
    void guildStoryRankFetch(entities::GuildStoryRankType type);
    void guildStoryEnter();
    void guildStoryExit();

    // The record stays owned by members, so the caller must not delete it or keep the pointer past
    // a removal. The method is const, yet the record it hands out can be changed.
    entities::GuildMember* getGuildMember(std::uint32_t uid) const;
    // Hands out a reference, not a copy: later changes to the list show through it and can
    // invalidate iterators the caller still holds.
    const std::vector<std::unique_ptr<entities::GuildSpellTpl>>& getGuildSpells();
    void guildSpellLearns();
    const std::vector<entities::GuildMarketTpl>& getGuildMarkets();
    // Completes the first-join marker once the player is in a guild, and says so.
    void checkIsFirstJoinGuild();
    bool isInvited(std::uint32_t guildId) const;
    void clearLeaveGuild();
    void clearBlessing();

    // One return type covers lists whose rows are of different classes, so the caller sees just
    // what GuildStoryRankInfo offers. Do not keep the pointer once that list is refilled or
    // cleaned.
    const entities::GuildStoryRankInfo* getRankItem(entities::GuildStoryRankType type, std::uint16_t index) const;
    // 1-based place of the own guild (list 1) or the player (lists 2 and 3); 0 when absent.
    std::uint16_t getStoryGuildIdx(entities::GuildStoryRankType type) const;
    void cleanStoryItems(entities::GuildStoryRankType type, bool clean);

    shared::Event<void(std::uint8_t)> guildApplyEvent;
    shared::Event<void(std::uint8_t)> guildCreateEvent;
    // An event without arguments carries no data. Its listeners have to read the fields below, so
    // those must be filled before it is raised.
    shared::Event<void()> guildSearchEvent;
    shared::Event<void()> guildInviteListEvent;
    shared::Event<void(std::uint32_t, std::uint8_t)> guildInviteEvent;
    shared::Event<void()> guildDissolveEvent;
    shared::Event<void(std::uint32_t, std::uint8_t)> guildCancelApplyEvent;
    shared::Event<void()> guildInfoEvent;
    shared::Event<void()> guildMemberListEvent;
    shared::Event<void()> guildBuildingEvent;
    shared::Event<void()> guildUpgradeEvent;
    shared::Event<void()> guildSpellEvent;
    shared::Event<void()> guildMemberStateEvent;
    shared::Event<void(std::uint8_t)> guildPlacardEvent;
    shared::Event<void(std::uint8_t)> guildQuitEvent;
    shared::Event<void(std::uint8_t)> guildFireEvent;
    shared::Event<void()> guildDonateHistoryEvent;
    shared::Event<void()> guildDonateTodayEvent;
    shared::Event<void(std::uint8_t)> guildDonateEvent;
    shared::Event<void(std::uint8_t)> guildBuyEvent;
    shared::Event<void()> guildVerifyListEvent;
    shared::Event<void(std::uint8_t)> guildVerifyOperateEvent;
    shared::Event<void()> guildStoryEvent;
    shared::Event<void(std::uint8_t)> guildTransferEvent;
    shared::Event<void(std::uint8_t)> guildRenameEvent;
    shared::Event<void(std::uint8_t)> guildMailEvent;
    shared::Event<void(std::uint8_t)> guildDutyChangeEvent;
    shared::Event<void()> guildSelfInfoEvent;
    shared::Event<void(std::uint8_t)> guildBlessingEvent;
    shared::Event<void(std::uint32_t)> guildContributionEvent;
    shared::Event<void(std::uint32_t)> guildBlessingRewardEvent;
    shared::Event<void()> guildVerifyCountEvent;
    shared::Event<void()> guildVerifyBadgeEvent;
    shared::Event<void(std::uint32_t)> guildGainDonateEvent;
    // The pointer does not keep the item alive; a listener that needs the guild later has to copy
    // what it wants.
    shared::Event<void(const entities::GuildItem*)> guildSearchByIdEvent;
    shared::Event<void()> guildStoryStateEvent;
    shared::Event<void(std::uint8_t)> guildStorySignupEvent;
    shared::Event<void()> guildStoryInspireEvent;
    shared::Event<void(std::uint8_t)> guildStoryEnterEvent;
    // The argument tells listeners which ranking list changed, so a view showing another list can
    // ignore the call.
    shared::Event<void(entities::GuildStoryRankType)> guildStoryRankEvent;
    shared::Event<void()> guildStoryHistoryEvent;
    shared::Event<void(std::uint16_t)> guildStoryGameOverEvent;
    shared::Event<void()> guildFirstJoinEvent;

    std::vector<std::unique_ptr<entities::GuildItem>> searchResults;
    std::vector<std::unique_ptr<entities::GuildItem>> invitations;
    // The own record first once the first member list arrived.
    std::vector<std::unique_ptr<entities::GuildMember>> members;
    // Plain pointers to records owned by members, in a different order. They survive a reordering
    // of members, because the records themselves do not move, but not the destruction of a record.
    std::vector<entities::GuildMember*> membersByToday;
    std::vector<entities::GuildMember*> membersByTotal;
    std::vector<std::unique_ptr<entities::GuildSpellTpl>> spellsOnOffer;
    std::vector<std::unique_ptr<entities::GuildSpellTpl>> spellsLearned;
    std::vector<std::unique_ptr<entities::GuildVerifyItem>> verifyItems;
    std::vector<std::unique_ptr<entities::GuildStory>> guildStories;
    // Own copies of the goods rows, each with its available flag.
    std::vector<entities::GuildMarketTpl> markets;
    std::vector<std::unique_ptr<entities::GuildItemInfo>> blessingRewards;
    // Held by value, so it exists even while the player has no guild; its presence says nothing
    // about membership.
    entities::GuildInfo guildInfo;
    std::uint8_t blessingsLeft = 0;
    // Guild spell kinds 6 to 11, in that order.
    std::array<std::uint8_t, 6> spellLevels{};
    // The item id and the count below describe one reward, so set and reset them as a pair.
    std::uint32_t pendingRewardTplid = 0;
    std::uint32_t pendingRewardCount = 0;
    std::int64_t rejoinTime = 0;
    // Not owned, and null until it is set, so test it before use.
    const entities::ItemTpl* blessingTpl = nullptr;
    std::uint32_t blessingCount = 0;
    std::uint32_t blessingResult = 0;
    // From guildQuit until the guild id leaves the guild quit, or the quit is refused.
    bool quitting = false;
    bool reopenList = false;
    // Holds a single guild apart from searchResults, so a lookup by id need not disturb the list
    // of a text search.
    std::unique_ptr<entities::GuildItem> searchedGuild;

    // Each ranking list has its own row class and its own vector, so code that chooses by
    // GuildStoryRankType needs a separate branch for each list.
    std::vector<std::unique_ptr<entities::GuildStoryAllRankItem>> allRanks;
    std::vector<std::unique_ptr<entities::GuildStoryPersonalRankItem>> playerRanks;
    std::vector<std::unique_ptr<entities::GuildStoryGuildRankItem>> guildRanks;
    std::vector<std::unique_ptr<entities::GuildStoryPersonalHistoryItem>> historyItems;
    std::uint16_t inspireCount = 0;
    bool signedUp = false;
    bool m_isStart = false;
    std::int32_t m_storyState = 0;
    // A stamp describes the rows held in its list, and 0 stands for nothing cached. Dropping the
    // rows but keeping the stamp would claim a cached list that is no longer there.
    std::uint32_t allRankStamp = 0;
    std::uint32_t playerRankStamp = 0;
    std::uint32_t guildRankStamp = 0;
    std::uint32_t historyStamp = 0;

private:
    // Reading a packet moves it forward, so each handler has to take the fields in the order they
    // were sent, including those it has no use for.
    void handleGuildApply(client::PacketIn& packet);
    void handleGuildCreate(client::PacketIn& packet);
    void handleGuildSearch(client::PacketIn& packet);
    void handleGuildSearchById(client::PacketIn& packet);
    void handleGuildInviteAddApply(client::PacketIn& packet);
    void handleGuildInvite(client::PacketIn& packet);
    void handleGuildCancelApply(client::PacketIn& packet);
    void handleGuildInfo(client::PacketIn& packet);
    void handleGuildMembers(client::PacketIn& packet);
    void handleGuildPlacardChange(client::PacketIn& packet);
    void handleGuildQuit(client::PacketIn& packet);
    void handleGuildFire(client::PacketIn& packet);
    void handleGuildDonate(client::PacketIn& packet);
    void handleGuildBuy(client::PacketIn& packet);
    void handleGuildSelfInfo(client::PacketIn& packet);
    void handleGuildRename(client::PacketIn& packet);
    void handleGuildStory(client::PacketIn& packet);
    void handleGuildVerifyOperate(client::PacketIn& packet);
    void handleGuildVerify(client::PacketIn& packet);
    void handleGuildTransfer(client::PacketIn& packet);
    void handleGuildMail(client::PacketIn& packet);
    void handleGuildDutyChange(client::PacketIn& packet);
    void handleGuildBlessing(client::PacketIn& packet);
    void handleGuildOneKeyBlessing(client::PacketIn& packet);
    void handleGuildDismiss(client::PacketIn& packet);
    // Takes an id instead of a packet, as it follows the player's guild id and not a guild
    // message. After a request to quit guild 12, quitting ends once the id is no longer 12, or
    // earlier if the quit is refused.
    void onGuildIdChange(std::uint32_t guildId);
    void handleGuildMemberState(client::PacketIn& packet);
    void handleGuildResetTodayDonate(client::PacketIn& packet);
    void handleGuildGainDonate(client::PacketIn& packet);
    void handleGuildStoryState(client::PacketIn& packet);
    void handleGuildStorySignup(client::PacketIn& packet);
    void handleGuildStoryRankFetch(client::PacketIn& packet);
    void handleGuildStoryInspire(client::PacketIn& packet);
    void handleGuildStoryGameOver(client::PacketIn& packet);
    void handleGuildStoryEnter(client::PacketIn& packet);

    // Static, so it can decode the entries without touching the stored members; storing them is
    // left to storeMember, one entry at a time.
    static std::vector<entities::GuildMember> readMemberEntries(client::PacketIn& packet);
    // Updates or adds the member; a new own record goes to newSelf, which the caller puts first.
    void storeMember(const entities::GuildMember& entry, std::unique_ptr<entities::GuildMember>& newSelf);
    // The sorted views must let go of the record as well, since a pointer left there would outlive
    // it.
    void removeMember(std::uint32_t uid);
    void sortMembers();
    // Moving a unique_ptr inside members changes the order but not the record's address, so the
    // sorted views remain valid.
    void ownRecordFirst();
    // The rows come as one text document, not as packet fields; type decides which list they
    // belong to.
    void readRankRows(entities::GuildStoryRankType type, const std::string& document);
    void raiseRankEvent(entities::GuildStoryRankType type);
    // Gives the address of the stamp and not its value, so the same lookup serves both reading and
    // updating it.
    std::uint32_t* stampOf(entities::GuildStoryRankType type);

    // The player's guild when he asked to quit.
    std::uint32_t quitFromGuildId = 0;
    // Declared last and therefore destroyed first, while the records and events above still exist.
    shared::AutoObserver observer;
};

// A plain pointer that does not keep the component alive.
extern Guild* gGuild;

}  // namespace dal
