/*
 * Shows the attack bonus bought so far and lets the player buy another step with guild funds.
 * init() lays out the captions and values, and onRefresh() rewrites the changing ones from the
 * inspire count, on entry and whenever the inspire event fires. A click locks the button and sends
 * the request; the next refresh unlocks it, unless the maximum has been reached.
 */
#include "ui/guild/story/InspireTip.h"

#include <string>

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild::story {

namespace {

constexpr engine::Rgb kCaptionColour{255, 255, 255};
constexpr engine::Rgb kValueColour{0, 255, 0};
constexpr const char* kButtonNormal = "ui/guild/story/btn_inspire_gj_n.png";
constexpr float kLeft = -215;
constexpr float kFirstLine = 75;
constexpr unsigned kPercentPerInspire = 2;

// Missing guild data counts as zero inspires, so the window can still be drawn, with 0% and 10
// left.
std::uint16_t inspires() { return dal::gGuild ? dal::gGuild->inspireCount : 0; }

}  // namespace

InspireTip* InspireTip::open() { return openWindow<InspireTip>(); }

InspireTip* InspireTip::create() { return engine::createAutoreleased<InspireTip>(); }

bool InspireTip::init() {
    if (!initWithBackground("ui/common/textbox_bg.png", true, 5, 8)) return false;
    engine::Sprite* title = FrameSprite::create("ui/guild/story/lbl_Inspire.png");
    title->setPositionY(110);
    addChild(title);
    // addLine() returns its caption so that addValue() can place the value by the caption's
    // measured width.
    percentLabel = addValue(addLine("guild.story.inspire.attack.up", kLeft, kFirstLine, "HelveticaNeue-Bold"), "0%",
                            "HelveticaNeue-Bold");
    inspireButton = Button::create(kButtonNormal, "ui/guild/story/btn_inspire_gj_p.png",
                                   Button::Handler(shared::bind(&InspireTip::onMenuClick, this)));
    // Falls back to a plain button, since the lines below and onRefresh() use the pointer without
    // a check.
    if (!inspireButton) inspireButton = Button::create();
    inspireButton->setPositionY(kFirstLine - 60);
    addChild(inspireButton);
    const float second = kFirstLine - 120;
    addValue(addLine("guild.story.inspire.free", kLeft, second, "HelveticaNeue"), std::to_string(kInspirePrice), "HelveticaNeue");
    // The number stays blank until onRefresh() sets it. The x of 0 given to the tail below is
    // provisional too, as its real place depends on the width of that number.
    remainingLabel = addValue(addLine("guild.story.inspire.count1", kLeft, second - 30, "HelveticaNeue"), "", "HelveticaNeue");
    countTail = addLine("guild.story.inspire.count2", 0, second - 30, "HelveticaNeue");
    addLine("guild.story.inspire.affect", kLeft, second - 60, "HelveticaNeue");
    return true;
}

engine::Label* InspireTip::addLine(const char* key, float x, float y, const char* font) {
    engine::Label* caption = engine::Label::create(GameUtils::getLocalizedString(key), font, 20);
    caption->setColor(kCaptionColour);
    caption->setAnchorPoint(engine::Point(0, 0.5f));
    caption->setPosition(x, y);
    addChild(caption);
    return caption;
}

engine::Label* InspireTip::addValue(engine::Label* caption, const std::string& text, const char* font) {
    engine::Label* value = engine::Label::create(text, font, 20);
    value->setColor(kValueColour);
    value->setAnchorPoint(engine::Point(0, 0.5f));
    // A caption at x -215 that is 120 wide puts its value at -215 + 120 + 10 = -85.
    value->setPosition(caption->getPositionX() + caption->getContentSize().width + 10, caption->getPositionY());
    addChild(value);
    return value;
}

void InspireTip::onEnter() {
    BaseWindow::onEnter();
    if (dal::gGuild) dal::gGuild->guildStoryInspireEvent.attach(shared::bind_observer(&InspireTip::onRefresh, this, observer));
    onRefresh();
    if (getCloseButton()) getCloseButton()->setScale(0.6f);
}

void InspireTip::onRefresh() {
    waiting = false;
    // The cap keeps the unsigned subtraction below from wrapping. A count of 3 gives 6% and 7
    // left; a count of 12 is taken as 10 and gives 20% and 0 left.
    const unsigned count = inspires() < kMaxInspires ? inspires() : kMaxInspires;
    percentLabel->setText(std::to_string(kPercentPerInspire * count) + "%");
    remainingLabel->setText(std::to_string(kMaxInspires - count));
    // Has to follow setText(), because going from 10 to 9 changes the width of the number.
    countTail->setPositionX(remainingLabel->getPositionX() + remainingLabel->getContentSize().width + 10);
    if (count < kMaxInspires) {
        inspireButton->setEnabled(true);
        return;
    }
    inspireButton->setEnabled(false);
    // At the maximum the button also turns grey. If the picture cannot be loaded, it is still
    // disabled but keeps its present look.
    if (engine::Sprite* normal = engine::Sprite::create(kButtonNormal)) inspireButton->setNormalImage(GameUtils::spriteBecomeGray(normal));
}

void InspireTip::onMenuClick(engine::Object*) {
    if (waiting) return;
    // The guild check comes first because the funds are read through the same pointer. Funds equal
    // to the price are enough: 800 passes, 799 ends in the toast.
    if (!dal::gGuild || dal::gGuild->guildInfo.funds < kInspirePrice) {
        GuildUtils::toast("guild.contribution.enough");
        return;
    }
    // Off until the answer's count arrives.
    waiting = true;
    // Locked before the request is sent, so that if the event fired during the call, onRefresh()
    // would still have the last word on the button.
    inspireButton->setEnabled(false);
    dal::gGuild->guildStoryInspire();
    playClickSound();
}

}  // namespace ui::guild::story
