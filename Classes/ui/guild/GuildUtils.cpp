/*
 * Gathers helpers shared by the guild windows: toasts, edit boxes, titles, building levels, and
 * texts for times and story states. Most are static and read the data layer directly, falling back
 * to zero, null or a default text when it is missing. The single instance also keeps a list of
 * open guild windows, which revmoveWindow closes together and clearWins then empties. A separate
 * counter tracks how many list or home windows are on screen and sets the guild's reopen flag from
 * it.
 */
#include "ui/guild/GuildUtils.h"

#include <algorithm>
#include <cstdlib>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "engine/CharMapLabel.h"
#include "engine/Clock.h"
#include "engine/EditBox.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/BaseWindow.h"
#include "ui/Button.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/ScrollBar.h"
#include "ui/TipText.h"

namespace ui::guild {

namespace {

GuildUtils* gGuildUtils = nullptr;
int gListOrHomeOpen = 0;

constexpr std::uint64_t kHalfHour = 1800;
constexpr std::uint64_t kHour = 3600;
constexpr std::uint64_t kThreeHours = 10800;
constexpr std::uint64_t kHalfDay = 43200;
constexpr std::uint64_t kDay = 86400;

// One entry of a table searched by stepText: the text for distances up to and including upTo.
struct Step {
    std::uint64_t upTo;
    const char* key;
};

std::string hoursText(const char* key, std::uint64_t distance) {
    return GameUtils::formatLocalized(key, "d", static_cast<int>(GuildUtils::hourCount(distance)));
}

// The first step that reaches the distance wins, so the steps must be in rising order. A distance
// beyond the last one gets the extra text.
std::string stepText(const Step* steps, std::size_t count, const char* beyond, std::uint64_t distance) {
    for (std::size_t i = 0; i < count; ++i) {
        if (distance <= steps[i].upTo) return GameUtils::getLocalizedString(steps[i].key);
    }
    return GameUtils::getLocalizedString(beyond);
}

}  // namespace

// Seeds the drand48 family for the whole process, not just for this class.
GuildUtils::GuildUtils() { srand48(static_cast<long>(engine::Clock::nowSeconds())); }

GuildUtils* GuildUtils::sharedGuildUtils() {
    if (!gGuildUtils) gGuildUtils = new GuildUtils();
    return gGuildUtils;
}

// Also forgets the registered windows. The next call of sharedGuildUtils makes a new instance, and
// calling this without one is harmless.
void GuildUtils::destroyInstance() {
    delete gGuildUtils;
    gGuildUtils = nullptr;
}

void GuildUtils::toast(const char* key) { toastText(GameUtils::getLocalizedString(key)); }

void GuildUtils::toastText(const std::string& text) { TipText::showStandard(text); }

engine::EditBox* GuildUtils::createEditBox(const char* frame, const engine::Size& size, const char* font, int maxLength,
                                           engine::EditBoxDelegate* delegate) {
    engine::NineSlice* background = engine::NineSlice::createWithFrameName(frame);
    // An unknown frame gives an empty background rather than a null one, which the size lookup
    // below would dereference.
    if (!background) background = engine::NineSlice::create();
    // A width of 0 or less means that the box takes the size of its background picture; the height
    // is not looked at.
    const engine::Size boxSize = size.width > 0 ? size : background->getOriginalSize();
    engine::EditBox* box = engine::EditBox::create(boxSize, background);
    box->setFont(font, 18);
    box->setMaxLength(maxLength);
    box->setReturnType(engine::EditBoxReturnType::Send);
    box->setTouchPriority(-128);
    box->setDelegate(delegate);
    return box;
}

// Returns 0 both for an unknown type and without a guild, so callers can't tell these from a real
// level 0.
std::uint8_t GuildUtils::buildingLevel(std::uint32_t type) {
    if (!dal::gGuild) return 0;
    const entities::GuildInfo& info = dal::gGuild->guildInfo;
    switch (type) {
    case 1: return info.level;
    case 2: return info.shopLevel;
    case 3: return info.altarLevel;
    case 4: return info.spellHallLevel;
    case 5: return info.storehouseLevel;
    default: return 0;
    }
}

entities::GuildMember* GuildUtils::ownMember() {
    if (!dal::gGuild || !dal::gCharacter) return nullptr;
    return dal::gGuild->getGuildMember(dal::gCharacter->selfInfo.uid);
}

void GuildUtils::addTitle(BaseWindow* window, const char* frame) {
    engine::Sprite* title = FrameSprite::create(frame);
    title->setPosition(0, window->getBackground()->getContentSize().height / 2 - 36);
    window->addChild(title);
}

// Lines up the title, the level sign and the digits, then widens the title to cover all three.
// With a title 100 wide and a sign 30 wide, the sign starts at 110, the digits at 145, and the
// full width is 185. The digits are handed back through the pointer, which must not be null, so
// that the caller can set the level.
engine::Sprite* GuildUtils::levelTitle(const char* frame, engine::CharMapLabel** digits) {
    engine::Sprite* title = FrameSprite::create(frame);
    const engine::Size size = title->getContentSize();
    engine::Sprite* lv = FrameSprite::create("ui/guild/lv.png");
    lv->setAnchorPoint(engine::Point(0, 0.5f));
    lv->setPosition(size.width + 10, size.height / 2);
    title->addChild(lv);
    float width = size.width + 10 + lv->getContentSize().width;
    *digits = DigitLabel::create("0", "ui/chars/lv_number.png", 20, 24, '0');
    (*digits)->setAnchorPoint(engine::Point(0, 0.5f));
    (*digits)->setPosition(width + 5, size.height / 2);
    title->addChild(*digits);
    // Leaves room for two digits of 20 after the gap of 5.
    width += 5 + 2 * 20;
    title->setContentSize(engine::Size(width, size.height));
    return title;
}

void GuildUtils::followScroll(ScrollBar* bar) {
    if (!bar) return;
    // Refreshing comes first because it can change whether the bar is visible, and only a visible
    // bar is repositioned.
    bar->refresh();
    if (bar->isVisible()) bar->updataPos();
}

// A counter rather than a flag, since one window may enter before another exits. With two entered
// and one gone the count is 1 and reopenList stays true; the second exit makes it false.
void GuildUtils::listOrHomeEntered() {
    ++gListOrHomeOpen;
    if (dal::gGuild) dal::gGuild->reopenList = true;
}

void GuildUtils::listOrHomeExited() {
    // Stops at zero, so an extra exit can't make the next entry count for nothing.
    if (gListOrHomeOpen > 0) --gListOrHomeOpen;
    if (dal::gGuild) dal::gGuild->reopenList = gListOrHomeOpen > 0;
}

std::uint64_t GuildUtils::distanceFromNow(std::uint64_t time) {
    const auto now = static_cast<std::uint64_t>(engine::Clock::nowSeconds());
    // Unsigned both ways: a time 2^63 away has no signed absolute value.
    return now >= time ? now - time : time - now;
}

// Rounds up to full hours but forgives up to a minute over: 3660 seconds give 1, while 3661 give
// 2. The texts here ask only for distances above half an hour, so the result is at least 1; 1801
// gives 0 + 1.
std::uint64_t GuildUtils::hourCount(std::uint64_t distance) {
    return distance / kHour + (distance % kHour > 60 ? 1 : 0);
}

// A time of 0 marks a member who is online. Otherwise the text gets coarser with the distance:
// 7200 seconds are given as 2 hours, and 20000 fall into the half-day step. Each limit belongs to
// the nearer text.
std::string GuildUtils::createTimeFormat(std::uint64_t time) const {
    if (time == 0) return GameUtils::getLocalizedString("guild.online");
    const std::uint64_t distance = distanceFromNow(time);
    if (distance <= kHalfHour) return GameUtils::getLocalizedString("guild.offline.half.hour.before");
    if (distance <= kThreeHours) return hoursText("guild.offline.hour.before", distance);
    static const Step steps[] = {{kHalfDay, "guild.offline.half.day.before"},
                                 {kDay, "guild.offline.one.day.before"},
                                 {2 * kDay, "guild.offline.two.days.before"},
                                 {3 * kDay, "guild.offline.three.days.before"}};
    return stepText(steps, std::size(steps), "guild.offline.more.three.days.before", distance);
}

std::string GuildUtils::quitTimeFormat(std::uint64_t time) const {
    if (time == 0) return GameUtils::getLocalizedString("guild.online");
    const std::uint64_t distance = distanceFromNow(time);
    if (distance <= kHalfHour) return GameUtils::getLocalizedString("guild.create.cold.half.hour");
    // Hours are used up to a full day, so the largest number shown is 24.
    if (distance <= kDay) return hoursText("guild.create.cold.hour", distance);
    return GameUtils::getLocalizedString("guild.create.cold.one.day");
}

std::string GuildUtils::getPlayerState(bool* active, std::uint32_t state) const {
    const char* key = "guild.story.game.state.nosignup";
    switch (state) {
    case 2: key = "guild.story.game.state.dead"; break;
    case 3: key = "guild.story.game.state.wait"; break;
    case 4: key = "guild.story.game.state.fight"; break;
    default: break;
    }
    // Only waiting and fighting count as active. The pointer may be null if the caller wants just
    // the text.
    if (active) *active = state == 3 || state == 4;
    return GameUtils::getLocalizedString(key);
}

// Gives the text of the story button and whether it can be used. In state 2 both depend on the
// sign-up: a guild not yet signed up gets an enabled button, and after signing up it is disabled
// with another text. States not listed keep the battlefield text and stay disabled.
std::string GuildUtils::getStoryIsEnable(bool* enabled, std::uint32_t state) const {
    const bool signedUp = dal::gGuild && dal::gGuild->signedUp;
    const char* key = "guild.story.state.battlefield";
    bool on = false;
    switch (state) {
    case 1: case 5: case 6: on = true; break;
    case 2:
        key = signedUp ? "guild.story.state.signuped" : "guild.story.state.signup";
        on = !signedUp;
        break;
    case 3: key = "guild.story.state.ready"; break;
    case 4: key = "guild.story.go"; break;
    default: break;
    }
    if (enabled) *enabled = on;
    return GameUtils::getLocalizedString(key);
}

// Stores a plain pointer without owning the window, so a window must unregister before it is
// destroyed. Registering twice has no effect.
void GuildUtils::registerWindow(BaseWindow* window) {
    if (std::find(windows.begin(), windows.end(), window) == windows.end()) windows.push_back(window);
}

void GuildUtils::unRegisterWindow(BaseWindow* window) {
    // While all windows are being closed, each one's unregistering is ignored; clearWins empties
    // the list afterwards.
    if (closing) return;
    auto found = std::find(windows.begin(), windows.end(), window);
    if (found != windows.end()) windows.erase(found);
}

void GuildUtils::revmoveWindow() {
    // Stays set after this method returns, until clearWins resets it. The two belong together, or
    // later windows would never leave the list.
    closing = true;
    const std::vector<BaseWindow*> open = windows;  // a close handler may register a new window
    for (BaseWindow* window : open) {
        // Cleared before the close button is activated, so that the close handler already sees 0.
        // Windows without a close button stay open.
        window->returnToGuild = 0;
        if (Button* close = window->getCloseButton()) close->activate(nullptr);
    }
}

void GuildUtils::clearWins() {
    windows.clear();
    closing = false;
}

}  // namespace ui::guild
