#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "ui/Button.h"
#include "ui/TipBox.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace ui::slave {

// What the capture-mode windows share: texts, toasts, countdowns and the purchase and freed boxes.
class SlaveUtils {
public:
    static constexpr unsigned kResistsPerDay = 5;
    static constexpr unsigned kCatchesPerDay = 4;
    static constexpr unsigned kInteractionsPerDay = 6;
    static constexpr std::size_t kLineBytes = 1023;

    static const char* text(const char* key);
    static void toast(const char* key);
    static void toastText(const std::string& text);
    // A format filled with another player's name; a format that does not take one shows its key.
    static std::string withName(const char* key, const std::string& name);
    static std::string withNumber(const char* key, unsigned value);

    // Seconds since the record arrived, 0 when the clock stands before it.
    static std::int64_t elapsedSeconds(std::int64_t receivedAt);
    // A length counted from the record's arrival, in signed 64 bits.
    static std::int64_t remainingSeconds(std::uint32_t length, std::int64_t receivedAt);
    static std::string clockText(std::int64_t seconds);

    static std::string avatarFile(unsigned profession, unsigned gender);
    static const char* identityKey(unsigned identity);
    // A bought resist: (bought + 1) x 2, 20 after five purchases.
    static unsigned resistPrice(unsigned bought);

    // The purchase box: the question over the price line, the diamond icon and the buy text.
    static void offerPurchase(const char* questionKey, unsigned price, const TipBox::StateHandler& onConfirm);
    static engine::Node* priceLine(unsigned price, engine::Node* into, float x, float y);
    // The "slave_free_txt" alert: dimmed, on top, no auto-close.
    static void alertFreed(const TipBox::StateHandler& onClosed);
    // The toast of a result: keys[result], none for a null key or a result past the list.
    static void toastFor(std::uint8_t result, std::initializer_list<const char*> keys);
    // The answers to a resist and a ransom that the slave panel and the interaction panel share.
    static void showResistResult(std::uint8_t result, const std::function<void()>& resisted,
                                 const std::function<void()>& freed);
    static void showRansomResult(std::uint8_t result, const std::function<void()>& freed);
    static void showReleaseResult(std::uint8_t result, const std::function<void()>& released);
    static void confirm(const std::string& text, const TipBox::StateHandler& onConfirm);

    // The help sprite at (320, 210) under an invisible button 40 x 30 larger.
    static Button* addHelpButton(engine::Node* parent, const Button::Handler& handler);
    // Whether a window leaves a scene that stays on screen (a close), not one being replaced.
    static bool sceneStays();

    static engine::Label* label(const std::string& text, const char* font, float size);
    // Left edge gap points beyond the anchor's right edge, on the anchor's height.
    static void placeBeside(engine::Node* node, const engine::Node* anchor, float gap);
};

}  // namespace ui::slave
