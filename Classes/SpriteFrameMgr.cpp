/*
 * Loads sprite sheets by module number and frees graphics in two ways. cleanupResource empties the
 * frame and animation caches outright and repeats the texture sweep a few times through impl. The
 * pending list instead names single animation files, which cleanupAnimationInPendingList takes
 * apart one by one. In both, textures are swept after the cache entries are removed, so that those
 * used only by these entries can go too.
 */
#include "SpriteFrameMgr.h"

#include <algorithm>
#include <array>

#include "SpriteFrameMgrImpl.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/FrameCache.h"
#include "engine/PlistValue.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"

namespace {

SpriteFrameMgr* gSpriteFrameMgr = nullptr;

// With two repeats after the first run, the sweeps come about 0.8, 1.6 and 2.4 seconds after
// cleanupResource.
constexpr float kCleanupInterval = 0.8f;
constexpr unsigned kCleanupRepeats = 2;

// The first sheet of every module, by module number; modules 1 and 10 have a second one.
constexpr std::array<const char*, 46> kModuleSheets = {
    "scene/registerCharacter.1.plist", "ui/common.1.plist",         "ui/arena.1.plist",
    "ui/army.1.plist",                 "ui/bag.1.plist",            "ui/bulletin.1.plist",
    "ui/market.1.plist",               "ui/cdlist.1.plist",         "ui/charge.1.plist",
    "scene/main.1.plist",              "ui/guild.1.plist",          "ui/updateresource.1.plist",
    "ui/stamp.1.plist",                "ui/friend.1.plist",         "ui/weaknovice.1.plist",
    "ui/help.1.plist",                 "scene/map.1.plist",         "scene/game.1.plist",
    "ui/upgrade.1.plist",              "ui/energy.1.plist",         "ui/range.1.plist",
    "ui/spell.1.plist",                "scene/welcome.1.plist",     "scene/loading.1.plist",
    "ui/impose.1.plist",               "ui/story.1.plist",          "ui/tech.1.plist",
    "ui/quest.1.plist",                "scene/login.1.plist",       "ui/workshop.1.plist",
    "ui/mail.1.plist",                 "ui/horoscope.1.plist",      "ui/maze.1.plist",
    "ui/novice.1.plist",               "ui/rewardquest.1.plist",    "ui/sign.1.plist",
    "ui/subject.1.plist",              "ui/slave.1.plist",          "ui/vip.1.plist",
    "ui/facebook.1.plist",             "ui/updateresource.1.plist", "ui/droplist.1.plist",
    "ui/magicalegg.1.plist",           "ui/mysteryShop.1.plist",    "ui/scoreAdvance.1.plist",
    "ui/guildgame.1.plist",
};

}  // namespace

SpriteFrameMgr* SpriteFrameMgr::getInstance() {
    // Made on first use without a lock, so it must be reached from one thread only.
    if (!gSpriteFrameMgr) gSpriteFrameMgr = new SpriteFrameMgr();
    return gSpriteFrameMgr;
}

void SpriteFrameMgr::destroyInstance() {
    delete gSpriteFrameMgr;
    gSpriteFrameMgr = nullptr;
}

SpriteFrameMgr::SpriteFrameMgr() : impl(new SpriteFrameMgrImpl()) {}

SpriteFrameMgr::~SpriteFrameMgr() { impl->release(); }

std::vector<std::string> SpriteFrameMgr::sheetsOf(UI_MODULE module) {
    // A cast can put any number into the enum; one outside the table gives an empty list, and
    // addSpriteFrameFile then loads nothing.
    if (module < 0 || module >= static_cast<int>(kModuleSheets.size())) return {};
    // The enum value is the index, so a new module needs its sheet at the same position in the
    // table. A slot left empty would be a null pointer, from which no std::string can be built.
    std::vector<std::string> sheets{kModuleSheets[module]};
    if (module == UI_MODULE_COMMON) sheets.emplace_back("ui/common.2.plist");
    // Module 10 thus gives ui/guild.1.plist and then ui/guild.2.plist.
    if (module == UI_MODULE_GUILD) sheets.emplace_back("ui/guild.2.plist");
    return sheets;
}

void SpriteFrameMgr::addSpriteFrameFile(UI_MODULE module) {
    for (const std::string& sheet : sheetsOf(module)) engine::FrameCache::getInstance()->addSheet(sheet);
}

void SpriteFrameMgr::cleanupResource() {
    engine::FrameCache::getInstance()->removeFrames();
    engine::AnimationCache::getInstance()->removeAll();
    SpriteFrameMgrImpl::removeUnusedTextures();
    // The callbacks are bound to impl, so it has to outlive this call; the manager keeps its
    // reference until its own destructor.
    engine::Director::getInstance()->getScheduler()->schedule(impl, &SpriteFrameMgrImpl::scheduleRemoveUnusedTextures,
                                                              kCleanupInterval, kCleanupRepeats, 0.0f, false);
}

void SpriteFrameMgr::appendAnimationToBeCleanup(const char* plist) {
    // Checked first because the search below compares against a std::string, which must not be
    // given a null pointer.
    if (!plist) return;
    // The comparison is by content, so a path queued twice is read and dropped only once.
    if (std::find(pendingAnimations.begin(), pendingAnimations.end(), plist) != pendingAnimations.end()) return;
    pendingAnimations.emplace_back(plist);
}

// Reads the plist again to learn what belongs to it: the keys under "animations" are the names to
// remove, and the strings under "spritesheets" in "properties" are the sheets whose frames go.
void SpriteFrameMgr::dropAnimationFile(const std::string& plist) {
    engine::Files* files = engine::Files::getInstance();
    auto root = files->readPlist(files->fullPath(plist));
    // Without a dictionary nothing is removed, and the caller goes on with the next file.
    if (!root || !root->isDictionary()) return;
    // A file without animations still has its sheets handled below.
    if (const engine::PlistValue* animations = root->get("animations")) {
        for (const auto& entry : animations->entries())
            engine::AnimationCache::getInstance()->removeAnimationByName(entry.first);
    }
    const engine::PlistValue* properties = root->get("properties");
    const engine::PlistValue* sheets = properties ? properties->get("spritesheets") : nullptr;
    if (!sheets) return;
    for (const engine::PlistValue& sheet : sheets->items())
        engine::FrameCache::getInstance()->removeFramesFromSheet(sheet.asString());
}

void SpriteFrameMgr::cleanupAnimationInPendingList() {
    for (const std::string& plist : pendingAnimations) dropAnimationFile(plist);
    // One sweep serves the whole list, once the frames of every listed file have been dealt with.
    engine::TextureCache::getInstance()->removeUnusedTextures();
    // Emptied last because the loop reads from it; the same path can be queued again afterwards.
    pendingAnimations.clear();
}
