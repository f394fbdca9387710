#pragma once

#include <string>
#include <vector>

class SpriteFrameMgrImpl;

// The UI module whose sprite sheets a window or scene needs; each value selects its sheet files.
enum UI_MODULE : int {
    UI_MODULE_REGISTER_CHARACTER = 0,
    UI_MODULE_COMMON = 1,
    UI_MODULE_ARENA = 2,
    UI_MODULE_ARMY = 3,
    UI_MODULE_BAG = 4,
    UI_MODULE_BULLETIN = 5,
    UI_MODULE_MARKET = 6,
    UI_MODULE_CDLIST = 7,
    UI_MODULE_CHARGE = 8,
    UI_MODULE_MAIN = 9,
    UI_MODULE_GUILD = 10,
    UI_MODULE_UPDATERESOURCE = 11,
    UI_MODULE_STAMP = 12,
    UI_MODULE_FRIEND = 13,
    UI_MODULE_WEAKNOVICE = 14,
    UI_MODULE_HELP = 15,
    UI_MODULE_MAP = 16,
    UI_MODULE_GAME = 17,
    UI_MODULE_UPGRADE = 18,
    UI_MODULE_ENERGY = 19,
    UI_MODULE_RANGE = 20,
    UI_MODULE_SPELL = 21,
    UI_MODULE_WELCOME = 22,
    UI_MODULE_LOADING = 23,
    UI_MODULE_IMPOSE = 24,
    UI_MODULE_STORY = 25,
    UI_MODULE_TECH = 26,
    UI_MODULE_QUEST = 27,
    UI_MODULE_LOGIN = 28,
    UI_MODULE_WORKSHOP = 29,
    UI_MODULE_MAIL = 30,
    UI_MODULE_HOROSCOPE = 31,
    UI_MODULE_MAZE = 32,
    UI_MODULE_NOVICE = 33,
    UI_MODULE_REWARDQUEST = 34,
    UI_MODULE_SIGN = 35,
    UI_MODULE_SUBJECT = 36,
    UI_MODULE_SLAVE = 37,
    UI_MODULE_VIP = 38,
    UI_MODULE_FACEBOOK = 39,
    UI_MODULE_UPDATERESOURCE_DOWNLOAD = 40,
    UI_MODULE_DROPLIST = 41,
    UI_MODULE_MAGICALEGG = 42,
    UI_MODULE_MYSTERYSHOP = 43,
    UI_MODULE_SCOREADVANCE = 44,
    UI_MODULE_GUILDGAME = 45,
};

// Loads the sprite sheets of UI modules on demand, empties the caches on scene switches and drops
// the animations the battle scene queued.
class SpriteFrameMgr {
public:
    static SpriteFrameMgr* getInstance();
    static void destroyInstance();

    // The sheet files of a module, in loading order; none for an unknown module.
    static std::vector<std::string> sheetsOf(UI_MODULE module);

    void addSpriteFrameFile(UI_MODULE module);
    // Purges the frame and animation caches and drops unused textures now and three more times.
    void cleanupResource();
    void appendAnimationToBeCleanup(const char* plist);
    void cleanupAnimationInPendingList();

    const std::vector<std::string>& getPendingAnimations() const { return pendingAnimations; }

private:
    SpriteFrameMgr();
    ~SpriteFrameMgr();
    static void dropAnimationFile(const std::string& plist);

    SpriteFrameMgrImpl* impl;
    std::vector<std::string> pendingAnimations;
};
