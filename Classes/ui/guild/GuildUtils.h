#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class CharMapLabel;
class EditBox;
class EditBoxDelegate;
class Sprite;
struct Size;
}  // namespace engine

namespace entities {
struct GuildMember;
}

namespace ui {
class BaseWindow;
class ScrollBar;
}  // namespace ui

namespace ui::guild {

// The guild screens' helpers: time texts, guild-battle state texts and the registry of windows
// that close together when the player leaves the guild. Between revmoveWindow and clearWins the
// registry holds still, so the closing walk sees every window once.
class GuildUtils {
public:
    // Created on first use; the creation seeds the 48-bit random generator with the time.
    static GuildUtils* sharedGuildUtils();
    static void destroyInstance();

    // Since when a member is offline; 0 means online.
    std::string createTimeFormat(std::uint64_t time) const;
    // How long the player must still wait after leaving a guild.
    std::string quitTimeFormat(std::uint64_t time) const;
    // A member's state in the guild battle (a PlayerGameStateType); active is written.
    std::string getPlayerState(bool* active, std::uint32_t state) const;
    // The guild-battle button's caption for a GuildStoryStateType; enabled is written.
    std::string getStoryIsEnable(bool* enabled, std::uint32_t state) const;

    void registerWindow(BaseWindow* window);
    void unRegisterWindow(BaseWindow* window);
    // Presses the close button of every registered window, in registration order.
    void revmoveWindow();
    // Empties the registry and lets it change again.
    void clearWins();
    const std::vector<BaseWindow*>& registeredWindows() const { return windows; }

    // The standard toast of a localized text, as every guild window uses it.
    static void toast(const char* key);
    static void toastText(const std::string& text);
    // A single-line edit box on a nine-slice frame at touch priority -128, with a send key; sized
    // by the frame when size is empty.
    static engine::EditBox* createEditBox(const char* frame, const engine::Size& size, const char* font, int maxLength,
                                          engine::EditBoxDelegate* delegate);
    // The level of a building (a GuildUpgrade) in the guild record; 0 outside a guild or for an unknown kind.
    static std::uint8_t buildingLevel(std::uint32_t type);
    // The player's own entry of the member list; null before the list or outside a guild.
    static entities::GuildMember* ownMember();
    // The window's title picture, 36 below the top edge of its background.
    static void addTitle(BaseWindow* window, const char* frame);
    // A facility's title picture with "lv" 10 px to its right and the level digits 5 px after it,
    // sized to hold all three; the digits are written (null when their image is missing).
    static engine::Sprite* levelTitle(const char* frame, engine::CharMapLabel** digits);
    // While the table scrolls the bar follows, when it shows.
    static void followScroll(ScrollBar* bar);
    // The guild service's home-open flag holds while any list or home window is open: a list
    // that closes under a home it opened leaves it set.
    static void listOrHomeEntered();
    static void listOrHomeExited();

    // Whole seconds between now and the time, in either direction.
    static std::uint64_t distanceFromNow(std::uint64_t time);
    // Hours of a distance, rounding up once more than a minute is left over.
    static std::uint64_t hourCount(std::uint64_t distance);

private:
    GuildUtils();

    std::vector<BaseWindow*> windows;
    bool closing = false;
};

}  // namespace ui::guild
