/*
 * Shows an equipment and an optional stone with the attributes before and after strengthening, the
 * cost and the success rate, and sends the request. setItem and setStone each store an id, mirror
 * it in gWorkshop's selectedItems and recompute the rate, which depends on both. A click passes
 * the gold check and, for an unbound item, a question before send sets pending. onReply or refresh
 * clears it, and refresh also plays the result and reads both items from the bag again.
 */
#include "ui/workshop/StrengthPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "GameUtils.h"
#include "dal/Bag.h"
#include "dal/Workshop.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/TipBox.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/workshop/StrengResultEff.h"
#include "ui/workshop/WorkshopParts.h"

namespace ui::workshop {

namespace {

const engine::Rgb Gold{255, 208, 20};
const engine::Point Corner(0, 0);
constexpr const char* Font = "HelveticaNeue";
constexpr const char* BoldFont = "HelveticaNeue-Bold";

bag::ItemSlot* slotOn(const char* background, const engine::Point& at, int tag) {
    bag::ItemSlot* slot = bag::ItemSlot::create();
    slot->setBg(background);
    slot->displayEmpty();
    slot->setPosition(at);
    slot->setTag(tag);
    return slot;
}

}  // namespace

StrengthPanel* StrengthPanel::create() { return engine::createAutoreleased<StrengthPanel>(); }

// Levels 0 to 2 give 100, 3 to 9 give 100 - 10 * level, and from 10 on the base is 1. A negative
// bonus counts as 0 and the sum stops at 100: level 9 with a bonus of 25 gives 10 + 25 = 35.
unsigned StrengthPanel::rateOf(std::uint8_t level, std::int32_t bonus) {
    int rate = 1;
    if (level <= 2) {
        rate = 100;
    } else if (level <= 9) {
        rate = 100 - 10 * level;
    }
    // Wide: a stone's bonus on top of a high base must not wrap.
    const long long total = static_cast<long long>(rate) + std::max(bonus, 0);
    return static_cast<unsigned>(std::min<long long>(total, 100));
}

// Each level adds a tenth of the base plus 5, and the fraction is dropped only at the end. Base
// 100 at level 3 gives 100 + 3 * 15 = 145; base 33 at level 1 gives 41.3, shown as 41.
int StrengthPanel::attributeAt(std::int32_t base, unsigned level) {
    return static_cast<int>(std::trunc(base + level * (base * 0.1 + 5)));
}

bool StrengthPanel::init() {
    if (!engine::Layer::init()) return false;
    engine::Sprite* background = bag::bagSprite("ui/workshop/strengthen/strengthen_bg.png");
    addChild(background);
    setContentSize(background->getContentSize());
    equipSlot = slotOn("ui/workshop/strengthen/strengthen_item_bg.png", engine::Point(-74, 184), 0);
    stoneSlot = slotOn("ui/workshop/strengthen/strengthen_stone_bg.png", engine::Point(167, 184), 1);
    addChild(equipSlot);
    addChild(stoneSlot);
    const std::pair<const char*, engine::Point> sprites[] = {
        {"ui/workshop/strengthen/strengthen_property_bg.png", engine::Point(4, -14)},
        {"ui/workshop/strengthen/strengthen_before_label_spr.png", engine::Point(-71, 30)},
        {"ui/workshop/strengthen/strengthen_after_label_spr.png", engine::Point(60, 30)}};
    for (const auto& [file, at] : sprites) {
        engine::Sprite* sprite = bag::bagSprite(file);
        sprite->setPosition(at);
        addChild(sprite);
    }
    equipName = textLabel("", Font, 16, Gold, engine::Point(0.5f, 0.5f));
    equipName->setPosition(-120, 86);
    stoneName = textLabel("", Font, 16, Gold, engine::Point(0.5f, 0.5f));
    stoneName->setPosition(123, 86);
    addChild(equipName);
    addChild(stoneName);
    for (unsigned row = 0; row < 2; ++row) {
        const float y = row == 0 ? -17 : -48;
        nowRows[row] = textLabel("", Font, 16, engine::Rgb{255, 255, 255}, Corner);
        nowRows[row]->setPosition(-130, y);
        nextRows[row] = textLabel("", Font, 16, engine::Rgb{255, 255, 255}, Corner);
        nextRows[row]->setPosition(14, y);
        addChild(nowRows[row]);
        addChild(nextRows[row]);
    }
    costTitle = textLabel(GameUtils::getLocalizedString("workshop.strength_cost"), BoldFont, 16, Gold, Corner);
    costTitle->setPosition(-130, -87);
    rateTitle = textLabel(GameUtils::getLocalizedString("workshop.strength_rate"), BoldFont, 16, Gold, Corner);
    rateTitle->setPosition(10, -87);
    costValue = textLabel("", BoldFont, 16, Gold, Corner);
    // Placed by the measured width of the localized title, so the value starts 5 units after it in
    // any language.
    costValue->setPosition(-130 + costTitle->getContentSize().width + 5, -87);
    rateValue = textLabel("", BoldFont, 16, Gold, Corner);
    rateValue->setPosition(10 + rateTitle->getContentSize().width + 5, -87);
    for (engine::Label* label : {costTitle, rateTitle, costValue, rateValue}) addChild(label);
    maxSprite = bag::bagSprite("ui/workshop/strengthen/strength_txt_max.png");
    maxSprite->setPosition(4, -75);
    maxSprite->setVisible(false);
    addChild(maxSprite);
    return true;
}

void StrengthPanel::onEnter() {
    engine::Layer::onEnter();
    // onEnter runs again whenever the panel re-enters the scene, but the button must be made only
    // once.
    if (strengthButton) return;
    strengthButton = Button::create("ui/workshop/strengthen/strengthen_qh_btn_n.png",
                                    "ui/workshop/strengthen/strengthen_qh_btn_s.png",
                                    "ui/workshop/strengthen/strengthen_qh_btn_d.png",
                                    Button::Handler(shared::bind_observer(&StrengthPanel::onStrengthClick, this, autoObserver)));
    strengthButton->setPosition(4, -189);
    strengthButton->setEnabled(false);
    addChild(strengthButton);
    // An item may have been set before the button existed, so its state is brought up to date
    // here.
    updateButton();
}

engine::Label* StrengthPanel::getRowLabel(bool next, unsigned row) const {
    return row < 2 ? (next ? nextRows[row] : nowRows[row]) : nullptr;
}

// Empties the equipment side but leaves equipId alone, which lets setItem redraw a held item. A
// cost of 0 also keeps the button off.
void StrengthPanel::cleanEquip() {
    cost = 0;
    atMax = false;
    costTitle->setVisible(true);
    rateTitle->setVisible(true);
    costValue->setText("");
    rateValue->setText("");
    for (unsigned row = 0; row < 2; ++row) {
        nowRows[row]->setText("");
        nextRows[row]->setText("");
    }
    equipName->setText("");
    maxSprite->setVisible(false);
    equipSlot->displayEmpty();
}

// HeldItem keeps the current equipId and draws it again; any other id replaces it, and 0 empties
// the slot.
void StrengthPanel::setItem(std::uint64_t itemId) {
    cleanEquip();
    if (itemId != HeldItem) equipId = itemId;
    dal::gWorkshop->selectedItems[0] = equipId;
    const entities::ItemInfo* item = equipId ? dal::gBag->findItemByItemId(equipId) : nullptr;
    const entities::ItemEquipInfo* equip = item ? item->toItemEquipInfo() : nullptr;
    // The panel stays as cleanEquip left it; with cost at 0, updateButton disables the button even
    // if equipId is still set.
    if (!equip) {
        setRate();
        updateButton();
        return;
    }
    equipSlot->displayItem(*equip, true);
    std::string name = equip->tpl->name;
    if (equip->strengthLevel > 0) name += "+" + std::to_string(equip->strengthLevel);
    equipName->setText(name);
    const std::uint8_t maximum = equip->equipTpl().maxStrength;
    // Has to be known before setCost, setRate, fillRows and updateButton, which all read it.
    atMax = equip->strengthLevel >= maximum;
    setCost(*equip);
    setRate();
    engine::log("ismax:%s , strength:%u, max:%u", atMax ? "true" : "false", static_cast<unsigned>(equip->strengthLevel),
                static_cast<unsigned>(maximum));
    fillRows(*equip);
    updateButton();
}

void StrengthPanel::fillRows(const entities::ItemEquipInfo& equip) {
    const auto& rows = equip.equipTpl().attributes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const unsigned row = i == 0 ? 0 : 1;
        const char* name = entities::getNameFromEnum(static_cast<entities::AttributeType>(rows[i].type));
        const auto text = [&](unsigned level) {
            return std::string(name) + " +" + std::to_string(attributeAt(rows[i].value, level));
        };
        nowRows[row]->setText(text(equip.strengthLevel));
        // At the maximum there is no next level, so the right column keeps the blank text from
        // cleanEquip. At level 4 the columns show levels 4 and 5.
        if (!atMax) nextRows[row]->setText(text(equip.strengthLevel + 1u));
    }
}

