/*
 * Puts a dimmed, full-screen demonstration over the running scene, with a pointer, a text panel
 * and a sample slot that moves once. show builds the layer and adds it; init only forwards to
 * initWithPos, which does the work. The layer claims the touches that reach it, and the end of a
 * touch removes it.
 */
#include "ui/army/mercenary/HelpLayer.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/SpriteLoad.h"
#include "ui/army/mercenary/ItemSlot.h"

namespace ui::army::mercenary {

namespace {

// Shared offset for the panel and both ends of the slot's path: the point (100, 200) gives (140,
// 257).
const engine::Point kBesideSlot(40, 57);
constexpr float kMoveSeconds = 2;
constexpr float kHoldSeconds = 0.5f;

}  // namespace

void HelpLayer::show(const engine::Point& from, const engine::Point& to) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    HelpLayer* layer = engine::createAutoreleased<HelpLayer>(from, to);
    if (scene && layer) scene->addChild(layer);
}

bool HelpLayer::init(const engine::Point& from, const engine::Point& to) { return initWithPos(from, to); }

bool HelpLayer::initWithPos(const engine::Point& from, const engine::Point& to) {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARMY);
    setTag(kTag);
    setTouchEnabled(true);
    setTouchPriority(-128);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    // A sprite without a picture, sized to the screen, makes the shade; opacity 128 of 255 is
    // about half. It is added first so that the rest is drawn over it.
    engine::Sprite* shade = engine::Sprite::create();
    shade->setTextureRect(engine::Rect(0, 0, screen.width, screen.height));
    shade->setColor(engine::colours::black);
    shade->setOpacity(128);
    shade->setPosition(screen.width / 2, screen.height / 2);
    addChild(shade);
    engine::Sprite* description = fixedSprite("ui/army/mercenary_help_desc.png");
    description->setPosition(screen.width / 2, description->getContentSize().height / 2);
    addChild(description);
    pointer = animatedSprite("effect/ui/yingdao.animate.plist", "effect/ui/yingdao", true);
    // The build goes on without a pointer, whereas a missing demoSlot below makes it fail.
    if (pointer) {
        pointer->setPosition(from);
        addChild(pointer);
    }
    engine::Sprite* panel = fixedSprite("ui/army/mercenary_help_txtbg.png");
    panel->setAnchorPoint(engine::Point(0, 0));
    panel->setPosition(from + kBesideSlot);
    addChild(panel);
    engine::Label* text = engine::Label::create(GameUtils::getLocalizedString("army.mercenary.help_tip"), "HelveticaNeue",
                                                20, engine::Size(325, 0), engine::TextHAlignment::Left);
    text->setAnchorPoint(engine::Point(0, 1));
    text->setPosition(50, panel->getContentSize().height - 30);
    panel->addChild(text);
    demoPlayer.nickname = GameUtils::getLocalizedString("army.mercenary.help_nickname");
    demoSlot = ItemSlot::create(true);
    if (!demoSlot) return false;
    demoSlot->displayItem(demoPlayer);
    demoSlot->setPosition(to + kBesideSlot);
    addChild(demoSlot);
    // Runs once: 2 seconds of movement ending at the panel's corner, half a second at rest, then
    // hidden after 2.5 seconds in all. The layer itself stays until touched.
    demoSlot->runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, from + kBesideSlot),
                                                 engine::Delay::create(kHoldSeconds), engine::Hide::create()));
    return true;
}

bool HelpLayer::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

// Removal can destroy this layer, so nothing may use its members afterwards.
void HelpLayer::onTouchEnded(engine::Touch*, engine::TouchEvent*) { removeFromParent(); }

}  // namespace ui::army::mercenary
