/*
 * Shows one player's worn equipment, avatar, score, stars and stamp, for the own character or
 * another player. init() builds the fixed parts and onPlayerUpdate() fills them from a record. The
 * panel keeps the record's uid and area, not a pointer, and currentRecord() fetches it from the
 * world cache when a slot is filled or clicked. Stars and stamp level are copied instead, so their
 * tips do not need the cache. Those tips are built on click by the two summary methods, which
 * return null when there is nothing to show.
 */
#include "ui/bag/player/EquipmentPanel.h"

#include <algorithm>
#include <cstdio>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Horoscope.h"
#include "dal/World.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/ItemInfo.h"
#include "entities/MakeRuleTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/CharacterAvatar.h"
#include "ui/ClickSound.h"
#include "ui/TipInfo.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/BagItemTip.h"
#include "ui/bag/ItemSlot.h"
#include "ui/horoscope/HoroscopeUtils.h"

namespace ui::bag::player {

namespace {

// The stamp button is enabled from level 45 on.
constexpr std::uint16_t StampAboveLevel = 44;
// Horoscope bag positions above 8 do not count as worn stars.
constexpr std::uint16_t LastWornStar = 8;
constexpr float SummaryWidth = 340;
constexpr float NarrowNames = 81;
const engine::Rgb StarYellow{255, 255, 0};
const engine::Rgb StampOrange{255, 127, 0};
const engine::Rgb StampGreen{0, 255, 0};

engine::Label* summaryLabel(engine::Node& parent, const std::string& text, float x, float y, float anchorX,
                            const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", 18);
    label->setAnchorPoint(engine::Point(anchorX, 0.5f));
    label->setPosition(x, y);
    label->setColor(colour);
    parent.addChild(label);
    return label;
}

float rightOf(const engine::Node* node, float gap) {
    // Works for any horizontal anchor: at x 10 with a width of 40 and a gap of 10, anchor 0 gives
    // 10 + 40 + 10 = 60 and anchor 1 gives 10 + 0 + 10 = 20.
    return node->getPositionX() + node->getContentSize().width * (1 - node->getAnchorPoint().x) + gap;
}

}  // namespace

EquipmentPanel* EquipmentPanel::create() { return engine::createAutoreleased<EquipmentPanel>(); }

EquipmentPanel::~EquipmentPanel() = default;

bool EquipmentPanel::init() {
    if (!engine::Layer::init()) return false;
    addEquipmentBackground(*this);
    head = addEquipmentHead(*this);
    stampButton = Button::create(bagSprite("ui/stamp/stamp_icon.png"), bagSprite("ui/stamp/stamp_icon.png"),
                                 GameUtils::spriteBecomeGray(bagSprite("ui/stamp/stamp_icon.png")),
                                 Button::Handler(shared::bind_observer(&EquipmentPanel::onStampClick, this, autoObserver)));
    stampButton->setPosition(-90, 160);
    addChild(stampButton);
    scoreLabel = addScoreBar(*this, -135);
    slots = addEquipSlots(*this, [this] {
        return ClickableNode::Handler(shared::bind_observer(&EquipmentPanel::onSlotClick, this, autoObserver));
    });
    addDressButton(*this);
    starButton = Button::create(bagSprite("ui/common/star_icon.png"), nullptr,
                                Button::Handler(shared::bind_observer(&EquipmentPanel::onMenuClick, this, autoObserver)));
    starButton->setPosition(100, -195);
    // Hidden until onPlayerUpdate() finds at least one star.
    starButton->setVisible(false);
    addChild(starButton);
    return true;
}

void EquipmentPanel::onPlayerUpdate(const entities::PlayerPublicInfo& info) {
    // These fields are set before the slots are filled below, because currentRecord() builds its
    // cache lookup from them. The record must already be in the world cache, or the slots are
    // shown empty.
    recordShown = true;
    recordUid = info.uid;
    recordArea = info.area;
    stampLevel = info.stampLevel;
    if (avatar) avatar->removeFromParent();
    avatar = CharacterAvatar::createWithPublicInfo(info);
    // Without an avatar the member stays null, so the next update skips the removal.
    if (avatar) {
        avatar->setPositionY(-70);
        addChild(avatar);
    }
    ownRecord = info.uid == dal::gCharacter->selfInfo.uid;
    stars.clear();
    // The own stars are read from dal::gHoroscope; those of another player come with the record.
    if (ownRecord) {
        initHoroscopeToPlayer();
    } else {
        for (const entities::HoroscopeInfo* star : info.horoscopes) stars.push_back(*star);
    }
    starButton->setVisible(!stars.empty());
    scoreLabel->setText(unsignedText(info.property.score));
    showHead(head, info, !info.guildName.empty());
    stampButton->setEnabled(info.level > StampAboveLevel);
    // Walks the enum's numeric range, both ends included. A position without an item, or whose
    // item has no equip data, is cleared, so nothing remains from the previous record.
    for (std::uint32_t position = entities::EQUIP_POSITION_HEAD; position <= entities::EQUIP_POSITION_MEDAL; ++position) {
        const auto kind = static_cast<entities::EquipPositionType>(position);
        if (const entities::ItemEquipInfo* worn = findEquipAtEquipPosition(kind)) {
            getItemSlot(kind)->displayItem(*worn, false);
        } else {
            getItemSlot(kind)->displayEmpty();
        }
    }
}

const entities::PlayerPublicInfo* EquipmentPanel::currentRecord() const {
    // Null before the first onPlayerUpdate(); findItemAtEquipPosition() turns a null record into
    // "no item".
    return recordShown ? dal::gWorld->fetchPlayerPublicInfoFromCache(recordUid, recordArea) : nullptr;
}

const entities::ItemInfo* EquipmentPanel::findItemAtEquipPosition(std::uint16_t position) const {
    const entities::PlayerPublicInfo* record = currentRecord();
    if (!record) return nullptr;
    auto found = std::find_if(record->equipment.begin(), record->equipment.end(),
                              [position](const entities::ItemInfo* item) { return item->grid == position; });
    return found == record->equipment.end() ? nullptr : *found;
}

const entities::ItemEquipInfo* EquipmentPanel::findEquipAtEquipPosition(entities::EquipPositionType position) const {
    const entities::ItemInfo* item = findItemAtEquipPosition(static_cast<std::uint16_t>(position));
    return item ? item->toItemEquipInfo() : nullptr;
}

void EquipmentPanel::initHoroscopeToPlayer() {
    stars.clear();
    for (const auto& [position, stone] : dal::gHoroscope->bag) {
        if (position > LastWornStar || !stone->tpl) continue;
        entities::HoroscopeInfo star;
        star.tplid = stone->tpl->tplid;
        star.name = stone->tpl->name;
        star.quality = stone->tpl->quality;
        star.level = stone->level;
        star.attributes = stone->tpl->attributes;
        const auto quality = static_cast<entities::HoroscopeQualityType>(stone->tpl->quality);
        // A level without a template row leaves expNeed at its default, and the star is still
        // listed.
        if (const entities::HoroscopeLevelTpl* level = entities::gTemplate->findHoroscopeLevel(quality, stone->level)) {
            star.expNeed = level->expNeed;
        }
        stars.push_back(star);
    }
}

engine::Node* EquipmentPanel::createStarSummary() const {
    if (stars.empty()) return nullptr;
    // One row for each star plus one for the caption, so four stars make five rows. The rows start
    // at h / 2 and run downwards.
    const float h = StarRowHeight * static_cast<float>(stars.size()) + StarRowHeight;
    engine::Node* rows = engine::Node::create();
    rows->setContentSize(engine::Size(SummaryWidth, h + 20));
    engine::Label* caption =
        summaryLabel(*rows, GameUtils::getLocalizedString("horoscope_star_value"), 0, h / 2, 1, engine::colours::white);
    // Created empty to hold its place beside the caption, because the sum is known only after the
    // loop.
    engine::Label* total = summaryLabel(*rows, "", 5, h / 2, 0, engine::colours::white);
    float widest = caption->getContentSize().width;
    float y = h / 2 - StarRowHeight;
    unsigned long long sum = 0;
    for (const entities::HoroscopeInfo& star : stars) {
        // Anchored at its right edge on x 0, so names grow to the left while level and attribute
        // run to the right. The widest name or caption later decides the shift of the whole block.
        engine::Label* name = summaryLabel(*rows, star.name, 0, y, 1, StarYellow);
        widest = std::max(widest, name->getContentSize().width);
        char levelText[32];
        std::snprintf(levelText, sizeof levelText, "Lv %u", static_cast<unsigned>(star.level));
        engine::Label* level = summaryLabel(*rows, levelText, 10, y, 0, StarYellow);
        const auto quality = static_cast<entities::HoroscopeQualityType>(star.quality);
        const char* text = horoscope::HoroscopeUtils::getAttributeStr(star.attributes, static_cast<std::uint8_t>(star.level));
        engine::Label* attribute = summaryLabel(*rows, text, rightOf(level, 10), y, 0,
                                                horoscope::HoroscopeUtils::getColorByQualityType(quality));
        float rowHeight = StarRowHeight;
        // A text that is too wide is wrapped into a taller box. Anchoring it by its top edge lets
        // the added lines grow downwards, and the larger row height moves the next star clear of
        // them.
        if (attribute->getContentSize().width > AttributeWrapWidth) {
            attribute->setDimensions(engine::Size(AttributeWrapWidth, TallStarRowHeight));
            attribute->setAnchorPoint(engine::Point(0, 1));
            attribute->setPositionY(y + 15);
            rowHeight = TallStarRowHeight;
        }
        // Each star adds its quality squared times its level: quality 3 at level 5 adds 3 * 3 * 5
        // = 45. A negative quality counts as 0, so the unsigned sum cannot jump to a huge value.
        const auto q = static_cast<unsigned long long>(std::max(star.quality, 0));
        sum += q * q * star.level;
        y -= rowHeight;
    }
    total->setText(std::to_string(sum));
    // With a widest name of 100 the width is 360 and the rows sit at x = 100 - 180 = -80, which
    // puts the left edge of that name at -180, half the width. Below 81 the fixed 340 applies, so
    // the tip does not shrink further.
    const float width = widest < NarrowNames ? SummaryWidth : widest + 260;
    engine::Node* summary = engine::Node::create();
    summary->setContentSize(engine::Size(width, h + 60));
    rows->setPosition(widest - width / 2, 30);
    summary->addChild(rows);
    return summary;
}

engine::Node* EquipmentPanel::createStampSummary() const {
    // No record yet, or no template for the stamp level, means no summary.
    const entities::StampTpl* stamp = recordShown ? entities::gTemplate->getStampTplByLel(stampLevel) : nullptr;
    if (!stamp) return nullptr;
    engine::Node* content = engine::Node::create();
    engine::Label* title =
        engine::Label::create(GameUtils::formatLocalized("level2", "u", static_cast<unsigned>(stampLevel)),
                              "HelveticaNeue-Bold", 24);
    title->setColor(StampOrange);
    char effect[128];
    // snprintf cuts a long translation to the buffer. An upgrade of 5 ends the line with "+ 5%".
    std::snprintf(effect, sizeof effect, "%s  %s %u%%", GameUtils::getLocalizedString("stamp_effect"), "+",
                  static_cast<unsigned>(stamp->upgrade));
    engine::Label* line = engine::Label::create(effect, "HelveticaNeue", 20);
    line->setColor(StampGreen);
    line->setAnchorPoint(engine::Point(0, 0));
    line->setPosition(10, 0);
    // Placed after the effect line is made, because its height counts: with a height of 24 the
    // title sits at 0 + 24 + 35 = 59. The icon then takes the same y.
    title->setPosition(100, line->getPositionY() + line->getContentSize().height + 35);
    engine::Sprite* icon = bagSprite("ui/stamp/stamp_icon.png");
    icon->setPosition(30, title->getPositionY());
    content->addChild(line);
    content->addChild(title);
    content->addChild(icon);
    content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return content;
}

void EquipmentPanel::onSlotClick(engine::Object* sender) {
    playClickSound();
    auto* slot = dynamic_cast<ItemSlot*>(sender);
    // A grid of 0 is treated as a slot without an equip position, and a sender that is not an
    // ItemSlot is ignored as well.
    if (!slot || slot->grid == 0) return;
    // Looked up at the time of the click, so the tip shows what the cached record holds now, not
    // what it held when the slot was drawn.
    if (const entities::ItemInfo* item = findItemAtEquipPosition(slot->grid)) {
        TipInfo::show(slot->background, BagItemTip::create(*item, false, false, currentRecord()), true, true);
    }
}

void EquipmentPanel::onMenuClick(engine::Object*) {
    if (engine::Node* summary = createStarSummary()) TipInfo::show(starButton, summary, true, true);
}

void EquipmentPanel::onStampClick(engine::Object*) {
    if (engine::Node* summary = createStampSummary()) TipInfo::show(stampButton, summary, true, true);
}

}  // namespace ui::bag::player
