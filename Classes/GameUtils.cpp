/*
 * Keeps the game's configuration and localized texts in one singleton and offers static helpers
 * for touches, overlaps, tables, grey sprites and scaling. The first sharedGameUtils call builds
 * the object and runs init, which sets the hub address, version and channel code and then fills
 * the text table. Text lookups go through that table. Absent data has fallbacks: a default channel
 * code when its file is missing, and the key itself when a text is.
 */
#include "GameUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "Device.h"
#include "GreyTextureCache.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/Texture.h"
#include "engine/Touch.h"
#include "shared/StringUtils.h"

GameUtils* GameUtils::s_sharedGameUtils = nullptr;

namespace {

const char* kLocalizedFile = "localized.txt";
const char* kChannelFile = "packetId_android";
const char* kDefaultChannelCode = "10000";

// An environment variable that is set but empty counts as not set.
std::string hubAddress(const char* envName, const char* buildDefault) {
    const char* overridden = std::getenv(envName);
    return overridden && *overridden ? overridden : buildDefault;
}

// The whole file found by the engine's lookup, or nothing when it is missing.
bool readWholeFile(const char* name, std::string& text) {
    size_t size = 0;
    std::unique_ptr<unsigned char[]> bytes(engine::Files::getInstance()->readAll(name, "rb", &size));
    if (!bytes) return false;
    text.assign(reinterpret_cast<const char*>(bytes.get()), size);
    return true;
}

// For a string made only of quotes the search gives npos, and erase then empties it.
void trimQuotesFront(std::string& s) {
    s.erase(0, s.find_first_not_of('"'));
}

void trimTrailing(std::string& s, char c) {
    while (!s.empty() && s.back() == c) s.pop_back();
}

void replaceEscapedNewlines(std::string& s) {
    // Each backslash and n, two characters, become one newline; the search resumes just after it.
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
}

// The conversion kinds of a printf format, one letter each as formatLocalized documents;
// false for anything the callers cannot have meant (positional or '*' arguments, length
// modifiers, %n, unknown conversions).
bool formatKinds(const char* format, std::string& kinds) {
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        p += std::strspn(p, "-+ #0");
        p += std::strspn(p, "0123456789");
        if (*p == '.') {
            ++p;
            p += std::strspn(p, "0123456789");
        }
        switch (*p) {
        case 'd': case 'i': kinds += 'd'; break;
        case 'u': kinds += 'u'; break;
        case 'x': case 'X': kinds += 'x'; break;
        case 'c': kinds += 'c'; break;
        case 's': kinds += 's'; break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': kinds += 'f'; break;
        // A format ending in a lone % also lands here, on the terminator, before the loop could
        // step past it.
        default: return false;
        }
    }
    return true;
}

engine::Rect worldRect(engine::Node* node) {
    return engine::Rect(node->convertToWorldSpace(engine::Point(0, 0)), node->getContentSize());
}

}  // namespace

GameUtils::GameUtils() { srand48(static_cast<long>(std::time(nullptr))); }

GameUtils* GameUtils::sharedGameUtils() {
    if (!s_sharedGameUtils) {
        s_sharedGameUtils = new GameUtils();
        s_sharedGameUtils->init();
    }
    return s_sharedGameUtils;
}

void GameUtils::purgeGameUtils() {
    delete s_sharedGameUtils;
    s_sharedGameUtils = nullptr;
}

// The steps stop at the first failure, so an empty hub address leaves the texts unloaded.
bool GameUtils::init() { return initConfig() && initLocalizedFolder() && initLocalizedStrings(); }

bool GameUtils::initConfig() {
    useBackupHubsite(false);
    versionInfo.readFromString(Device::getInstance()->getVersion());
    sdkCode = 3;
    readChannelCode();
    return !hubSite.empty();
}

// Takes the text between the first and second '=' and keeps only its visible characters:
// "id=10023" followed by a line break gives "10023".
void GameUtils::readChannelCode() {
    std::string text;
    if (!readWholeFile(kChannelFile, text)) {
        channelCode = kDefaultChannelCode;
        return;
    }
    std::vector<std::string> pieces = shared::stringSplit(text, '=');
    if (pieces.size() < 2) {
        engine::log("packetId: no code in %s, using %s", kChannelFile, kDefaultChannelCode);
        channelCode = kDefaultChannelCode;
        return;
    }
    channelCode.clear();
    // The unsigned type matters, as isgraph is undefined for negative char values.
    for (unsigned char c : pieces[1])
        if (std::isgraph(c)) channelCode += static_cast<char>(c);
    engine::log("packetId: (%s)", channelCode.c_str());
}

