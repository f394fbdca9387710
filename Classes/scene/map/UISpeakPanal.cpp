/*
 * Draws a text bubble that fits its background to the text and hides itself after a while. init
 * builds the background and the label once, and each speak call reuses them and restarts the hide
 * timer.
 */
#include "scene/map/UISpeakPanal.h"

#include "engine/Label.h"
#include "engine/NineSlice.h"

namespace scene::map {

namespace {
const engine::Rect kImage{0, 0, 240, 60};
// Leaves fixed borders of 65 left and right and 15 above and below.
const engine::Rect kCentre{65, 15, 110, 30};
constexpr float kWrapWidth = 200;
const engine::Size kPadding{20, 18};
}  // namespace

UISpeakPanal* UISpeakPanal::create() { return engine::createAutoreleased<UISpeakPanal>(); }

bool UISpeakPanal::init() {
    if (!engine::Node::init()) return false;
    background = engine::NineSlice::create("scene/map/map_speak_bg.png", kImage, kCentre);
    if (!background) background = engine::NineSlice::create();
    addChild(background);
    label = engine::Label::create("", "HelveticaNeue", 16, engine::Size(kWrapWidth, 0), engine::TextHAlignment::Left);
    label->setColor(engine::Rgb{0, 0, 0});
    label->setPosition(0, 4);
    addChild(label, 1);
    return true;
}

void UISpeakPanal::speak(const std::string& text, float seconds) {
    setVisible(true);
    label->setText(text);
    const engine::Size& size = label->getContentSize();
    // Measured after setText: a text of 100 by 20 gives a background of 120 by 38.
    background->setPreferredSize(engine::Size(size.width + kPadding.width, size.height + kPadding.height));
    // Otherwise the timer of an earlier text would hide the new one too soon.
    unschedule(&UISpeakPanal::delayHide);
    scheduleOnce(&UISpeakPanal::delayHide, seconds);
}

void UISpeakPanal::delayHide(float /*dt*/) { setVisible(false); }

}  // namespace scene::map
