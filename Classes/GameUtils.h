#pragma once

#include <map>
#include <string>

#include "engine/Types.h"
#include "entities/Enums.h"
#include "shared/VersionInfo.h"

namespace engine {
class Node;
class Sprite;
class TableView;
class Touch;
}  // namespace engine

// Compile-time hub addresses; GAME_HUB_PRIMARY_ENV / GAME_HUB_BACKUP_ENV name environment
// variables that override them at run time (tests and the demo point them at a local hub).
#ifndef GAME_HUB_PRIMARY
#define GAME_HUB_PRIMARY "http://127.0.0.1:8093"
#endif
#ifndef GAME_HUB_BACKUP
#define GAME_HUB_BACKUP "http://127.0.0.2:8093"
#endif
#define GAME_HUB_PRIMARY_ENV "GAME_HUB_PRIMARY"
#define GAME_HUB_BACKUP_ENV "GAME_HUB_BACKUP"

// Application-wide configuration, localized texts and small screen helpers.
class GameUtils {
public:
    static GameUtils* sharedGameUtils();
    static void purgeGameUtils();
    virtual ~GameUtils() = default;

    bool init();
    bool initConfig();
    bool initLocalizedFolder();
    bool initLocalizedStrings();

    // Primary hub, or the backup one when asked.
    void useBackupHubsite(bool backup);

    const std::string& getHubSite() const { return hubSite; }
    const std::string& getChannelCode() const { return channelCode; }
    const shared::VersionInfo& getVersionInfo() const { return versionInfo; }
    int getSdkCode() const { return sdkCode; }
    const std::string& getLocalizedFolder() const { return localizedFolder; }

    // The stored text, or the key itself when none is stored.
    static const char* getLocalizedString(const char* key);
    // The localized value of key used as a printf format. `kinds` lists the conversions the
    // arguments provide, one letter each ('d' int, 'u' unsigned, 'x' hex unsigned, 'c' char,
    // 's' C string, 'f' double); a value whose conversions differ is not trusted and the key
    // is returned instead.
    static std::string formatLocalized(const char* key, const char* kinds, ...);

    // An integer in [lo, hi), or a when both bounds are equal.
    static int getRandom(int a, int b);
    static engine::Rgb getColorByQuality(entities::ItemQualityType quality);

    static bool containsTouchLocation(engine::Node* node, engine::Touch* touch);
    static bool containsTouchLocation(const engine::Rect& rect, engine::Touch* touch);
    static bool isIntersectant(engine::Node* node, engine::Node* other, bool centre);
    static bool isIntersectant(engine::Node* node, const engine::Rect& rect, bool centre);

    static void scrollPanelReloadDataWithPrePos(engine::TableView* table, bool keepPosition);
    static engine::Sprite* spriteBecomeGray(engine::Sprite* sprite);
    static void scaleToFitScreen(engine::Node* node, const engine::Size& size, float marginX, float marginY);
    static void scaleToFitScreen(engine::Node* node, float marginX, float marginY);

private:
    GameUtils();
    void readChannelCode();
    void addLocalizedLine(const std::string& line);

    static GameUtils* s_sharedGameUtils;

    std::string hubSite;
    std::string channelCode;
    shared::VersionInfo versionInfo;
    int sdkCode = 3;
    std::string localizedFolder;
    std::map<std::string, std::string> localizedStrings;
};
