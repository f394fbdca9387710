/*
 * Builds the window where life and attack levels are bought, and keeps it in step with
 * dal::gRivalry->inspires. init lays out the labels and buttons, onEnter subscribes onRefresh to
 * longWarInspireEvent, and a click sends a purchase request without touching the labels. The new
 * percentages appear when the event next fires.
 */
#include "ui/activeext/InspireTip.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "GameUtils.h"
#include "dal/Rivalry.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/OpenWindow.h"

namespace ui::activeext {

namespace {

constexpr engine::Rgb kCaptionColour{255, 203, 90};
constexpr engine::Rgb kPercentColour{0, 255, 0};
constexpr engine::Rgb kMaximumColour{255, 0, 0};
// Compared with the stored inspire kind and cast to entities::InspireType for the request, so both
// values have to match that enum.
constexpr std::uint32_t kLife = 1;
constexpr std::uint32_t kAttack = 2;
constexpr const char* kLifeNormal = "ui/range/btn_inspire_sm_n.png";
constexpr const char* kAttackNormal = "ui/range/btn_inspire_gj_n.png";

// Takes the largest level among the entries of one kind, or 0 when there is none.
std::uint16_t highestLevel(std::uint32_t kind) {
    std::uint16_t level = 0;
    for (const dal::Rivalry::Inspire& inspire : dal::gRivalry->inspires)
        if (static_cast<std::uint32_t>(inspire.kind) == kind) level = std::max(level, inspire.level);
    return level;
}

// Adds up both kinds, since the limit is shared: life 4 and attack 6 make 10.
unsigned levelsBought() {
    unsigned sum = 0;
    for (const dal::Rivalry::Inspire& inspire : dal::gRivalry->inspires) sum += inspire.level;
    return sum;
}

// A level is worth ten percent, so level 3 reads "30%".
std::string percentOf(std::uint32_t kind) { return std::to_string(10u * highestLevel(kind)) + "%"; }

}  // namespace

InspireTip* InspireTip::open() { return openWindow<InspireTip>(); }

InspireTip* InspireTip::create() { return engine::createAutoreleased<InspireTip>(); }

bool InspireTip::init() {
    if (!initWithBackground("ui/common/textbox_bg.png", true, 5, 8)) return false;
    if (engine::Sprite* caption = engine::Sprite::create("ui/range/lbl_Inspire.png")) {
        caption->setPositionY(110);
        addChild(caption);
    }
    lifeLabel = addCaption("active_left_up", -150);
    attackLabel = addCaption("active_attack_up", 60);
    lifeButton = addInspireButton(kLifeNormal, "ui/range/btn_inspire_sm_p.png", -115);
    attackButton = addInspireButton(kAttackNormal, "ui/range/btn_inspire_gj_p.png", 105);
    freeLabel = engine::Label::create(GameUtils::getLocalizedString("active_inspire_free"), "HelveticaNeue", 20);
    freeLabel->setColor(kCaptionColour);
    freeLabel->setPositionY(-85);
    addChild(freeLabel);
    effectLabel = engine::Label::create(GameUtils::getLocalizedString("active_inspire_affect"), "HelveticaNeue", 20);
    effectLabel->setColor(kCaptionColour);
    effectLabel->setPositionY(-110);
    addChild(effectLabel);
    return true;
}

// Returns the percentage label, not the caption, because onRefresh rewrites the number alone.
engine::Label* InspireTip::addCaption(const char* key, float x) {
    engine::Label* caption = engine::Label::create(GameUtils::getLocalizedString(key), "HelveticaNeue-Bold", 25);
    caption->setColor(kCaptionColour);
    caption->setPosition(engine::Point(x, 40));
    addChild(caption);
    engine::Label* percent = engine::Label::create("0%", "HelveticaNeue-Bold", 25);
    percent->setColor(kPercentColour);
    percent->setPosition(engine::Point(x + 55, 40));
    addChild(percent);
    return percent;
}

Button* InspireTip::addInspireButton(const char* normal, const char* pressed, float x) {
    Button* button = Button::create(normal, pressed, Button::Handler(shared::bind(&InspireTip::onMenuClick, this)));
    // An empty button stands in when the pictures give none, so that onRefresh can still grey it
    // out.
    if (!button) button = Button::create();
    button->setPosition(engine::Point(x, -30));
    addChild(button);
    return button;
}

void InspireTip::onEnter() {
    BaseWindow::onEnter();
    dal::gRivalry->longWarInspireEvent.attach(shared::bind_observer(&InspireTip::onRefresh, this, observer));
    // The event reports later changes; this call shows the levels already bought.
    onRefresh();
    if (getCloseButton()) getCloseButton()->setScale(0.6f);
}

void InspireTip::onRefresh() {
    lifeLabel->setText(percentOf(kLife));
    attackLabel->setText(percentOf(kAttack));
    // Below the limit the labels and buttons keep the look init gave them. At 10 the free notice
    // turns into the red maximum notice and both buttons go grey, whatever the split between the
    // kinds.
    if (levelsBought() < kMaxLevels) return;
    freeLabel->setText(GameUtils::getLocalizedString("active_max_level"));
    freeLabel->setColor(kMaximumColour);
    greyOut(lifeButton, kLifeNormal);
    greyOut(attackButton, kAttackNormal);
}

void InspireTip::greyOut(Button* button, const char* normal) {
    button->setEnabled(false);
    // A fresh sprite of the normal picture is greyed; if it does not load, the button is still
    // disabled but keeps its look.
    if (engine::Sprite* grey = engine::Sprite::create(normal)) button->setNormalImage(GameUtils::spriteBecomeGray(grey));
}

void InspireTip::onMenuClick(engine::Object* sender) {
    // Too few diamonds end the click here, before the sound and the request.
    if (!hasDiamondsOrToast(kInspirePrice)) return;
    playClickSound();
    // Any sender other than lifeButton counts as attack.
    dal::gRivalry->longWarInspire(static_cast<entities::InspireType>(sender == lifeButton ? kLife : kAttack));
}

}  // namespace ui::activeext