bool GameUtils::initLocalizedFolder() {
    localizedFolder = "language/zh/";
    return true;
}

bool GameUtils::initLocalizedStrings() {
    if (!localizedStrings.empty()) return true;
    std::string text;
    // A missing or empty file still counts as success; lookups then return their keys.
    if (!readWholeFile(kLocalizedFile, text) || text.empty()) return true;
    text.pop_back();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline ends at the end of the text, and the next start then lies
        // beyond it and ends the loop.
        if (end == std::string::npos) end = text.size();
        addLocalizedLine(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

// Reads one line of the form "ok" = "Yes"; into the key ok and the value Yes. Lines without '='
// are ignored.
void GameUtils::addLocalizedLine(const std::string& line) {
    if (line.find("/*") != std::string::npos || line.find("//") != std::string::npos) return;
    size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    // The character before '=' is left out of the key. With '=' in first place, equals - 1 would
    // wrap round and take the whole line, hence the separate case.
    std::string key = line.substr(0, equals == 0 ? 0 : equals - 1);
    std::string value = line.substr(equals + 1);
    shared::trimStrSpace(key);
    shared::trimStrSpace(value);
    trimQuotesFront(key);
    trimTrailing(key, '"');
    trimQuotesFront(value);
    // The semicolon must go before the quote, because it stands behind it: Yes"; becomes Yes" and
    // then Yes.
    trimTrailing(value, ';');
    trimTrailing(value, '"');
    replaceEscapedNewlines(value);
    // emplace leaves an existing entry alone, so the first of two lines with the same key wins.
    localizedStrings.emplace(std::move(key), std::move(value));
}

void GameUtils::useBackupHubsite(bool backup) {
    hubSite = backup ? hubAddress(GAME_HUB_BACKUP_ENV, GAME_HUB_BACKUP)
                     : hubAddress(GAME_HUB_PRIMARY_ENV, GAME_HUB_PRIMARY);
}

// The result points into the table or is the caller's own key pointer. Copy it if it must outlive
// purgeGameUtils or that key.
const char* GameUtils::getLocalizedString(const char* key) {
    const auto& table = sharedGameUtils()->localizedStrings;
    auto found = table.find(key);
    return found == table.end() ? key : found->second.c_str();
}

std::string GameUtils::formatLocalized(const char* key, const char* kinds, ...) {
    const char* format = getLocalizedString(key);
    std::string found;
    // The check comes before any argument is read, since a text with other conversions would make
    // formatv read the wrong types. "%s x%d" passes only with kinds "sd".
    if (!formatKinds(format, found) || found != kinds) {
        engine::log("localized format of %s does not take (%s)", key, kinds);
        return key;
    }
    va_list args;
    va_start(args, kinds);
    std::string out = engine::formatv(format, args);
    va_end(args);
    return out;
}

int GameUtils::getRandom(int a, int b) {
    // Equal bounds would make the modulo below divide by zero.
    if (a == b) return a;
    int lo = std::min(a, b);
    int hi = std::max(a, b);
    // The bounds may come in either order and the higher one is never returned: 1 and 7 give 1 to
    // 6.
    return static_cast<int>(lrand48() % (hi - lo)) + lo;
}

engine::Rgb GameUtils::getColorByQuality(entities::ItemQualityType quality) {
    switch (static_cast<int>(quality)) {
    case 2: return engine::Rgb{90, 255, 0};
    case 3: return engine::Rgb{0, 222, 255};
    case 4: return engine::Rgb{204, 48, 255};
    case 5: return engine::Rgb{255, 150, 0};
    default: return engine::Rgb{255, 255, 255};
    }
}

bool GameUtils::containsTouchLocation(engine::Node* node, engine::Touch* touch) {
    // Converting the touch into the node's own space lets the content size serve as the target.
    engine::Point local = node->convertTouchToNodeSpace(touch);
    return engine::Rect(engine::Point(0, 0), node->getContentSize()).containsPoint(local);
}

bool GameUtils::containsTouchLocation(const engine::Rect& rect, engine::Touch* touch) {
    return rect.containsPoint(touch->getLocation());
}

bool GameUtils::isIntersectant(engine::Node* node, engine::Node* other, bool centre) {
    return isIntersectant(node, worldRect(other), centre);
}

// With centre set, the middle of rect must lie inside the node; otherwise any overlap of the two
// is enough.
bool GameUtils::isIntersectant(engine::Node* node, const engine::Rect& rect, bool centre) {
    engine::Rect own = worldRect(node);
    if (!centre) return own.intersectsRect(rect);
    return own.containsPoint(engine::Point(rect.midX(), rect.midY()));
}

void GameUtils::scrollPanelReloadDataWithPrePos(engine::TableView* table, bool keepPosition) {
    if (!keepPosition) {
        table->reloadData();
        return;
    }
    unsigned cells = table->getDataSource()->cellCount(table);
    // Read before reloadData, so that the old position is still known afterwards.
    engine::Point offset = table->getContentOffset();
    table->reloadData();
    float viewHeight = table->getViewSize().height;
    float contentHeight = table->getContentSize().height;
    // Content no taller than the view would give clamp a lower bound that is not below its upper
    // one, so there is nothing to restore.
    if (cells == 0 || offset.y > 0 || contentHeight <= viewHeight) return;
    // With a view of 300 and content of 1000 the offset runs from -700 to 0, so an old offset of
    // -800 becomes -700 when the table has shrunk.
    float y = std::clamp(offset.y, viewHeight - contentHeight, 0.0f);
    table->setContentOffset(engine::Point(offset.x, y), false);
}

namespace {

// The sprite as drawn, in grey; null for a sprite of no size.
engine::Texture* drawGrey(engine::Sprite* sprite) {
    const engine::Size size = sprite->getContentSize();
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return nullptr;
    target->begin();
    sprite->visit();
    target->end();
    engine::Image* image = target->readImage();
    unsigned char* pixel = image->getData();
    // Steps over four bytes per pixel and leaves the fourth as it is; the i + 3 test keeps an
    // incomplete last pixel untouched.
    for (size_t i = 0; i + 3 < image->getDataLength(); i += 4) {
        // The weights add up to 0.9, so the result fits a byte and white (255) turns into a
        // slightly darker 229.
        auto grey = static_cast<unsigned char>(0.2 * pixel[i] + 0.4 * pixel[i + 1] + 0.3 * pixel[i + 2]);
        pixel[i] = pixel[i + 1] = pixel[i + 2] = grey;
    }
    auto* texture = new engine::Texture();
    texture->initWithImage(image);
    return texture;
}

// A copy drawn before for a sprite that draws alike, or a new one (kept for the next); the
// caller owns one reference.
engine::Texture* greyCopy(engine::Sprite* sprite) {
    // A sprite without a key is drawn anew each time and not kept.
    const std::optional<GreyTextureCache::Key> key = GreyTextureCache::keyOf(sprite);
    if (engine::Texture* kept = key ? GreyTextureCache::find(*key) : nullptr) {
        kept->retain();
        return kept;
    }
    engine::Texture* drawn = drawGrey(sprite);
    if (drawn && key) GreyTextureCache::add(*key, drawn);
    return drawn;
}

}  // namespace

engine::Sprite* GameUtils::spriteBecomeGray(engine::Sprite* sprite) {
    engine::Point anchor = sprite->getAnchorPoint();
    // The anchor is moved to the corner for the drawing only and put back before either return.
    sprite->setAnchorPoint(engine::Point(0, 0));
    engine::Texture* texture = greyCopy(sprite);
    sprite->setAnchorPoint(anchor);
    if (!texture) return sprite;  // an empty sprite (its art missing) has nothing to grey
    sprite->setTexture(texture);
    // Gives back the reference from greyCopy; the next line relies on the sprite holding its own.
    texture->release();
    // The grey texture holds just this sprite, so the rectangle must cover all of it instead of
    // the old texture's part.
    sprite->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
    return sprite;
}

// Only shrinks, by the tighter of the two rates. In a 960x640 window without margins, a size of
// 1200x640 gives 0.8 and 1, so the scale is 0.8 and a position of (600, 320) moves to (480, 256).
void GameUtils::scaleToFitScreen(engine::Node* node, const engine::Size& size, float marginX, float marginY) {
    engine::Size window = engine::Director::getInstance()->getWindowSizeInPixels();
    float width = window.width - marginX;
    float height = window.height - marginY;
    if (size.width <= width && size.height <= height) return;
    float rate = std::min(width / size.width, height / size.height);
    node->setScale(rate);
    node->setPosition(node->getPosition() * rate);
    engine::log("scaleToFitScreen: scaleRate=%f", rate);
}

void GameUtils::scaleToFitScreen(engine::Node* node, float marginX, float marginY) {
    scaleToFitScreen(node, node->getContentSize(), marginX, marginY);
}
