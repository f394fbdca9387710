/*
 * Shows short messages that fade in, stay and fade out, either as one to three lines of text on a
 * background or as a node supplied by the caller. Each static show builds a toast, and
 * enterRunningScene removes any earlier one by its tag before adding it. The last step of the fade
 * sequence calls remove, which ends the toast's life in the scene. Text toasts are also noted in a
 * list that grows until clearShownRecord empties it.
 */
#include "ui/TipText.h"

#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "shared/StringUtils.h"

namespace ui {

namespace {

constexpr size_t kMaxLines = 3;
const engine::Rgb kTextColour{255, 221, 0};

std::vector<TipText::Shown>& record() {
    // Built at the first call, so it can be used regardless of the order in which other static
    // objects are set up.
    static std::vector<TipText::Shown> shown;
    return shown;
}

// Lasts hold plus twice fade. Every call makes a new sequence, since one action cannot run on
// several nodes at once.
engine::FiniteTimeAction* fades(float hold, float fade) {
    return engine::Sequence::create(engine::FadeIn::create(fade), engine::Delay::create(hold), engine::FadeOut::create(fade));
}

// The background by the height of a single line's label.
const char* singleLineBackground(float height, int size) {
    // A wrapped label shows its row count just by its height. At size 30 a height from 87 counts
    // as three rows, from 58 as two, and less as one.
    if (height >= 3.0f * static_cast<float>(size) - 3) return "ui/common/tip_text_bg3.png";
    if (height >= 2.0f * static_cast<float>(size - 1)) return "ui/common/tip_text_bg2.png";
    return "ui/common/tip_text_bg.png";
}

}  // namespace

void TipText::show(const std::string& text, int fontSize, float holdSeconds, float fadeSeconds) {
    engine::log("toast: %s (size %d, %.1f s, fade %.1f s)", text.c_str(), fontSize, holdSeconds, fadeSeconds);
    // Recorded before the pictures are looked up, so that tests without art still see it.
    if (shared::stringSplit(text, '|').size() <= kMaxLines) record().push_back({text, fontSize, holdSeconds, fadeSeconds});
    auto* toast = new TipText();
    if (!toast->initWithText(text, fontSize)) {
        delete toast;
        return;
    }
    toast->autorelease();
    toast->show(holdSeconds, fadeSeconds);
}

// Takes any node as the toast and leaves no entry in the record. A null node shows nothing.
void TipText::show(engine::Node* node, float holdSeconds, float fadeSeconds) {
    auto* toast = new TipText();
    if (!toast->initWithNode(node)) {
        delete toast;
        return;
    }
    toast->autorelease();
    toast->showNode(holdSeconds, fadeSeconds);
}

// On screen for 0.6 + 1.8 + 0.6 = 3 seconds.
void TipText::showStandard(const std::string& text) { show(text, 30, 1.8f, 0.6f); }

const std::vector<TipText::Shown>& TipText::shownRecord() { return record(); }

void TipText::clearShownRecord() { record().clear(); }

bool TipText::placeOnScreen() {
    if (!engine::Node::init()) return false;
    // The tag is how the next toast finds this one and removes it.
    setTag(kTag);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    setPosition(screen.width / 2, screen.height / 2);
    return true;
}

bool TipText::initWithText(const std::string& text, int fontSize) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    const std::vector<std::string> parts = shared::stringSplit(text, '|');
    if (parts.size() > kMaxLines) {
        engine::log("toast of %zu lines not shown", parts.size());
        return false;
    }
    if (!placeOnScreen()) return false;
    const char* backgroundName = "ui/common/tip_text_bg3.png";
    if (parts.size() <= 1) {
        // The line is added before the background is chosen, because the choice needs the height
        // of the wrapped label. An empty list of parts still makes one empty line, so lines[0]
        // exists.
        addLine(parts.empty() ? "" : parts[0], fontSize, 0, true);
        backgroundName = singleLineBackground(lines[0]->getContentSize().height, fontSize);
    } else if (parts.size() == 2) {
        backgroundName = "ui/common/tip_text_bg2.png";
        addLine(parts[0], fontSize, 17, false);
        addLine(parts[1], fontSize, -17, false);
    } else {
        // Three lines stand at heights 35, 0 and -35 around the middle.
        for (size_t i = 0; i < parts.size(); ++i) addLine(parts[i], fontSize, 35 - 35 * static_cast<float>(i), false);
    }
    background = engine::Sprite::createWithFrameName(backgroundName);
    if (!background) {
        engine::log("toast background missing: %s", backgroundName);
        return false;
    }
    addChild(background, 0);
    return true;
}

void TipText::addLine(const std::string& text, int fontSize, float y, bool wrapped) {
    // Wrapped text gets two thirds of the window, 640 of 960. A width of 0 leaves the line
    // unwrapped, as texts with '|' bring their own breaks.
    const float width = wrapped ? engine::Director::getInstance()->getWindowSize().width * 2 / 3 : 0;
    engine::Label* label = engine::Label::create(text, "HelveticaNeue-Bold", static_cast<float>(fontSize),
                                                 engine::Size(width, 0), engine::TextHAlignment::Center);
    label->setColor(kTextColour);
    label->setPositionY(y);
    addChild(label, 1);
    lines.push_back(label);
}

bool TipText::initWithNode(engine::Node* node) {
    if (!node || !placeOnScreen()) return false;
    content = node;
    addChild(content);
    return true;
}

// Old toasts must go before the new one is added: it carries the same tag, and the loop would
// remove it as well.
bool TipText::enterRunningScene(TipText* toast, int z) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        engine::log("toast: no running scene, not shown");
        return false;
    }
    while (engine::Node* old = running->getChildByTag(kTag)) old->removeFromParent();
    running->addChild(toast, z);
    return true;
}

// Relies on initWithText having succeeded, which guarantees a background. Without a running scene
// the toast is not added anywhere and goes with the autorelease pool.
void TipText::show(float holdSeconds, float fadeSeconds) {
    if (!enterRunningScene(this, 0)) return;
    for (engine::Label* line : lines) {
        // Starts invisible, so the line does not flash at full strength before its fade begins.
        line->setOpacity(0);
        line->runAction(fades(holdSeconds, fadeSeconds));
    }
    background->setOpacity(0);
    // The background's sequence alone ends in remove; the lines have the same timing and are
    // finished by then.
    background->runAction(engine::Sequence::create(fades(holdSeconds, fadeSeconds),
                                                   engine::CallFunction::create(this, &TipText::remove)));
}

void TipText::showNode(float holdSeconds, float fadeSeconds) {
    // Node toasts are added at 10000, far above the 0 of text toasts.
    if (!enterRunningScene(this, 10000)) return;
    content->runAction(engine::Sequence::create(fades(holdSeconds, fadeSeconds),
                                                engine::CallFunction::create(this, &TipText::remove)));
}

// Serves both kinds of toast: one of text has no content, one of a node has no background or
// lines. The actions are stopped before the toast leaves the scene, after which it may be freed.
void TipText::remove() {
    if (background) background->stopAllActions();
    for (engine::Label* line : lines) line->stopAllActions();
    if (content) content->stopAllActions();
    removeFromParent();
}

}  // namespace ui