void StrengthPanel::setCost(const entities::ItemEquipInfo& equip) {
    cost = 0;
    // At the maximum the titles give way to the max picture and cost stays 0; cleanEquip undoes
    // this for the next item.
    if (atMax) {
        costTitle->setVisible(false);
        rateTitle->setVisible(false);
        maxSprite->setVisible(true);
        return;
    }
    cost = entities::ItemEquipInfo::calculateStrengthCost(equip.equipTpl(), equip.strengthLevel);
    setUnsignedText(costValue, cost);
}

// Called after a change of either item. Without an equipment, or at the maximum, the rate is
// blank.
void StrengthPanel::setRate() {
    const entities::ItemInfo* item = equipId ? dal::gBag->findItemByItemId(equipId) : nullptr;
    const entities::ItemEquipInfo* equip = item ? item->toItemEquipInfo() : nullptr;
    if (!equip || atMax) {
        rateValue->setText("");
        return;
    }
    std::int32_t bonus = 0;
    const entities::ItemInfo* stone = stoneId ? dal::gBag->findItemByItemId(stoneId) : nullptr;
    // Only a stone whose template is a prop token brings a bonus; with no stone it stays 0.
    if (const entities::ItemPropTokenTpl* token = stone ? stone->tpl->toItemPropTokenTpl() : nullptr) bonus = token->param2;
    rateValue->setText(std::to_string(rateOf(equip->strengthLevel, bonus)) + "%");
}

