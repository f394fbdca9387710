/*
 * Places fixed pictures around a point, which addBackdrop puts at the middle of the window before
 * it reuses addHeroes and adds the logo.
 */
#include "scene/loading/SceneBackdrop.h"

#include "engine/Director.h"
#include "engine/Sprite.h"

namespace scene::loading {

namespace {

// A picture that can't be created is skipped, so the others still appear.
void addSprite(engine::Node* parent, const char* file, float x, float y, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) return;
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    parent->addChild(sprite);
}

}  // namespace

void addHeroes(engine::Node* parent) {
    addSprite(parent, "scene/bg.pvr.ccz", 0, 0, 1);
    addSprite(parent, "scene/player1.pvr.ccz", -360, -20, 0.8f);
    addSprite(parent, "scene/player2.pvr.ccz", 477, -72, 0.8f);
}

void addBackdrop(engine::Node* parent) {
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    engine::Node* centre = engine::Node::create();
    // Offsets now count from the middle: at a width of 1000, the hero at -360 stands at 140 in the
    // parent.
    centre->setPosition(screen.width / 2, screen.height / 2);
    parent->addChild(centre);
    addHeroes(centre);
    addSprite(centre, "scene/welcome/logo_andriod.png", 0, 200, 1);
}

}  // namespace scene::loading
