/*
 * Gathers the text, countdown, price and dialog helpers of the capture mode as static functions
 * that keep no state between calls. Countdowns run from the device clock: elapsedSeconds feeds
 * remainingSeconds, whose signed result clockText turns into text. The show...Result functions
 * take a server-style result code, call the caller's handler for the success codes and hand the
 * rest to toastFor. Layout relies on label anchoring text at its left edge, which priceLine and
 * placeBeside count on.
 */
#include "ui/slave/SlaveUtils.h"

#include <algorithm>
#include <limits>

#include "GameUtils.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shared/MachTimer.h"
#include "shared/function.h"
#include "ui/FrameSprite.h"
#include "ui/TextCut.h"
#include "ui/TipText.h"

namespace ui::slave {

namespace {

constexpr const char* kFont = "HelveticaNeue";
constexpr unsigned kDearestResist = 20;
constexpr unsigned kCheapPurchases = 4;
const engine::Size kPurchaseSize(280, 60);

}  // namespace

const char* SlaveUtils::text(const char* key) { return GameUtils::getLocalizedString(key); }

void SlaveUtils::toast(const char* key) { toastText(text(key)); }

void SlaveUtils::toastText(const std::string& text) { TipText::showStandard(text); }

std::string SlaveUtils::withName(const char* key, const std::string& name) {
    // The cut comes after formatting, so kLineBytes bounds the whole line and not just the name.
    return TextCut::head(GameUtils::formatLocalized(key, "s", name.c_str()), kLineBytes);
}

std::string SlaveUtils::withNumber(const char* key, unsigned value) {
    return GameUtils::formatLocalized(key, "u", value);
}

std::int64_t SlaveUtils::elapsedSeconds(std::int64_t receivedAt) {
    const std::int64_t elapsed = engine::Clock::nowSeconds() - receivedAt;
    // A clock set back after the record arrived would give a negative age; holding it at 0 keeps
    // remainingSeconds from exceeding the full length.
    return elapsed < 0 ? 0 : elapsed;
}

std::int64_t SlaveUtils::remainingSeconds(std::uint32_t length, std::int64_t receivedAt) {
    // Widening length before the subtraction lets the result go below zero: a length of 3600 whose
    // record arrived 4000 seconds ago gives -400, where unsigned arithmetic would wrap to a huge
    // countdown.
    return std::int64_t{length} - elapsedSeconds(receivedAt);
}

std::string SlaveUtils::clockText(std::int64_t seconds) {
    // formatTime takes an int, so the value is clamped before the cast: an expired countdown of
    // -400 shows as 0, and anything beyond the int range shows as its maximum.
    const std::int64_t shown = std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max());
    return shared::MachTimer::formatTime(static_cast<int>(shown));
}

std::string SlaveUtils::avatarFile(unsigned profession, unsigned gender) {
    return "ui/common/avatar_" + std::to_string(profession) + "_" + std::to_string(gender) + ".png";
}

const char* SlaveUtils::identityKey(unsigned identity) {
    switch (identity) {
    case 2: return "slave_master";
    case 3: return "slave_slave";
    default: return "slave_free";
    }
}

unsigned SlaveUtils::resistPrice(unsigned bought) {
    // Prices run 2, 4, 6, 8, 10 for 0 to 4 earlier purchases, then jump to 20 and stay there.
    // Testing the limit first also keeps a very large count out of the multiplication.
    return bought > kCheapPurchases ? kDearestResist : (bought + 1) * 2;
}

// Builds the line from left to right: the diamond and the buy text take their x from the right
// edge of the node before them plus 30, so a longer price pushes both along. A node must be
// positioned before its bounding box is read.
engine::Node* SlaveUtils::priceLine(unsigned price, engine::Node* into, float x, float y) {
    engine::Label* cost = label(withNumber("slave_capture_count2", price), kFont, 18);
    cost->setPosition(x, y);
    into->addChild(cost);
    engine::Sprite* diamond = FrameSprite::create("ui/common/icon_diamond_n.png");
    diamond->setPosition(cost->getBoundingBox().maxX() + 30, y);
    into->addChild(diamond);
    engine::Label* buy = label(text("slave_capture_buy_txt"), kFont, 18);
    buy->setPosition(diamond->getBoundingBox().maxX() + 30, y);
    into->addChild(buy);
    return into;
}

