/*
 * Turns a value and a maximum into a whole percentage and shows it as a bar over a background,
 * with a label on top. Both updateProgress forms set the bar through fill; one formats the numbers
 * and sets the label's visibility, the other takes its text as given. The bar and label are
 * created in initWithPercentage, so updates need a successful init.
 */
#include "ui/ProgressBar.h"

#include <cmath>
#include <cstdio>

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace ui {

namespace {

constexpr size_t kLabelBytes = 128;

}  // namespace

ProgressBar* ProgressBar::create(engine::Sprite* background, engine::Sprite* fill, float percentage) {
    auto* bar = new ProgressBar();
    if (!bar->initWithPercentage(background, fill, percentage)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool ProgressBar::initWithPercentage(engine::Sprite* background, engine::Sprite* fillSprite, float percentage) {
    if (background == nullptr || fillSprite == nullptr) {
        engine::log("progress bar: no background or fill, not created");
        return false;
    }
    if (!engine::Node::init()) return false;
    setContentSize(background->getContentSize());
    progressTimer = engine::ProgressTimer::create(fillSprite);
    progressTimer->setType(engine::ProgressTimerType::Bar);
    // The midpoint's x of 0 makes the bar grow from the left edge, and the change rate (1, 0)
    // varies its width alone, keeping the full height.
    progressTimer->setMidpoint(engine::Point(0, 1));
    progressTimer->setBarChangeRate(engine::Point(1, 0));
    progressTimer->setPercentage(percentage);
    background->setPosition(0, 0);
    progressTimer->setPosition(0, 0);
    // Added in drawing order: the fill covers the background and the label stays on top of both.
    addChild(background);
    addChild(progressTimer);
    valueLabel = engine::Label::create("", "HelveticaNeue", 16);
    valueLabel->setPosition(0, -1);
    addChild(valueLabel);
    return true;
}

float ProgressBar::fill(float value, float maximum) {
    // Rounding down keeps 100 from showing early: 199 of 200 is 99.5 and gives 99. The test for 0
    // avoids a division by zero.
    const float percentage = maximum == 0 ? 0 : std::floor(value * 100 / maximum);
    progressTimer->setPercentage(percentage);
    return percentage;
}

void ProgressBar::updateProgress(float value, float maximum, bool showLabel) {
    const float percentage = fill(value, maximum);
    if (showLabel) {
        char text[kLabelBytes];
        // 3 of 8 reads "3 / 8 ( 37% )"; longer text is cut to fit the buffer.
        std::snprintf(text, sizeof text, "%.0f / %.0f ( %.0f%% )", value, maximum, percentage);
        valueLabel->setText(text);
    }
    valueLabel->setVisible(showLabel);
}

void ProgressBar::updateProgress(float value, float maximum, const char* text) {
    fill(value, maximum);
    valueLabel->setText(text ? text : "");
}

}  // namespace ui
