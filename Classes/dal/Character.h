#pragma once

#include <cstdint>
#include <string>

#include "dal/ComponentBase.h"
#include "entities/Enums.h"
#include "entities/PlayerPrivateInfo.h"
#include "entities/PlayerPublicInfo.h"
#include "shared/Event.h"
#include "shared/function.h"

namespace client {
class PacketIn;
}

namespace dal {

class CharacterImpl;

// The logged-in player: login, registration and nickname requests, the own record, energy and
// wallet kept up to date from the server, and the end of the VIP period.
class Character : public ComponentBase {
public:
    // Reply 2: 0 logged in, 1 no character yet, any other value refused.
    enum RC_login : std::uint8_t { RC_LOGIN_OK = 0, RC_LOGIN_NO_CHARACTER = 1 };
    // Reply 7: why the server ends the session; other values carry no text.
    enum RC_kick : std::uint8_t { RC_KICK_KICKED = 1, RC_KICK_DOWNTIME = 2, RC_KICK_MAINTENANCE = 3 };

    Character();
    ~Character() override;
    bool init() override;

    void login(const std::string& sdkName, const std::string& userName, const std::string& token,
               std::uint16_t areaId, const shared::function<void(RC_login)>& callback);
    // The text is the channel code; the nickname is chosen later.
    void registerCharacter(entities::ProfessionType profession, entities::GenderType gender,
                           const std::string& text, const shared::function<void(bool)>& callback);
    void setNickname(const char* nickname, const shared::function<void(unsigned char)>& callback);
    void checkNickname(const char* nickname);
    void sendUpdataStamp(std::uint32_t count);

    // Seconds of VIP left, relative to now.
    void setVipExpireTime(std::int64_t seconds);
    void onFbAccountBind(const char* userName);
    // The timer's check: ends the VIP period once its end has passed.
    void checkVipExpire();

    shared::Event<void()> infoUpdateEvent;
    shared::Event<void(std::uint32_t)> guildIdEvent;
    shared::Event<void(std::uint32_t)> guildIdLateEvent;
    shared::Event<void(std::uint32_t)> guildLeaveEvent;
    shared::Event<void(std::uint32_t, std::uint8_t)> guildJoinEvent;
    shared::Event<void()> guildDismissEvent;
    shared::Event<void(std::uint16_t)> levelUpEvent;
    shared::Event<void(std::uint16_t)> vipLevelUpEvent;
    shared::Event<void(std::uint32_t)> vipExpEvent;
    shared::Event<void(std::uint16_t)> rankLevelUpEvent;
    shared::Event<void(std::uint32_t)> fameEvent;
    shared::Event<void(std::uint16_t)> energyEvent;
    shared::Event<void()> stampEvent;
    shared::Event<void()> loginReadyEvent;
    shared::Event<void(std::uint8_t)> checkNicknameEvent;
    shared::Event<void(RC_kick)> kickEvent;
    shared::Event<void(RC_login)> loginEvent;
    shared::Event<void(bool)> registerEvent;
    shared::Event<void(std::uint8_t)> setNicknameEvent;

    entities::PlayerPublicInfo selfInfo;
    std::uint16_t energy = 0;
    entities::PlayerPrivateInfo::Wallet wallet;
    bool guildExpelledMark = false;
    bool guildCreatedMark = false;
    bool guildQuitMark = false;
    bool guildDismissMark = false;
    std::string loginSdkName;
    std::string loginUserName;
    std::string pendingNickname;

private:
    void handleLogin(client::PacketIn& packet);
    void handleRegister(client::PacketIn& packet);
    void handleFullUpdate(client::PacketIn& packet);
    void handleLevel(client::PacketIn& packet);
    void handleRankLevel(client::PacketIn& packet);
    void handleProperty(client::PacketIn& packet);
    void handleEnergy(client::PacketIn& packet);
    void handleRankExperience(client::PacketIn& packet);
    void handleExperience(client::PacketIn& packet);
    void handleWallet(client::PacketIn& packet);
    void handleKick(client::PacketIn& packet);
    void handleSetNickname(client::PacketIn& packet);
    void handleLoginReady(client::PacketIn& packet);
    void handleVipLevel(client::PacketIn& packet);
    void handleVipExperience(client::PacketIn& packet);
    void handleStamp(client::PacketIn& packet);
    void handleCheckNickname(client::PacketIn& packet);

    // The own record as the full update carries it, read whole before any of it is kept.
    struct FullUpdate {
        std::uint32_t uid = 0;
        std::int32_t profession = 0;
        std::int32_t gender = 0;
        std::string nickname;
        std::uint16_t level = 0;
        std::uint32_t experience = 0;
        std::uint16_t vipLevel = 0;
        std::uint32_t vipExperience = 0;
        std::int64_t vipSecondsLeft = 0;
        std::uint16_t rankLevel = 0;
        std::uint32_t rankExperience = 0;
        std::uint32_t guildId = 0;
        std::string guildName;
        std::uint16_t energy = 0;
        std::uint16_t stampLevel = 0;
        std::uint32_t stampExperience = 0;
        entities::PlayerPrivateInfo::Wallet wallet;
    };
    static FullUpdate readFullUpdate(client::PacketIn& packet);
    void applyFullUpdate(const FullUpdate& update);
    void reportGuildChange(std::uint32_t oldGuildId, std::uint32_t newGuildId);
    void sendNickname(std::uint16_t opcode, const char* nickname);

    CharacterImpl* impl;
};

extern Character* gCharacter;

}  // namespace dal