void SlaveUtils::offerPurchase(const char* questionKey, unsigned price, const TipBox::StateHandler& onConfirm) {
    engine::Node* content = engine::Node::create();
    content->setContentSize(kPurchaseSize);
    engine::Label* question = label(text(questionKey), kFont, 18);
    question->setPosition(40, 40);
    content->addChild(question);
    priceLine(price, content, 60, 10);
    TipBox::confirm(content, onConfirm, true, 0, false);
}

void SlaveUtils::alertFreed(const TipBox::StateHandler& onClosed) {
    TipBox::alert(text("slave_free_txt"), onClosed, true, 0, true);
}

void SlaveUtils::toastFor(std::uint8_t result, std::initializer_list<const char*> keys) {
    // The size test must come first, since the result is used directly as an index. A null entry
    // marks a code that a handler has already dealt with.
    if (result < keys.size() && keys.begin()[result]) toast(keys.begin()[result]);
}

void SlaveUtils::showResistResult(std::uint8_t result, const std::function<void()>& resisted,
                                  const std::function<void()>& freed) {
    // Codes 0 and 1 run different handlers, and their null keys below keep them silent. The chosen
    // handler is called unchecked, so it must not be empty.
    if (result == 0) resisted();
    if (result == 1) freed();
    toastFor(result, {nullptr, nullptr, "slave_friend_help_cdTime", "slave_friend_fight", "slave_interact_count_end"});
}

void SlaveUtils::showRansomResult(std::uint8_t result, const std::function<void()>& freed) {
    // Both 0 and 1 count as freed here, while in a resist only 1 does.
    if (result <= 1) freed();
    toastFor(result, {nullptr, nullptr, "slave_friend_help_cdTime", "gold_not_enough", "slave_friend_fight"});
}

void SlaveUtils::showReleaseResult(std::uint8_t result, const std::function<void()>& released) {
    if (result == 0) released();
    toastFor(result, {nullptr, "slave_friend_help_cdTime", "slave_friend_fight"});
}

void SlaveUtils::confirm(const std::string& text, const TipBox::StateHandler& onConfirm) {
    TipBox::confirm(text.c_str(), onConfirm, true, 0, false);
}

Button* SlaveUtils::addHelpButton(engine::Node* parent, const Button::Handler& handler) {
    engine::Sprite* help = FrameSprite::create("ui/common/btn_help.png");
    help->setPosition(320, 210);
    parent->addChild(help);
    // The button has no picture of its own; it shares the sprite's position, so the extra 40 by 30
    // widens the touch area around the icon.
    Button* button = Button::create();
    const engine::Size size = help->getContentSize();
    button->setContentSize(engine::Size(size.width + 40, size.height + 30));
    button->setClickHandler(handler);
    button->setPosition(help->getPosition());
    parent->addChild(button);
    return button;
}

bool SlaveUtils::sceneStays() { return engine::Director::getInstance()->getRunningScene() != nullptr; }

engine::Label* SlaveUtils::label(const std::string& text, const char* font, float size) {
    engine::Label* made = engine::Label::create(text, font, size);
    // With the anchor at the left edge and half height, a label's x is where its text starts and
    // its y is its middle line, whatever the text length.
    made->setAnchorPoint(engine::Point(0, 0.5f));
    return made;
}

void SlaveUtils::placeBeside(engine::Node* node, const engine::Node* anchor, float gap) {
    node->setPosition(anchor->getBoundingBox().maxX() + gap, anchor->getPositionY());
}

}  // namespace ui::slave
