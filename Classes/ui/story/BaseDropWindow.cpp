/*
 * Builds the body shared by the stage popups: a title, the energy cost, the runs left and a row of
 * item slots for the drops. A derived window calls initWithDropList once with its stage's values;
 * that creates the labels, fills the runs line, places the head and then adds the drops.
 * Afterwards updateLeftAndBuyTime can refresh the runs line on its own, and a click on a slot
 * opens that item's tip.
 */
#include "ui/story/BaseDropWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::story {

namespace {

constexpr const char* kFont = "HelveticaNeue";
constexpr std::uint32_t kLastCurrencyId = 8;  // ids 1 to 8 are currencies, not items to show
constexpr engine::Rgb kRed{255, 0, 0};

engine::Sprite* placed(const char* frame, float y) {
    engine::Sprite* sprite = FrameSprite::create(frame);
    sprite->setPositionY(y);
    return sprite;
}

}  // namespace

bool BaseDropWindow::initWithDropList(const std::string& title, std::uint16_t cost, int runsLeft, int buysLeft,
                                      const std::vector<entities::DropItem>& drops, bool centred) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!initWithBackground("ui/common/tipframe.png", true, 32, 35)) return false;
    addChild(placed("ui/story/storydrop/reward_bg.png", 80));
    titleLabel = engine::Label::create(title, kFont, 30);
    titleLabel->setColor(engine::Rgb{254, 239, 94});
    costLabel = engine::Label::create(GameUtils::formatLocalized("story.active_cost", "u", unsigned(cost)), kFont, 20);
    costLabel->setHorizontalAlignment(engine::TextHAlignment::Right);
    // Red warns that the character's energy is below the cost; the colour is picked here, from the
    // energy held while the popup is built.
    costLabel->setColor(dal::gCharacter->energy < cost ? kRed : engine::Rgb{0, 180, 0});
    // The text starts empty and stays so when the runs are negative, since updateLeftAndBuyTime
    // then returns early.
    runsLabel = engine::Label::create("", kFont, 20, engine::Size(230, 0), engine::TextHAlignment::Left);
    addChild(titleLabel);
    addChild(costLabel);
    addChild(runsLabel);
    // Needs runsLabel to exist already, so it follows the creation of the labels.
    updateLeftAndBuyTime(runsLeft, buysLeft);
    layoutHead(centred);
    addChild(placed("ui/story/storydrop/drop.png", 3));
    addDropRow(drops);
    return true;
}

// The centred head stacks the three labels on x = 0. Otherwise the title moves left to -130, and
// cost and runs are anchored by their left edge so that they form one left-aligned column.
void BaseDropWindow::layoutHead(bool centred) {
    if (centred) {
        titleLabel->setPosition(0, 110);
        costLabel->setPosition(0, 65);
        runsLabel->setPosition(0, 40);
        return;
    }
    titleLabel->setPosition(-130, 110);
    costLabel->setAnchorPoint(engine::Point(0, 0));
    costLabel->setHorizontalAlignment(engine::TextHAlignment::Left);
    costLabel->setPosition(0, 95);
    runsLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // The x is read back from the cost label, so moving that label moves both lines of the column.
    runsLabel->setPosition(costLabel->getPositionX(), 65);
}

void BaseDropWindow::addDropRow(const std::vector<entities::DropItem>& drops) {
    LayoutBox* row = LayoutBox::create();
    for (const entities::DropItem& drop : drops) {
        // A drop is left out if it has no template, is a currency or fails its profession check.
        // Id 8 is skipped, and id 9 is the first that can be shown.
        if (!drop.tpl || drop.tpl->tplid <= kLastCurrencyId || !drop.checkNeedProfession()) continue;
        bag::ItemSlot* slot = bag::ItemSlot::create();
        slot->displayItem(*drop.tpl);
        slot->setTouchPriority(kTouchPriority);
        slot->setClickHandler(shared::bind(&BaseDropWindow::onItemSlotClick, this));
        row->addChild(slot);
    }
    // The slots are spaced after the loop because the layout needs the full set of children.
    row->layoutHorizontally(20);
    row->setPosition(30, -20);
    addChild(row);
}

void BaseDropWindow::updateLeftAndBuyTime(int runsLeft, int buysLeft) {
    if (runsLeft < 0) return;
    // Negative purchases select the text with one number. With 2 runs and 3 purchases both are
    // shown, and 0 purchases still uses the two-number text.
    runsLabel->setText(buysLeft < 0 ? GameUtils::formatLocalized("story.active_times", "d", runsLeft)
                                    : GameUtils::formatLocalized("story.active_times_buy", "dd", runsLeft, buysLeft));
    // Setting the colour on both branches turns a red line white again once runs are available.
    runsLabel->setColor(runsLeft == 0 ? kRed : engine::Rgb{255, 255, 255});
}

void BaseDropWindow::onItemSlotClick(engine::Object* sender) {
    auto* slot = dynamic_cast<bag::ItemSlot*>(sender);
    // The template is looked up again by id. A sender that is not a slot, a slot without an item
    // or an id not found leaves tpl null, and no tip is shown.
    const entities::ItemTpl* tpl = slot && slot->itemTpl ? entities::gTemplate->findItemTpl(slot->itemTpl->tplid) : nullptr;
    if (tpl) TipInfo::show(slot, bag::ItemTip::create(*tpl), false, true);
}

}  // namespace ui::story
