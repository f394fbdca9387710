/*
 * Shows one product with its materials and lets the player choose how many to make. setItem reads
 * rule, bag and gold and derives largestCount and the starting count; the buttons then move the
 * count between those limits, and updateCount brings labels and buttons into line after a change.
 * make checks gold and bag room before it sends the request and sets pending, which blocks a
 * second request until onMakeReply. The materials' counts are read in setItem alone, so a changed
 * bag shows after the next setItem.
 */
#include "ui/workshop/ProductMaterialView.h"

#include <algorithm>
#include <limits>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/Workshop.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "entities/MakeRuleTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/workshop/MaterialItem.h"
#include "ui/workshop/WorkshopParts.h"

namespace ui::workshop {

namespace {

// From this level on, gemstones and tokens start at the largest affordable count instead of 1.
constexpr std::uint16_t BulkMinLevel = 30;

engine::Sprite* greyCopy(const char* file) { return GameUtils::spriteBecomeGray(bag::bagSprite(file)); }

// Null when no rule makes the product; setItem then leaves the materials empty and the count at 0.
const entities::MakeRuleTpl* ruleOf(std::uint32_t productId) {
    const auto& rules = entities::gTemplate->makeRules();
    const auto found = rules.find(productId);
    return found == rules.end() ? nullptr : found->second.get();
}

// How often the materials allow the rule (needs of 0 set no bound), at most MaxCount.
std::uint32_t materialsAllow(const entities::MakeRuleTpl& rule) {
    std::uint32_t fewest = ProductMaterialView::MaxCount;
    for (const entities::MakeRuleMaterialTpl& material : rule.materials) {
        if (material.count == 0) continue;
        // Whole makes per material, the scarcest deciding: 10 owned at 3 each gives 3, 4 owned at
        // 2 each gives 2, so the result is 2. A rule without materials stays at MaxCount.
        fewest = std::min(fewest, dal::gBag->getBagItemCountByTplId(material.tplid) / material.count);
    }
    return fewest;
}

// Dereferences itemTpl, so callers check first that the slot shows an item.
void showTemplateTip(bag::ItemSlot* slot) {
    if (bag::ItemTip* tip = bag::ItemTip::create(*slot->itemTpl)) TipInfo::show(slot, tip, false, true);
}

}  // namespace

ProductMaterialView* ProductMaterialView::create() { return engine::createAutoreleased<ProductMaterialView>(); }

bool ProductMaterialView::init() {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::Sprite* background = bag::bagSprite("ui/workshop/product/right_bg.png");
    addChild(background);
    setContentSize(background->getContentSize());
    for (unsigned i = 0; i < materials.size(); ++i) {
        materials[i] = MaterialItem::create();
        if (!materials[i]) return false;
        // Two columns, two rows 180 apart: cells 0 and 1 at y 224, cells 2 and 3 at y 44.
        materials[i]->setPosition(i % 2 == 0 ? -72 : 153, 224 - static_cast<float>(i / 2) * 180);
        addChild(materials[i]);
    }
    productSlot = bag::ItemSlot::create();
    productSlot->setBg("ui/workshop/product/item_bg.png");
    productSlot->displayEmpty();
    productSlot->setPosition(56, 152);
    addChild(productSlot);
    prevButton = addButton("ui/common/page_prev_n.png", "ui/common/page_prev_p.png", engine::Point(-144, -80), true);
    nextButton = addButton("ui/common/page_next_n.png", "ui/common/page_next_p.png", engine::Point(97, -80), true);
    makeButton = addButton("ui/workshop/product/product_btn_bg_n.png", "ui/workshop/product/product_btn_bg_s.png",
                           engine::Point(0, -190), false);
    engine::Sprite* countBackground = bag::bagSprite("ui/common/long_num_bg.png");
    countBackground->setPosition(0, -80);
    countBackground->setScaleX(0.9f);
    addChild(countBackground);
    countLabel = engine::Label::create("0", "HelveticaNeue", 26);
    countLabel->setPosition(0, -80);
    addChild(countLabel);
    for (const char* file : {"ui/workshop/product/product_cost_bg.png", "ui/workshop/product/cost_label.png"}) {
        engine::Sprite* sprite = bag::bagSprite(file);
        sprite->setPosition(0, -130);
        addChild(sprite);
    }
    costLabel = textLabel("0", "HelveticaNeue", 16, engine::Rgb{255, 255, 255}, engine::Point(0, 0.5f));
    costLabel->setPosition(70, -130);
    addChild(costLabel);
    effect = engine::Sprite::create();
    const engine::Size slotSize = productSlot->getContentSize();
    // The effect is anchored at (0, 0), so it is moved back from the slot's position by half the
    // slot's size and 3 more to cover it with a small margin.
    effect->setPosition(productSlot->getPosition() - engine::Point(slotSize.width / 2 + 3, slotSize.height / 2 + 3));
    effect->setAnchorPoint(engine::Point(0, 0));
    effect->setVisible(false);
    addChild(effect);
    // Has to come last: it writes to the labels, buttons and material cells made above.
    clean();
    return true;
}

Button* ProductMaterialView::addButton(const char* normal, const char* selected, const engine::Point& at,
                                       bool leftAnchored) {
    // The three buttons share one handler, which tells them apart by sender.
    Button* button = Button::create(bag::bagSprite(normal), bag::bagSprite(selected), greyCopy(normal),
                                    Button::Handler(shared::bind_observer(&ProductMaterialView::onMenuClick, this, autoObserver)));
    if (leftAnchored) button->setAnchorPoint(engine::Point(0, 0.5f));
    button->setPosition(at);
    addChild(button);
    return button;
}

// Leaves productId, the product's slot and pending as they are, so setItem can show the held
// product again and a running request still blocks the make button. With count 0 and largestCount
// -1, updateCount disables all three buttons.
void ProductMaterialView::clean() {
    count = 0;
    unitCost = 0;
    largestCount = -1;
    updateCount();
    for (MaterialItem* material : materials) material->clean();
}

void ProductMaterialView::setItem(std::uint32_t id) {
    clean();
    // HeldItem keeps the earlier productId, which reloads the same product with the present bag
    // counts. Id 0 clears the choice.
    if (id != static_cast<std::uint32_t>(HeldItem)) productId = id;
    const entities::ItemTpl* product = productId ? entities::gTemplate->findItemTpl(productId) : nullptr;
    productIsEquip = product && product->toItemEquipTpl();
    if (product) {
        productSlot->displayItem(*product);
    } else {
        productSlot->displayEmpty();
    }
    const entities::MakeRuleTpl* rule = product ? ruleOf(productId) : nullptr;
    if (rule) {
        unitCost = rule->cost;
        // Materials past the fourth still bound the count; only four have a cell.
        for (std::size_t i = 0; i < rule->materials.size() && i < materials.size(); ++i) {
            const entities::MakeRuleMaterialTpl& material = rule->materials[i];
            // Without a template the cell keeps the empty picture from clean, but still gets its
            // counts.
            if (const entities::ItemTpl* tpl = entities::gTemplate->findItemTpl(material.tplid)) materials[i]->displayItem(*tpl);
            materials[i]->setCounts(dal::gBag->getBagItemCountByTplId(material.tplid), material.count);
        }
        // At most MaxCount, so it fits the signed field and later the 16-bit request.
        largestCount = static_cast<std::int32_t>(materialsAllow(*rule));
        count = largestCount > 0 ? 1 : 0;
        const bool bulk = product->toItemPropGemstoneTpl() || product->toItemPropTokenTpl();
        if (!productIsEquip && bulk && largestCount > 1 && dal::gCharacter->selfInfo.level >= BulkMinLevel) {
            // A free rule is not divided by its cost of 0. With largestCount 12, 500 gold and a
            // cost of 60, byGold is 8 and the count starts at 8; with less gold than one costs it
            // starts at 0.
            const std::uint32_t byGold = unitCost == 0 ? MaxCount : gold() / unitCost;
            count = static_cast<std::int32_t>(std::min<std::uint32_t>(static_cast<std::uint32_t>(largestCount), byGold));
        }
        updateCount();
    }
    // Fires on each call, also when no product or rule was found.
    productShownEvent.trigger(productId);
}

void ProductMaterialView::updateCount() {
    countLabel->setText(std::to_string(count));
    // Widened to 64 bits before multiplying, since up to 65535 pieces times the unit cost can pass
    // 32 bits.
    setUnsignedText(costLabel, static_cast<std::uint64_t>(std::max(count, 0)) * unitCost);
    makeButton->setEnabled(count > 0 && !pending);
    prevButton->setEnabled(count > 1);
    nextButton->setEnabled(count < largestCount);
}

void ProductMaterialView::onMenuClick(engine::Object* sender) {
    playClickSound();
    // Stops at 1; a count of 0 is left alone.
    if (sender == prevButton && count >= 2) --count;
    if (sender == nextButton && count < largestCount) ++count;
    if (sender == makeButton) make();
    // Runs after make too, so the button is disabled as soon as pending is set.
    updateCount();
}

// Gold is checked here because the next button is bound by materials, not by gold. The first
// failing check gives its alert and leaves pending unset, so the player can try again.
void ProductMaterialView::make() {
    if (count <= 0 || pending) return;
    const auto total = static_cast<std::uint64_t>(count) * unitCost;
    const auto pieces = static_cast<std::uint16_t>(count);
    if (gold() < total) {
        alertKey("gold_not_enough");
    } else if (!dal::gBag->checkCanInBag(productId, false, pieces)) {
        alertKey("bag_grid_not_enough");
    } else {
        // Set before the request goes out, so that a reply can only come after it and its reset is
        // not overwritten.
        pending = true;
        dal::gWorkshop->product(productId, pieces);
    }
}

// Enables the make button again if the count is above 0; the count and the materials stay as they
// were.
void ProductMaterialView::onMakeReply() {
    pending = false;
    updateCount();
}

// Does not end the wait; that is left to onMakeReply.
void ProductMaterialView::onMakeSuccess() {
    toastKey("workshop.product_success");
    playOnce(effect, "effect/ui/sjtx");
}

// The product's slot is tried before the materials, and the first filled slot under the touch ends
// the search. Empty slots are passed over, as they have no template to show.
void ProductMaterialView::onTouch(engine::Touch* touch) {
    if (productSlot->itemTpl && slotHolds(*productSlot, touch)) {
        showTemplateTip(productSlot);
        return;
    }
    for (MaterialItem* material : materials) {
        if (material->itemTpl && slotHolds(*material, touch)) {
            showTemplateTip(material);
            return;
        }
    }
}

}  // namespace ui::workshop
