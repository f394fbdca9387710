/*
 * Builds one row for an activity stage and hit-tests touches against it. The energy colour and the
 * run count are worked out once during init, so a change in energy or runs needs a new row to show
 * up.
 */
#include "ui/story/DetailItem.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/QuestTpl.h"
#include "ui/FrameSprite.h"
#include "ui/story/ActiveDropWindow.h"

namespace ui::story {

namespace {

engine::Label* rightAligned(const std::string& text, float width, float x, float y) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", 16, engine::Size(width, 30), engine::TextHAlignment::Right);
    label->setPosition(x, y);
    return label;
}

}  // namespace

DetailItem* DetailItem::create(const entities::ActiveInfo& stage) {
    auto* item = new DetailItem();
    if (!item->init(stage)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool DetailItem::init(const entities::ActiveInfo& entry) {
    if (!entry.tpl || !engine::Node::init()) return false;
    // The entry is copied into the member, so the row does not depend on the caller's object
    // afterwards.
    stage = entry;
    // A stage with no runs left gets the gray background, but checkClick still reports hits on it.
    background = stage.runsLeft == 0 ? FrameSprite::createGray("ui/story/active_bg.png")
                                     : FrameSprite::create("ui/story/active_bg.png");
    setContentSize(background->getContentSize());
    addChild(background);
    titleLabel = engine::Label::create(ActiveDropWindow::titleOf(stage), "HelveticaNeue", 20);
    titleLabel->setAnchorPoint(engine::Point(0, 0.5f));
    titleLabel->setPositionX(-180);
    addChild(titleLabel);
    const std::uint16_t cost = stage.tpl->cost;
    costLabel = rightAligned(GameUtils::formatLocalized("story.active_cost", "u", unsigned(cost)), 200, 90, 25);
    // Red means the energy is below the cost; having exactly the cost already counts as enough and
    // shows green.
    costLabel->setColor(dal::gCharacter->energy < cost ? engine::Rgb{255, 0, 0} : engine::Rgb{0, 180, 0});
    addChild(costLabel);
    runsLabel = rightAligned(GameUtils::formatLocalized("story.active_times", "d", int(stage.runsLeft)), 150, 90, -25);
    addChild(runsLabel);
    return true;
}

bool DetailItem::checkClick(engine::Touch* touch) const {
    // The touch is converted into the background's own space, so the test runs from 0 to its size
    // wherever the row is placed. Touches exactly on an edge count as hits.
    const engine::Point at = background->convertTouchToNodeSpace(touch);
    const engine::Size size = background->getContentSize();
    return at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height;
}

}  // namespace ui::story
