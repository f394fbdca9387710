/*
 * Builds the shared top part of a buy-count dialog and keeps its price line up to date. addTo
 * creates the nodes, hangs them in the dialog and returns their pointers by value; showTotal then
 * uses those pointers whenever the count changes. The returned object does nothing to keep the
 * nodes alive, so it must not be used after they are gone.
 */
#include "ui/BuyPanel.h"

#include <string>

#include "GameUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/BaseWindow.h"
#include "ui/FrameSprite.h"

namespace ui {

namespace {

// The caption, the total and the icon share this height and a middle-left anchor, which keeps them
// on one line.
constexpr float kTotalY = 60;

// With the anchor at the left edge, x stays the text's start and a longer text grows to the right
// only.
engine::Label* leftLabel(const std::string& text, const engine::Rgb& colour, float x, float y) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", 18);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(colour);
    label->setPosition(x, y);
    return label;
}

}  // namespace

BuyPanel BuyPanel::addTo(engine::Node* dialog, const entities::ItemTpl& item, std::uint32_t unitPrice,
                         const char* iconFrame, float iconGap, const bag::ItemSlot::Handler& onSlotClick) {
    engine::Sprite* title = FrameSprite::create("ui/market/buy_title.png");
    title->setPositionY(215);
    dialog->addChild(title);
    BuyPanel parts;
    parts.iconGap = iconGap;
    parts.panel = FrameSprite::create("ui/common/buy_panel_bg.png");
    parts.panel->setPositionY(85);
    dialog->addChild(parts.panel);
    parts.slot = bag::ItemSlot::create();
    parts.slot->displayItem(item);
    parts.slot->setPosition(120, 110);
    parts.slot->setTouchPriority(BaseWindow::kTouchPriority);
    parts.slot->setClickHandler(onSlotClick);
    parts.panel->addChild(parts.slot);
    parts.panel->addChild(leftLabel(item.name, engine::Rgb{208, 184, 64}, 145, 100));
    engine::Label* caption = leftLabel(GameUtils::getLocalizedString("market.buy_total"), engine::Rgb{207, 157, 98}, 145, kTotalY);
    parts.panel->addChild(caption);
    // The caption is translated, so its width varies; the total starts at its measured right edge.
    parts.totalLabel = leftLabel("", engine::Rgb{255, 255, 255}, caption->getBoundingBox().maxX(), kTotalY);
    parts.panel->addChild(parts.totalLabel);
    parts.icon = FrameSprite::create(iconFrame);
    parts.icon->setAnchorPoint(engine::Point(0, 0.5f));
    parts.icon->setPositionY(kTotalY);
    parts.panel->addChild(parts.icon);
    // This comes last because it needs the label, the icon and the gap, and gives the icon its x.
    parts.showTotal(unitPrice);
    return parts;
}

// With the text's right edge at 230 and a gap of 4, the icon's left edge lands at 234.
void BuyPanel::showTotal(std::uint64_t total) const {
    totalLabel->setText(std::to_string(total));
    icon->setPositionX(totalLabel->getBoundingBox().maxX() + iconGap);
}

}  // namespace ui
