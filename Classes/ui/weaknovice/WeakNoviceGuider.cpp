#include "ui/weaknovice/WeakNoviceGuider.h"

#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "ui/SpriteLoad.h"

namespace ui::weaknovice {

WeakNoviceGuider* WeakNoviceGuider::create() { return engine::createAutoreleased<WeakNoviceGuider>(); }

bool WeakNoviceGuider::init() {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_NOVICE);
    setAnchorPoint(engine::Point(0, 0));
    lineIndex = 0;
    direction = DIRECTION_LEFT_ABOVE;
    engine::FrameCache::getInstance()->addSheet("ui/drama/1001_half.plist");
    portrait = fixedSprite("ui/drama/1001_half.png");
    addChild(portrait, 0);
    bubble = fixedSprite("ui/novice/description_bg.png");
    addChild(bubble, 1);
    textNode = engine::Node::create();
    textNode->setAnchorPoint(engine::Point(0, 0));
    addChild(textNode, 1);
    return true;
}

void WeakNoviceGuider::setGuilderIcon(engine::Sprite* icon) {
    if (!icon) return;
    if (portrait) portrait->removeFromParent();
    portrait = icon;
    addChild(portrait, 0);
}

void WeakNoviceGuider::cleanLabel() {
    lineIndex = 0;
    textNode->removeAllChildren();
}

void WeakNoviceGuider::setString(const char* text, const engine::Rgb& colour, bool newLine, float unused) {
    setString(-1, text, colour, newLine, unused);
}

void WeakNoviceGuider::setString(signed char pad, const char* text, const engine::Rgb& colour, bool newLine, float) {
    if (newLine) ++lineIndex;
    ColorLabel* line = lineAt(lineIndex);
    line->setString(pad, text, colour, FontSize, FontName);
    const float height = line->getContentSize().height;
    line->setPosition(0, -(lineIndex + 1) * height);
    textNode->setContentSize(engine::Size(static_cast<float>(static_cast<int>(bubble->getContentSize().width)),
                                          static_cast<float>(static_cast<int>((lineIndex + 1) * height))));
    if (newLine) setDirection(direction);
}

void WeakNoviceGuider::setString(const std::vector<LabelInfo>& runs, float width) {
    ColorLabel* line = lineAt(0);
    line->setString(runs, width, FontSize, FontName);
    line->setPosition(0, 0);
    textNode->setContentSize(engine::Size(bubble->getContentSize().width, line->getContentSize().height));
}

ColorLabel* WeakNoviceGuider::getLine(int index) const {
    return dynamic_cast<ColorLabel*>(textNode->getChildByTag(index));
}

ColorLabel* WeakNoviceGuider::lineAt(int index) {
    if (ColorLabel* line = getLine(index)) return line;
    ColorLabel* line = ColorLabel::create();
    textNode->addChild(line, 0, index);
    return line;
}

void WeakNoviceGuider::setDirection(DirectionType newDirection) {
    direction = newDirection;
    const float screenWidth = engine::Director::getInstance()->getWindowSize().width;
    const engine::Size bubbleSize = bubble->getContentSize();
    const engine::Size portraitSize = portrait->getContentSize();
    const float bw = bubbleSize.width, bh = bubbleSize.height;
    const float th = textNode->getContentSize().height;
    const float a = static_cast<float>(static_cast<int>(portraitSize.height / 2 + 20));
    const float left = portraitSize.width / 2, right = screenWidth - portraitSize.width / 2;
    portrait->setFlipX(direction == DIRECTION_LEFT_ABOVE || direction == DIRECTION_LEFT_BELOW);
    switch (direction) {
        case DIRECTION_LEFT_ABOVE:
            bubble->setScaleX(1);
            bubble->setScaleY(1);
            bubble->setPosition(bw / 2 - 25, bh / 2);
            textNode->setPosition(0, bh / 2 + 10 + th / 2);
            placePortrait(engine::Point(left, a));
            return;
        case DIRECTION_RIGHT_ABOVE:
            bubble->setScaleX(-1);
            bubble->setScaleY(1);
            bubble->setPosition(28 - bw / 2, bh / 2);
            textNode->setPosition(50 - bw, bh / 2 + 10 + th / 2);
            placePortrait(engine::Point(right, a));
            return;
        case DIRECTION_LEFT_BELOW:
            bubble->setScaleX(1);
            bubble->setScaleY(-1);
            bubble->setPosition(bw / 2 - 25, -bh / 2);
            textNode->setPosition(0, -bh / 2 - 10 + th / 2);
            placePortrait(engine::Point(left, a));
            return;
        case DIRECTION_RIGHT_BELOW:
            bubble->setScaleX(-1);
            bubble->setScaleY(-1);
            bubble->setPosition(bw / 2 - 25, -bh / 2);
            textNode->setPosition(0, -bh / 2 - 10 + th / 2);
            placePortrait(engine::Point(right, a));
            return;
    }
    placePortrait(portrait->getPosition());
}

void WeakNoviceGuider::placePortrait(const engine::Point& screen) {
    portrait->setPosition(screen);
    portrait->setPosition(convertToNodeSpace(portrait->getPosition()));
}

}  // namespace ui::weaknovice
