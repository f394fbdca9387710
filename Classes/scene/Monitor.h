#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "dal/Character.h"
#include "dal/WeakNoviceType.h"
#include "entities/GameEnums.h"
#include "entities/NoticeType.h"
#include "entities/Enums.h"
#include "scene/AppEventType.h"
#include "scene/WalletItem.h"
#include "shared/Event.h"
#include "ui/TipBoxState.h"
#include "ui/WindowsType.h"

namespace shared {
class Observer;
}

namespace entities {
class ItemInfo;
class ItemTpl;
}  // namespace entities

namespace ui {
class BaseWindow;
}

namespace scene {

class KeypadListener;

// The process-wide hub between the game services and the screens: after a login it turns service
// events into scene switches and deferred popups, and it knows which windows are open.
class Monitor {
public:
    // The share prompt of that template, for Facebook accounts whose tables hold it.
    static void promptShare(std::uint32_t shareId);
    static Monitor* getInstance();
    // The monitor or null; never creates one (windows dying at teardown ask this).
    static Monitor* instanceIfExists();
    // Unregisters the keypad listener and forgets the registry and the queues.
    static void destroyInstance();

    shared::Event<void(AppEventType)> appEvent;
    // Every window: (true, kind, window) when it opens, (false, kind, null) when it dies.
    shared::Event<void(bool, ui::WindowsType, ui::BaseWindow*)> windowEvent;

    // Attaches to the services of the session once, after the login succeeded. Every handler is
    // bound to the monitor's liveness, so a destroyed monitor reacts to nothing.
    void ensureStart();
    bool isStarted() const { return started; }

    void onWindowState(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    int getWindowCount() const { return windowCount; }
    // Null when none of that kind is registered or it was closed.
    ui::BaseWindow* getWindowByType(ui::WindowsType kind) const;
    // Presses the close button of the registered window of that kind, if it has one.
    void closeWindowByType(ui::WindowsType kind);
    KeypadListener* getKeypadListener() const { return keypadListener; }

    std::deque<WalletItem>& walletGains() { return walletQueue; }
    std::deque<const entities::ItemTpl*>& newItems() { return itemQueue; }

    static std::string getLatestSDKType();
    static std::string getLatestUsername();

    // The level gift window has closed (or no gift was due): share prompt and guides of the level.
    void onGiftMsgEnd(std::uint16_t level);
    void onWeakNovice(dal::WeakNoviceType type);
    void onCharacterUpdate();
    void onBagNewItem(entities::ItemInfo* item);
    void onGuildDonateRewrad(std::uint32_t amount);
    void onGuildStoryStart();
    void onConfirmClick(ui::TipBoxState state);
    void onGuildFirstJoin();
    void onRivalryShare();
    void onFristChallenge();
    void onNoviceLoad();
    void onLevelUp(std::uint16_t level);
    void onLoginReady();
    void onStoryChapterReward(std::uint16_t chapter, entities::StoryModeType mode);

    void onDisconnect();
    void onKick(dal::Character::RC_kick reason);
    void onMapEnter();
    void onNotice(entities::NoticeType type, const std::string& text);
    void onGameStart();
    void onGameFail(entities::GameType type);
    void onQuestDone(std::uint32_t questId);
    void onGuildJoinResult(std::uint32_t guildId, std::uint8_t result);
    void onGuildDissolve();
    void onGuildQuit(std::uint8_t result);
    void onGuildExpelled(std::uint32_t value);
    void onEquipTip();
    void onSubjectUpdate();
    void onGuildStoryGameOver(std::uint16_t value);
    void onVipItemCheck();
    void onVipWeeklyUpdate();

private:
    Monitor();
    ~Monitor();

    void attachSessionHandlers();
    void attachGuildHandlers();
    void attachGainHandlers();
    void checkWeakNovice(std::uint16_t level);
    static bool isBusyWindowOpen(const Monitor& monitor);
    void recordWalletGains();

    bool started = false;
    int windowCount = 0;
    std::map<ui::WindowsType, ui::BaseWindow*> windowRegistry;
    std::uint32_t lastScore = 0;
    std::array<std::uint32_t, 5> lastWallet{UINT32_MAX, 0, 0, 0, 0};
    std::deque<WalletItem> walletQueue;
    std::deque<const entities::ItemTpl*> itemQueue;
    KeypadListener* keypadListener = nullptr;
    shared::Observer* observer = nullptr;
};

}  // namespace scene