void StrengthPanel::updateButton() {
    // The button is null until the first onEnter, while setItem can run earlier.
    if (strengthButton) strengthButton->setEnabled(equipId != 0 && cost != 0 && !atMax && !pending);
}

void StrengthPanel::setStone(std::uint64_t itemId) {
    stoneId = itemId;
    const entities::ItemInfo* stone = stoneId ? dal::gBag->findItemByItemId(stoneId) : nullptr;
    if (stone) {
        stoneName->setText(stone->tpl->name);
        stoneSlot->displayItem(*stone, true);
    } else {
        stoneName->setText("");
        stoneSlot->displayEmpty();
        // An id the bag no longer holds is dropped, so a used-up stone empties its slot when
        // refresh sets it again and is not sent with the next request.
        stoneId = 0;
    }
    dal::gWorkshop->selectedItems[1] = stoneId;
    setRate();
}

// Clears whichever slot holds the item; an id in neither slot changes nothing.
void StrengthPanel::takeoffItem(std::uint64_t itemId) {
    if (itemId == equipId) {
        setItem(0);
    } else if (itemId == stoneId) {
        setStone(0);
    }
}

bag::ItemSlot* StrengthPanel::getItemByTouch(engine::Touch* touch) const {
    if (equipId != 0 && slotHolds(*equipSlot, touch)) return equipSlot;
    if (stoneId != 0 && slotHolds(*stoneSlot, touch)) return stoneSlot;
    return nullptr;
}

void StrengthPanel::onStrengthClick(engine::Object*) {
    if (equipId == 0 || pending) return;
    playClickSound();
    const entities::ItemInfo* item = dal::gBag->findItemByItemId(equipId);
    if (!item) return;
    // Checked before the bind question, so the player is not asked about a strengthening the gold
    // cannot pay for.
    if (gold() < cost) {
        toastKey("gold_not_enough");
        return;
    }
    if (!item->bound) {
        TipBox::confirm(GameUtils::getLocalizedString("workshop.strength_bind"),
                        TipBox::StateHandler(shared::bind_observer(&StrengthPanel::confirmBind, this, autoObserver)),
                        true, 0, false);
        return;
    }
    send();
}

void StrengthPanel::confirmBind(TipBoxState state) {
    // Checked again because a request may have started or the equipment may have been taken off
    // while the question was open.
    if (state == TIPBOX_STATE_CONFIRM && !pending && equipId != 0) send();
}

void StrengthPanel::send() {
    // Set before the request so that further clicks are refused until onReply or refresh.
    pending = true;
    updateButton();
    dal::gWorkshop->strength(equipId, stoneId);
}

// Only frees the button; the items and the cost are redrawn by refresh.
void StrengthPanel::onReply() {
    pending = false;
    updateButton();
}

void StrengthPanel::refresh(bool success) {
    // Cleared first, because setItem below ends by setting the button from it.
    pending = false;
    strengthenResult(success);
    // The stone goes first. Its setRate still works with the old atMax, and setItem then re-reads
    // the equipment and computes the rate again with the stone that is left.
    setStone(stoneId);
    setItem(equipId);
}

void StrengthPanel::strengthenResult(bool success) {
    // The effect's end removes only its sprite, so the previous node can still be attached and is
    // taken off before a new one is added.
    if (resultEffect && resultEffect->getParent()) resultEffect->removeFromParent();
    resultEffect = StrengResultEff::create(success);
    resultEffect->setPositionY(50);
    addChild(resultEffect);
    resultEffect->play();
    playSound(success ? "sound/strength_ok.mp3" : "sound/strength_fail.mp3");
}

}  // namespace ui::workshop
