#include "scene/main/NoticeTip.h"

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
    engine::Sprite* background = engine::Sprite::create("ui/common/notice_bg.png");
    if (!background) return false;
    setContentSize(background->getContentSize());
    addChild(background);
    numberLabel = engine::Label::create("0", "HelveticaNeue-Bold", 14);
    addChild(numberLabel);
    setVisible(false);
    return true;
}

NoticeTip* NoticeTip::AddTo(engine::Node* node) {
    node->addChild(this);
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
