/*
 * Shows the placed equipment's attributes in the left rows and a wash result in the right ones,
 * and sends the wash and accept requests. setItem places an equipment, draws its attributes
 * through setPreParam and asks for its kept result; onWashReply then draws that through
 * setWashInfo. The locks decide the price and the mask sent with a wash. The equipment is held by
 * id and looked up when needed, and pending blocks both requests while a wash is unanswered.
 */
#include "ui/workshop/ResetPanel.h"

#include <algorithm>
#include <string>

#include "GameUtils.h"
#include "dal/Bag.h"
#include "dal/Workshop.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/ItemSlot.h"
#include "ui/workshop/ResetItem.h"
#include "ui/workshop/WorkshopParts.h"

namespace ui::workshop {

namespace {

constexpr unsigned ResultRow = 5;

// The section is the need level divided by ten, so 45 gives 4, but 80 is put into 7 together with
// 70 to 79. Only the low 16 bits of the value enter the lookup.
std::uint8_t starOf(const entities::ItemEquipTpl& tpl, std::uint32_t type, std::uint32_t value) {
    const unsigned section = tpl.needLevel == 80 ? 7 : tpl.needLevel / 10;
    return entities::gTemplate->findAttributeStar(static_cast<entities::AttributeSectionType>(section),
                                                  static_cast<entities::AttributeType>(type),
                                                  static_cast<std::uint16_t>(value & 0xFFFF));
}

// A null arrow adds nothing, while an empty one still adds the separating space. Value 120 with
// star 3 starts as " +120(3", followed by the localized word and the closing bracket.
std::string attributeText(long long value, unsigned star, const char* arrow) {
    std::string text = " +" + std::to_string(value) + "(" + std::to_string(star) +
                       GameUtils::getLocalizedString("workshop.reset_stat") + ")";
    if (arrow) text += std::string(" ") + arrow;
    return text;
}

const char* nameOf(std::uint32_t type) { return entities::getNameFromEnum(static_cast<entities::AttributeType>(type)); }

}  // namespace

ResetPanel* ResetPanel::create() { return engine::createAutoreleased<ResetPanel>(); }

// The upper bounds are inclusive: level 29 costs 10000, level 30 costs 50000 and level 80 costs
// 200000.
std::uint32_t ResetPanel::washGold(std::uint16_t needLevel) {
    if (needLevel <= 29) return 10000;
    if (needLevel <= 59) return 50000;
    if (needLevel <= 79) return 100000;
    return 200000;
}

bool ResetPanel::init() {
    if (!engine::Layer::init()) return false;
    engine::Sprite* background = bag::bagSprite("ui/workshop/reset/bg.png");
    addChild(background);
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    const std::pair<const char*, float> sprites[] = {{"ui/workshop/reset/proporty_bg.png", 20},
                                                     {"ui/workshop/reset/cost_label.png", -137}};
    for (const auto& [file, y] : sprites) {
        engine::Sprite* sprite = bag::bagSprite(file);
        sprite->setPositionY(y);
        addChild(sprite);
    }
    equipSlot = bag::ItemSlot::create();
    equipSlot->setBg("ui/workshop/strengthen/strengthen_item_bg.png");
    equipSlot->displayEmpty();
    equipSlot->setPosition(54, size.height / 2 - 5);
    addChild(equipSlot);
    goldLabel = textLabel("0", "HelveticaNeue", 16, engine::Rgb{255, 255, 255}, engine::Point(0, 0.5f));
    goldLabel->setPosition(40, -143);
    diamondLabel = textLabel("0", "HelveticaNeue", 16, engine::Rgb{255, 255, 255}, engine::Point(0, 0.5f));
    diamondLabel->setPosition(140, -143);
    addChild(goldLabel);
    addChild(diamondLabel);
    const auto handler = [this] { return Button::Handler(shared::bind_observer(&ResetPanel::onMenuHandler, this, autoObserver)); };
    washButton = Button::create(bag::bagSprite("ui/workshop/reset/reset_btn_n.png"), bag::bagSprite("ui/workshop/reset/reset_btn_s.png"),
                                GameUtils::spriteBecomeGray(bag::bagSprite("ui/workshop/reset/reset_btn_n.png")), handler());
    washButton->setPosition(-20, -190);
    washButton->setTag(WashTag);
    addChild(washButton);
    acceptButton = Scale9Button::create(GameUtils::getLocalizedString("workshop.reset_replace"), handler(), SCALE9_BUTTON_NORMAL);
    acceptButton->setPosition(149, -190);
    acceptButton->setTag(AcceptTag);
    addChild(acceptButton);
    for (unsigned i = 0; i < rows.size(); ++i) {
        rows[i] = ResetItem::create();
        // Rows 0 to 4 form the left column and 5 to 9 the right one. Row 7 lands at x 37, y 102 -
        // 2 * 52 = -2, level with row 2.
        rows[i]->setPosition(i < ResultRow ? -179 : 37, 102 - static_cast<float>(i % ResultRow) * 52);
        addChild(rows[i]);
    }
    for (unsigned i = 0; i < LockCount; ++i) {
        lockItems[i] = Button::create(bag::bagSprite("ui/workshop/reset/lock_icon_bg.png"),
                                      bag::bagSprite("ui/workshop/reset/lock.png"), handler());
        lockItems[i]->setPosition(-201, 114 - static_cast<float>(i) * 52);
        // The tag is the lock's index, 0 to 4, which stays clear of WashTag and AcceptTag in the
        // shared handler.
        lockItems[i]->setTag(static_cast<int>(i));
        lockItems[i]->setEnabled(false);
        addChild(lockItems[i]);
    }
    // Comes last because setItem writes to the slot, labels, rows and buttons made above.
    setItem(0);
    return true;
}

// Null when no id is set, the bag has no such item or the item is not equipment. Callers test the
// result each time, since the item can leave the bag between two events.
const entities::ItemEquipInfo* ResetPanel::placedEquip() const {
    const entities::ItemInfo* item = equipId ? dal::gBag->findItemByItemId(equipId) : nullptr;
    return item ? item->toItemEquipInfo() : nullptr;
}

unsigned ResetPanel::lockable() const { return std::min<unsigned>(attributeCount, LockCount); }

bool ResetPanel::allLocked() const {
    const unsigned n = lockable();
    // all_of is true for an empty range, so without the n > 0 test an equipment with no attributes
    // would count as fully locked.
    return n > 0 && std::all_of(locks.begin(), locks.begin() + n, [](std::uint8_t lock) { return lock != 0; });
}

// HeldItem redraws the current equipment and keeps its locks. Any other id replaces equipId,
// clears the locks and makes the first lock ask again.
void ResetPanel::setItem(std::uint64_t itemId) {
    attributeCount = 0;
    goldCost = 0;
    const bool held = itemId == HeldItem;
    if (!held) {
        askFirstLock = true;
        equipId = itemId;
    }
    dal::gWorkshop->selectedItems[0] = equipId;
    if (const entities::ItemEquipInfo* equip = placedEquip()) {
        equipSlot->displayItem(*equip, true);
        // Sets attributeCount, which updateCost below needs through allLocked, so it has to run
        // first.
        setPreParam(*equip);
        // Only a newly placed equipment asks for its kept result; a redraw uses the one already in
        // washInfo.
        if (!held) dal::gWorkshop->getLoatWashInfo(equipId);
    } else {
        equipSlot->displayEmpty();
        goldLabel->setText("0");
        for (ResetItem* row : rows) row->clear();
        for (Button* lock : lockItems) lock->setEnabled(false);
    }
    updateCost(!held);
    // Off by default; for a held item setWashInfo turns it on again if a matching result has
    // attributes.
    acceptButton->setEnabled(false);
    if (held) setWashInfo();
}

void ResetPanel::setPreParam(const entities::ItemEquipInfo& equip) {
    // Capped so that the count fits its byte; 256 would otherwise wrap to 0.
    attributeCount = static_cast<std::uint8_t>(std::min<std::size_t>(equip.attributes.size(), 255));
    for (unsigned i = 0; i < LockCount; ++i) {
        if (i < attributeCount) {
            const entities::ItemAttribute& attribute = equip.attributes[i];
            const std::uint8_t star = starOf(equip.equipTpl(), attribute.type, static_cast<std::uint32_t>(attribute.value));
            lockItems[i]->setEnabled(true);
            rows[i]->setData(nameOf(attribute.type), attributeText(attribute.value, star, nullptr), ResetItem::CODE_SAME);
            // Kept on the row because setWashInfo compares the new star with it.
            rows[i]->star = star;
        } else {
            rows[i]->clear();
            lockItems[i]->setEnabled(false);
        }
    }
}

void ResetPanel::setWashInfo() {
    const dal::Workshop::WashInfo* info = dal::gWorkshop->washInfo.get();
    const entities::ItemEquipInfo* equip = placedEquip();
    // washInfo is shared through gWorkshop and may belong to another equipment, so its id must
    // match before anything is drawn.
    if (equip && info && info->itemId == equipId) {
        for (unsigned k = 0; k < LockCount; ++k) {
            ResetItem* row = rows[ResultRow + k];
            if (k >= info->attributes.size()) {
                row->clear();
                continue;
            }
            const dal::Workshop::WashAttribute& entry = info->attributes[k];
            const std::uint8_t star = starOf(equip->equipTpl(), entry.type, entry.value);
            const std::uint8_t before = rows[k]->star;
            // Compared by star, not by value, against the left row of the same index. Star 5
            // beside star 3 is better and gets a green up arrow; equal stars stay white even if
            // the values differ.
            const std::uint8_t code = star == before ? ResetItem::CODE_SAME : star > before ? ResetItem::CODE_BETTER : ResetItem::CODE_WORSE;
            const char* arrow = code == ResetItem::CODE_BETTER ? "\u2191" : code == ResetItem::CODE_WORSE ? "\u2193" : "";
            row->setData(nameOf(entry.type), attributeText(entry.value, star, arrow), code);
            row->star = star;
        }
        acceptButton->setEnabled(!info->attributes.empty());
    }
    updateWashButton();
}

void ResetPanel::onWashReply() {
    // Cleared before setWashInfo, whose last step sets the wash button from it.
    pending = false;
    setWashInfo();
}

void ResetPanel::updateWashButton() { washButton->setEnabled(placedEquip() && !allLocked() && !pending); }

// Recounts the price from the locks and redraws their icons. Any lock replaces the gold price with
// diamonds: at need level 45 no lock costs 50000 gold, while two locks cost 90 diamonds and no
// gold.
void ResetPanel::updateCost(bool clearLocks) {
    lockCost = 0;
    for (unsigned i = 0; i < LockCount; ++i) {
        if (clearLocks) locks[i] = 0;
        if (locks[i]) lockCost += LockPrice;
        lockItems[i]->setNormalImage(bag::bagSprite(locks[i] ? "ui/workshop/reset/lock.png" : "ui/workshop/reset/lock_icon_bg.png"));
    }
    // Runs after the loop because allLocked reads the locks the loop may just have cleared.
    updateWashButton();
    setUnsignedText(diamondLabel, lockCost);
    const entities::ItemEquipInfo* equip = placedEquip();
    goldCost = equip && lockCost == 0 ? washGold(equip->equipTpl().needLevel) : 0;
    setUnsignedText(goldLabel, goldCost);
}

void ResetPanel::onMenuHandler(engine::Object* sender) {
    playClickSound();
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    const bool placed = placedEquip() != nullptr;
    if (tag == WashTag) {
        // The same conditions that enable the button are tested again, so a click that still gets
        // here sends nothing.
        if (!placed || allLocked() || pending) return;
        // At most one of goldCost and lockCost is above 0, so only one of the two checks can fail.
        if (gold() < goldCost) {
            alertKey("gold_not_enough");
        } else if (diamondsHeld() < lockCost) {
            alertKey("diamond_not_enough");
        } else {
            std::uint8_t mask = 0;
            // Bit i stands for lock i: locks 0 and 2 give 1 + 4 = 5.
            for (unsigned i = 0; i < LockCount; ++i) mask = static_cast<std::uint8_t>(mask | (locks[i] ? 1u << i : 0u));
            // Set before the request goes out; onWashReply clears it, and until then neither a
            // wash nor an accept gets through.
            pending = true;
            updateWashButton();
            // The shown result is about to be replaced by one the player has not seen yet.
            acceptButton->setEnabled(false);
            dal::gWorkshop->wash(equipId, mask);
        }
    } else if (tag == AcceptTag) {
        if (!placed || pending || !acceptButton->isEnabled()) return;
        // Off until the answer (962) re-reads the equipment.
        acceptButton->setEnabled(false);
        dal::gWorkshop->replaceWashInfo(equipId);
    } else if (tag >= 0 && tag < static_cast<int>(LockCount)) {
        // Remembered because confirm receives only the dialog's state, not the lock it was asked
        // about.
        lastLock = static_cast<std::uint8_t>(tag);
        if (!placed || lastLock >= lockable()) return;
        // Unlocking never asks, and locking asks only once for each placed equipment.
        if (locks[lastLock] || !askFirstLock) {
            toggleLock(lastLock);
            return;
        }
        // Cleared before the answer is known, so declining also uses up the question.
        askFirstLock = false;
        lockItems[lastLock]->setNormalImage(bag::bagSprite("ui/workshop/reset/lock_icon_bg.png"));
        TipBox::confirm(GameUtils::getLocalizedString("workshop.reset_tip"),
                        TipBox::StateHandler(shared::bind_observer(&ResetPanel::confirm, this, autoObserver)), true, 0, false);
    }
}

void ResetPanel::toggleLock(unsigned i) {
    locks[i] = locks[i] ? 0 : 1;
    updateCost(false);
}

void ResetPanel::confirm(TipBoxState state) {
    // The equipment may have changed while the dialog was open, so it and the lock index are
    // checked again.
    if (state == TIPBOX_STATE_CONFIRM && placedEquip() && lastLock < lockable()) toggleLock(lastLock);
}

bool ResetPanel::checkGoldEnough() const { return gold() >= goldCost && diamondsHeld() >= lockCost; }

bag::ItemSlot* ResetPanel::getItemByTouch(engine::Touch* touch) const {
    return placedEquip() && slotHolds(*equipSlot, touch) ? equipSlot : nullptr;
}

}  // namespace ui::workshop
