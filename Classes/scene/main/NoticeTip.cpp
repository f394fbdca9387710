#include "scene/main/NoticeTip.h"

#include "engine/Label.h"
#include "ui/FrameSprite.h"

namespace scene::main {

NoticeTip* NoticeTip::create() { return engine::createAutoreleased<NoticeTip>(); }

bool NoticeTip::init() {
    if (!engine::Node::init()) return false;
    addChild(ui::FrameSprite::create("ui/common/notice_tip.png"));
    label = engine::Label::create("", "HelveticaNeue-Bold", 18);
    addChild(label);
    setVisible(false);
    return true;
}

void NoticeTip::AddTo(engine::Node* node) {
    if (!node) return;
    setPosition(0, node->getContentSize().height);
    node->addChild(this, 10);
}

void NoticeTip::setNumber(std::uint32_t value) {
    number = value;
    setVisible(value != 0);
    label->setText(value > kMaxShown ? "..." : std::to_string(value));
}

std::string NoticeTip::getText() const { return isVisible() ? label->getText() : ""; }

}  // namespace scene::main
