/*
 * Builds a small count badge from a background sprite and a label, hidden until setNumber gets a
 * positive count. A caller creates it, attaches it with AddTo and then feeds it counts. AddTo
 * places it by the content size that init took from the background.
 */
#include "scene/main/NoticeTip.h"

#include "engine/Log.h"

#include <string>

#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace scene::main {

namespace {
constexpr std::uint32_t kLargestShown = 99;
}

NoticeTip* NoticeTip::create() {
    auto* badge = new NoticeTip();
    if (!badge->init()) {
        delete badge;
        return nullptr;
    }
    badge->autorelease();
    return badge;
}

bool NoticeTip::init() {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    // without its art the badge still counts, as a bare number
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        setContentSize(background->getContentSize());
        addChild(background);
    } else {
        engine::log("notice badge: no %s", kBackground);
    }
    numberLabel = engine::Label::create("0", "HelveticaNeue-Bold", 14);
    addChild(numberLabel);
    setVisible(false);
    return true;
}

NoticeTip* NoticeTip::AddTo(engine::Node* node) {
    if (!node) return this;  // the button's art is missing: the badge stays unattached
    node->addChild(this);
    // Half the badge's own size in from the left and top edges, with y counted from the bottom: a
    // 20 by 20 badge on a node 60 high is placed at (10, 50).
    setPosition(engine::Point(getContentSize().width / 2, node->getContentSize().height - getContentSize().height / 2));
    return this;
}

void NoticeTip::setNumber(std::uint32_t count) {
    if (count == 0) {
        setVisible(false);
        return;
    }
    numberLabel->setText(count > kLargestShown ? "..." : std::to_string(count));
    setVisible(true);
}

}  // namespace scene::main
