/*
 * Shows the active buffs as a row of icons. A buff update discards the whole row and builds a new
 * one, while the timer only rewrites the minutes on the icons already there.
 */
#include "ui/bag/BuffBar.h"

#include "dal/Buff.h"
#include "engine/Clock.h"
#include "ui/LayoutBox.h"
#include "ui/bag/BuffIcon.h"

namespace ui::bag {

BuffBar* BuffBar::create() { return engine::createAutoreleased<BuffBar>(); }

BuffBar::~BuffBar() = default;

bool BuffBar::init() {
    if (!engine::Node::init()) return false;
    dal::gBuff->buffUpdateEvent.attach(shared::bind_observer(&BuffBar::uiUpdate, this, autoObserver));
    // Runs before the timer is set, since updateTime() uses row without a null check.
    uiUpdate();
    schedule(&BuffBar::updateTime, TickSeconds);
    return true;
}

void BuffBar::uiUpdate() {
    if (row) row->removeFromParent();
    row = LayoutBox::create();
    for (const entities::BuffInfo& buff : dal::gBuff->buffs) {
        if (BuffIcon* icon = BuffIcon::createWithBuffInfo(buff)) row->addChild(icon);
    }
    row->layoutHorizontally(7);
    addChild(row);
}

void BuffBar::updateTime(float) {
    // One clock reading serves the whole row, so all icons count from the same moment.
    const std::int64_t now = engine::Clock::nowSeconds();
    for (engine::Node* child : row->getChildren()) {
        if (auto* icon = dynamic_cast<BuffIcon*>(child)) icon->updateTime(now);
    }
}

}  // namespace ui::bag
