/*
 * Keeps the logged-in player's own record in step with the server and sends the requests that
 * start a session. Requests go out through the front server, and each reply comes back to a
 * handler bound in init(), which stores what it read and then fires an event, so subscribers find
 * the new values already in place. A full update replaces most of the record at once, while the
 * smaller packets change one part each. VIP time arrives as seconds left and is kept as an
 * absolute end time, with a timer on impl for periods that end soon. The four guild marks are not
 * set here; reportGuildChange() reads them to tell why the guild id changed.
 */
#include "dal/Character.h"

#include <limits>

#include "Device.h"
#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/Bag.h"
#include "dal/CharacterImpl.h"
#include "dal/FrontServer.h"
#include "dal/ServerListLoader.h"
#include "dal/StatisticServer.h"
#include "dal/Vip.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "entities/AreaInfo.h"

namespace dal {

Character* gCharacter = nullptr;

namespace {

// Wire numbers shared with the server: the CS_ values are sent from here, the SC_ values get their
// handlers in init(). Changing one on this side alone breaks that message.
enum Opcode : std::uint16_t {
    CS_LOGIN = 1,
    SC_LOGIN = 2,
    CS_REGISTER = 3,
    SC_REGISTER = 4,
    CS_SET_NICKNAME = 5,
    SC_SET_NICKNAME = 6,
    SC_KICK = 7,
    SC_LOGIN_READY = 12,
    CS_CHECK_NICKNAME = 13,
    SC_CHECK_NICKNAME = 14,
    SC_FULL_UPDATE = 20,
    SC_LEVEL = 21,
    SC_WALLET = 22,
    SC_PROPERTY = 23,
    SC_ENERGY = 24,
    SC_EXPERIENCE = 25,
    SC_RANK_LEVEL = 26,
    SC_RANK_EXPERIENCE = 27,
    SC_VIP_LEVEL = 28,
    SC_VIP_EXPERIENCE = 29,
    SC_STAMP = 2500,
    CS_UPDATE_STAMP = 2501,
};

constexpr std::size_t LoginSizeHint = 30;
constexpr std::size_t RequestSizeHint = 40;
// A VIP period ending within three hours gets a timer; a longer one is checked again by a later update.
constexpr std::int64_t VipTimerMaxSeconds = 10799;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

// Only one character may exist at a time, because the timer callback finds it through gCharacter.
Character::Character() : impl(new CharacterImpl()) {
    ENGINE_ASSERT(gCharacter == nullptr, "character");
    gCharacter = this;
}

// The global is cleared before impl is released, so a tick that still reaches impl finds no
// character and does nothing.
Character::~Character() {
    gCharacter = nullptr;
    impl->release();
}

// Has to run before login() sends anything, or the reply finds no handler. The handlers hold a
// bare this, so they are usable only while the character lives.
bool Character::init() {
    selfInfo.self = true;
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_LOGIN, shared::bind(&Character::handleLogin, this));
    session->registerHandler(SC_REGISTER, shared::bind(&Character::handleRegister, this));
    session->registerHandler(SC_FULL_UPDATE, shared::bind(&Character::handleFullUpdate, this));
    session->registerHandler(SC_LEVEL, shared::bind(&Character::handleLevel, this));
    session->registerHandler(SC_RANK_LEVEL, shared::bind(&Character::handleRankLevel, this));
    session->registerHandler(SC_PROPERTY, shared::bind(&Character::handleProperty, this));
    session->registerHandler(SC_ENERGY, shared::bind(&Character::handleEnergy, this));
    session->registerHandler(SC_RANK_EXPERIENCE, shared::bind(&Character::handleRankExperience, this));
    session->registerHandler(SC_EXPERIENCE, shared::bind(&Character::handleExperience, this));
    session->registerHandler(SC_WALLET, shared::bind(&Character::handleWallet, this));
    session->registerHandler(SC_KICK, shared::bind(&Character::handleKick, this));
    session->registerHandler(SC_SET_NICKNAME, shared::bind(&Character::handleSetNickname, this));
    session->registerHandler(SC_LOGIN_READY, shared::bind(&Character::handleLoginReady, this));
    session->registerHandler(SC_VIP_LEVEL, shared::bind(&Character::handleVipLevel, this));
    session->registerHandler(SC_VIP_EXPERIENCE, shared::bind(&Character::handleVipExperience, this));
    session->registerHandler(SC_STAMP, shared::bind(&Character::handleStamp, this));
    session->registerHandler(SC_CHECK_NICKNAME, shared::bind(&Character::handleCheckNickname, this));
    return true;
}

void Character::login(const std::string& sdkName, const std::string& userName, const std::string& token,
                      std::uint16_t areaId, const shared::function<void(RC_login)>& callback) {
    // The callback is registered before the packet goes out, so the reply cannot arrive ahead of
    // it.
    loginEvent.once(callback);
    // Both names are kept beyond the request: handleLoginReady() passes the user name to the
    // statistics server.
    loginSdkName = sdkName;
    loginUserName = userName;
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(CS_LOGIN, LoginSizeHint, session->getMemoryPool());
    // The server reads these fields by position, so their order and widths are part of the
    // protocol.
    packet.WriteString(sdkName);
    packet.WriteString(userName);
    packet.WriteString(token);
    packet.WriteString(Device::getInstance()->getVersion());
    packet.WriteString(Device::getInstance()->getPackageName());
    packet.Write<std::uint16_t>(areaId);
    session->send(packet);
}

// The callback gets true only for reply byte 0; handleRegister() folds every other code into
// false.
void Character::registerCharacter(entities::ProfessionType profession, entities::GenderType gender,
                                  const std::string& text, const shared::function<void(bool)>& callback) {
    registerEvent.once(callback);
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(CS_REGISTER, RequestSizeHint, session->getMemoryPool());
    packet.Write<std::uint8_t>(static_cast<std::uint8_t>(profession));
    packet.Write<std::uint8_t>(static_cast<std::uint8_t>(gender));
    packet.WriteString(text);
    session->send(packet);
}

// The callback receives the server's raw result byte. The name is only remembered as pending here:
// this class writes selfInfo.nickname in applyFullUpdate() alone. A null nickname is not allowed,
// since it is assigned to a std::string.
void Character::setNickname(const char* nickname, const shared::function<void(unsigned char)>& callback) {
    setNicknameEvent.once(callback);
    pendingNickname = nickname;
    sendNickname(CS_SET_NICKNAME, nickname);
}

// Takes no callback; the answer comes through checkNicknameEvent, so subscribe before calling.
void Character::checkNickname(const char* nickname) { sendNickname(CS_CHECK_NICKNAME, nickname); }

// Both nickname requests have the same body, a single string, and differ only in the opcode.
void Character::sendNickname(std::uint16_t opcode, const char* nickname) {
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(opcode, RequestSizeHint, session->getMemoryPool());
    packet.WriteString(nickname);
    session->send(packet);
}

void Character::sendUpdataStamp(std::uint32_t count) {
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(CS_UPDATE_STAMP, RequestSizeHint, session->getMemoryPool());
    packet.Write<std::uint32_t>(count);
    session->send(packet);
}

// Turns the seconds left into an absolute end time. With the clock at 1000, 3600 gives an end of
// 4600, an active VIP and a timer of 3600 seconds; 0 or less makes VIP inactive at once and starts
// no timer.
void Character::setVipExpireTime(std::int64_t seconds) {
    selfInfo.vipActive = seconds > 0;
    // The count comes from the server and may be extreme, and signed overflow is undefined in C++.
    // The builtin reports it instead, and the end is then held at the limit on the side of the
    // sign.
    if (__builtin_add_overflow(engine::Clock::nowSeconds(), seconds, &selfInfo.vipEndTime)) {
        engine::log("vip: a period of %lld seconds ends past the clock's range, held at its end",
                    static_cast<long long>(seconds));
        using Limits = std::numeric_limits<std::int64_t>;
        selfInfo.vipEndTime = seconds > 0 ? Limits::max() : Limits::min();
    }
    if (seconds >= 1 && seconds <= VipTimerMaxSeconds) {
        // Drops an earlier timer first, so that repeated updates leave one check pending. This
        // happens only in this branch: a later, longer period leaves the old timer running.
        scheduler()->unscheduleAllForTarget(impl);
        scheduler()->schedule(impl, &CharacterImpl::checkVipExpire, static_cast<float>(seconds), 0, 0.f, false);
    }
}

void Character::checkVipExpire() {
    // The timer may belong to a period that has since been extended. If 3600 seconds were set and
    // an update then gave 20000, the old timer still fires after 3600, finds about 16400 left and
    // must not end VIP.
    if (selfInfo.vipEndTime - engine::Clock::nowSeconds() > 0) return;
    scheduler()->unscheduleAllForTarget(impl);
    selfInfo.vipActive = false;
    if (gVip) gVip->vipUpdateEvent.trigger();
}

// Switches the stored login identity to the bound account and writes it to the settings at once,
// without telling the server. The name must not be null.
void Character::onFbAccountBind(const char* userName) {
    loginUserName = userName;
    loginSdkName = "fb";
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setString("character.username", loginUserName);
    settings->setString("character.sdk", loginSdkName);
    settings->flush();
}

void Character::handleLogin(client::PacketIn& packet) { loginEvent.trigger(static_cast<RC_login>(packet.ReadByte())); }

void Character::handleRegister(client::PacketIn& packet) { registerEvent.trigger(packet.ReadByte() == 0); }

void Character::handleSetNickname(client::PacketIn& packet) { setNicknameEvent.trigger(packet.ReadByte()); }

void Character::handleCheckNickname(client::PacketIn& packet) { checkNicknameEvent.trigger(packet.ReadByte()); }

// The byte is passed on unchecked. The enum has a fixed underlying type, so codes without an
// enumerator are valid values, and subscribers must expect them.
void Character::handleKick(client::PacketIn& packet) { kickEvent.trigger(static_cast<RC_kick>(packet.ReadByte())); }

void Character::handleLoginReady(client::PacketIn&) {
    loginReadyEvent.trigger();
    const entities::AreaInfo* area = ServerListLoader::getInstance()->getSelectedAreaInfo();
    // Area 0 is reported when no area is selected.
    StatisticServer::getInstance()->syncRegister(loginUserName.c_str(), area ? area->id : 0);
}

void Character::handleFullUpdate(client::PacketIn& packet) {
    const FullUpdate update = readFullUpdate(packet);
    // Must be read before applyFullUpdate() overwrites it, as the guild comparison below needs
    // both ids.
    const std::uint32_t oldGuildId = selfInfo.guildId;
    applyFullUpdate(update);
    engine::log("user login success, uid=%u, nickname=%s", selfInfo.uid, selfInfo.nickname.c_str());
    infoUpdateEvent.trigger();
    guildIdEvent.trigger(selfInfo.guildId);
    guildIdLateEvent.trigger(selfInfo.guildId);
    // Comes last, so that join, leave and dismiss subscribers run after the general update events
    // and see the complete new record.
    reportGuildChange(oldGuildId, selfInfo.guildId);
}

// The order of the reads is the packet's layout. Nothing but the local struct is written, so a
// read that throws midway leaves the character as it was.
Character::FullUpdate Character::readFullUpdate(client::PacketIn& packet) {
    FullUpdate update;
    update.uid = packet.ReadUInt();
    update.profession = packet.ReadByte();
    update.gender = packet.ReadByte();
    update.nickname = packet.ReadString();
    update.level = packet.ReadUShort();
    update.experience = packet.ReadUInt();
    update.vipLevel = packet.ReadUShort();
    update.vipExperience = packet.ReadUInt();
    update.vipSecondsLeft = packet.Read<std::int64_t>();
    update.rankLevel = packet.ReadUShort();
    update.rankExperience = packet.ReadUInt();
    update.guildId = packet.ReadUInt();
    update.guildName = packet.ReadString();
    update.energy = packet.ReadUShort();
    update.stampLevel = packet.ReadUShort();
    update.stampExperience = packet.ReadUInt();
    update.wallet.readFromPacket(packet);
    return update;
}

void Character::applyFullUpdate(const FullUpdate& update) {
    selfInfo.uid = update.uid;
    selfInfo.profession = update.profession;
    selfInfo.gender = update.gender;
    selfInfo.nickname = update.nickname;
    selfInfo.level = update.level;
    selfInfo.experience = update.experience;
    selfInfo.vipLevel = update.vipLevel;
    selfInfo.vipExperience = update.vipExperience;
    // Goes through the setter because the end time, the active flag and the timer have to change
    // together.
    setVipExpireTime(update.vipSecondsLeft);
    selfInfo.rankLevel = update.rankLevel;
    selfInfo.rankExperience = update.rankExperience;
    selfInfo.guildId = update.guildId;
    selfInfo.guildName = update.guildName;
    energy = update.energy;
    selfInfo.stampLevel = update.stampLevel;
    selfInfo.stampExperience = update.stampExperience;
    wallet = update.wallet;
}

// Derives the guild event from the old and new id. From 0 to 7 is a join, from 7 to 0 a quit, a
// dismissal or a removal depending on the marks, and from 7 to 9 reports nothing. The quit mark is
// tested before the dismiss mark.
void Character::reportGuildChange(std::uint32_t oldGuildId, std::uint32_t newGuildId) {
    if (oldGuildId == 0 && newGuildId != 0) {
        // The mark stands for a guild the player created: it is used up here and the join event is
        // withheld.
        if (guildCreatedMark) {
            guildCreatedMark = false;
        } else {
            guildJoinEvent.trigger(newGuildId, 0);
        }
    } else if (oldGuildId != 0 && newGuildId == 0) {
        if (guildQuitMark) {
            guildQuitMark = false;
            if (gBag) gBag->clearStoreHouseGrids();
        } else if (guildDismissMark) {
            guildDismissEvent.trigger();
            guildDismissMark = false;
        } else {
            // The expelled mark is cleared only after the trigger, so it can still be read while
            // the event runs.
            guildLeaveEvent.trigger(0);
            guildExpelledMark = false;
            if (gBag) gBag->clearStoreHouseGrids();
        }
    } else if (oldGuildId == 0 && guildDismissMark) {
        // Reached only when both ids are 0, as a new id was handled above. A dismissal marked
        // while the record already showed no guild is still announced, once.
        guildDismissEvent.trigger();
        guildDismissMark = false;
    }
}

void Character::handleLevel(client::PacketIn& packet) {
    selfInfo.level = packet.ReadUShort();
    // Fires for each level packet without comparing with the old level, so subscribers cannot take
    // it as proof of a rise.
    levelUpEvent.trigger(selfInfo.level);
    infoUpdateEvent.trigger();
}

void Character::handleWallet(client::PacketIn& packet) {
    // Read into a local first, so that the wallet is replaced whole or not at all.
    entities::PlayerPrivateInfo::Wallet read;
    read.readFromPacket(packet);
    wallet = read;
    infoUpdateEvent.trigger();
}

void Character::handleProperty(client::PacketIn& packet) {
    entities::PlayerPublicInfo::Property read;
    read.readFromPacket(packet);
    selfInfo.property = read;
    infoUpdateEvent.trigger();
}

void Character::handleEnergy(client::PacketIn& packet) {
    energy = packet.ReadUShort();
    energyEvent.trigger(energy);
}

void Character::handleExperience(client::PacketIn& packet) {
    selfInfo.experience = packet.ReadUInt();
    infoUpdateEvent.trigger();
}

void Character::handleRankLevel(client::PacketIn& packet) {
    selfInfo.rankLevel = packet.ReadUShort();
    rankLevelUpEvent.trigger(selfInfo.rankLevel);
    infoUpdateEvent.trigger();
}

void Character::handleRankExperience(client::PacketIn& packet) {
    selfInfo.rankExperience = packet.ReadUInt();
    // Unlike the rank level, this does not fire infoUpdateEvent; a view showing the value has to
    // listen to fameEvent. The VIP and energy handlers likewise fire only their own event.
    fameEvent.trigger(selfInfo.rankExperience);
}

void Character::handleVipLevel(client::PacketIn& packet) {
    selfInfo.vipLevel = packet.ReadUShort();
    vipLevelUpEvent.trigger(selfInfo.vipLevel);
}

void Character::handleVipExperience(client::PacketIn& packet) {
    selfInfo.vipExperience = packet.ReadUInt();
    vipExpEvent.trigger(selfInfo.vipExperience);
}

void Character::handleStamp(client::PacketIn& packet) {
    // The level waits in a local until the experience is read too, so the pair changes together.
    const std::uint16_t level = packet.ReadUShort();
    selfInfo.stampExperience = packet.ReadUInt();
    selfInfo.stampLevel = level;
    stampEvent.trigger();
}

}  // namespace dal
