/*
 * Builds the text panel that describes an item, either a concrete one or just its template. The
 * create overloads meet in createWith, and initWithItem picks the equipment or the prop layout by
 * the template's kind. Each layout adds its lines to the content box from top to bottom and ends
 * with finishContent, after which the tip takes the size of the box. A null item means a template
 * tip: lines that need a real item are left out or show what such an item could have. The owner
 * supplies the stamp level and the suit count, while requirements are compared with the own
 * character.
 */
#include "ui/bag/ItemTip.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <vector>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/World.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "entities/Enums.h"
#include "entities/ItemInfo.h"
#include "entities/MakeRuleTpl.h"
#include "entities/PlayerPublicInfo.h"
#include "entities/TemplateLoader.h"
#include "ui/LayoutBox.h"

namespace ui::bag {

namespace {

// Rows with a right-hand part are filled up to this width, and paragraphs wrap at it.
constexpr float TipWidth = 280;
constexpr float EquipDivider = 270;
// Items in grids up to this one count as worn when suit lines are coloured.
constexpr uint16_t LastWornGrid = 19;
constexpr int MedalEquipType = 7;
constexpr int TokenComposable = 2;
constexpr int64_t SecondsPerDay = 86400;
constexpr int64_t SecondsPerHour = 3600;
const char* const Font = "HelveticaNeue";

const engine::Rgb RequirementGrey{240, 240, 240};
const engine::Rgb UnmetRed{255, 0, 0};
const engine::Rgb AttributeGreen{71, 229, 116};
const engine::Rgb MaxStrengthGrey{201, 201, 201};
const engine::Rgb GemYellow{235, 255, 0};
const engine::Rgb InactiveGrey{125, 125, 125};
const engine::Rgb DescriptionGreen{109, 222, 116};
const engine::Rgb ScoreCyan{110, 249, 251};
const engine::Rgb PriceWhite{250, 250, 250};
const engine::Rgb White{255, 255, 255};
const engine::Rgb ComposeYellow{234, 239, 95};

// Declared apart from its definition because GCC does not accept the attribute on a definition; it
// makes the compiler check the arguments against the format.
std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string printed(const char* format, ...) {
    // Longer results are cut at 255 characters, so long texts such as descriptions go to the
    // labels directly.
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

engine::Label* label(const std::string& text, float size, const engine::Rgb& colour) {
    engine::Label* line = engine::Label::create(text, Font, size);
    line->setColor(colour);
    return line;
}

// A paragraph wrapped at the tip's width.
engine::Label* paragraph(const std::string& text, float size, const engine::Rgb& colour) {
    engine::Label* line = engine::Label::create(text, Font, size, engine::Size(TipWidth, 0), engine::TextHAlignment::Left);
    line->setColor(colour);
    return line;
}

// A negative width becomes 0: if the texts of a row add up to 300, the gap would be -20, and the
// row then simply grows wider than the tip instead of overlapping.
engine::Node* spacer(float width) {
    engine::Node* gap = engine::Node::create();
    gap->setContentSize(engine::Size(width < 0 ? 0 : width, 1));
    return gap;
}

float widthOf(const std::vector<engine::Node*>& nodes) {
    float width = 0;
    for (const engine::Node* node : nodes) width += node->getContentSize().width;
    return width;
}

// The box adds no gap of its own; a row that wants space puts a spacer between its nodes.
LayoutBox* row(const std::vector<engine::Node*>& nodes) {
    LayoutBox* box = LayoutBox::create();
    for (engine::Node* node : nodes) box->addChild(node);
    box->layoutHorizontally(0);
    return box;
}

// These types take their whole text, value included, from a localized string; the others are
// written as name and number. Type 9 with value 5 formats the key tip.attr_9 with 5.
bool isLocalizedAttribute(uint32_t type) {
    static const std::set<uint32_t> localized{9, 11, 12, 13, 14, 15, 16, 18, 29};
    return localized.count(type) != 0;
}

bool staysWhite(uint32_t type) { return (type >= 1 && type <= 8) || (type >= 24 && type <= 28); }

std::string localizedAttribute(uint32_t type, int32_t value) {
    const std::string key = "tip.attr_" + std::to_string(type);
    return GameUtils::formatLocalized(key.c_str(), "d", value);
}

const char* attributeName(uint32_t type) { return entities::getNameFromEnum(static_cast<entities::AttributeType>(type)); }

// The list starts with a space because it follows a title in the same row. Bits 5 are 4 and 1,
// which build " A, B," and lose the last comma. With none of the three bits set, the leading space
// is what gets removed and the text is empty.
std::string professionList(uint32_t bits) {
    constexpr uint32_t AllProfessions = 7;
    if ((bits & AllProfessions) == AllProfessions) return std::string(" ") + GameUtils::getLocalizedString("tip.unlimit");
    std::string list = " ";
    bool first = true;
    for (uint32_t bit : {4u, 2u, 1u}) {
        if ((bits & bit) == 0) continue;
        if (!first) list += " ";
        list += entities::getNameFromEnum(static_cast<entities::ProfessionType>(bit));
        list += ",";
        first = false;
    }
    list.pop_back();
    return list;
}

const entities::PlayerPublicInfo& self() { return dal::gCharacter->selfInfo; }

}  // namespace

// Exactly one of item and tpl is given by the create overloads. The tip is returned autoreleased,
// so the caller has to add it to a parent or retain it to keep it.
ItemTip* ItemTip::createWith(const entities::ItemInfo* item, const entities::ItemTpl* tpl,
                             const entities::PlayerPublicInfo* owner) {
    auto* tip = new ItemTip();
    if (!tip->initWithItem(item, tpl, owner)) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

ItemTip* ItemTip::create(const entities::ItemTpl& tpl) { return createWith(nullptr, &tpl, nullptr); }

ItemTip* ItemTip::create(const entities::ItemInfo& item, const entities::PlayerPublicInfo* owner) {
    return createWith(&item, nullptr, owner);
}

ItemTip* ItemTip::create(uint32_t tplid) {
    const entities::ItemTpl* tpl = entities::gTemplate->findItemTpl(tplid);
    // An unknown template id gives null, which callers have to expect.
    return tpl ? create(*tpl) : nullptr;
}

bool ItemTip::initWithItem(const entities::ItemInfo* shownItem, const entities::ItemTpl* tpl,
                           const entities::PlayerPublicInfo* itemOwner) {
    // Loaded before the lines are built, since the gem line looks up its frames by name.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_BAG);
    if (!engine::Node::init()) return false;
    item = shownItem;
    // An item brings its own template, and the tpl argument counts only without an item.
    itemTpl = item ? item->tpl : tpl;
    owner = itemOwner;
    content = LayoutBox::create();
    const int kind = itemTpl ? itemTpl->kind : 0;
    if (kind == 1) {
        displayWithEquip();
    } else if (kind == 2) {
        displayWithProp();
    } else {
        engine::assertion(false, "wrong item tpl type", "Classes/ui/bag/ItemTip", __func__, __LINE__);
    }
    // Comes after the layout, because the box has its final size only once finishContent has run.
    setContentSize(content->getContentSize());
    return true;
}

void ItemTip::addLeft(engine::Node* line) { content->addChild(line, LAYOUT_ALIGN_LEFT, 0.0f); }
void ItemTip::addCentred(engine::Node* line) { content->addChild(line); }

void ItemTip::finishContent() {
    // Runs after the last line was added, as it places the lines the box holds at that moment, 3
    // apart.
    content->layoutVertically(3);
    addChild(content);
}

// Without an owner the level is 0, so gem scores and gem bonuses are worked out for that level.
uint16_t ItemTip::stampLevel() const { return owner ? owner->stampLevel : 0; }

// A medal leaves out maximum strength, gems, random attributes and price, and shows how long it is
// valid instead. Base attributes get the item's strength bonus, which is 0 for a template; random
// ones never do.
void ItemTip::displayWithEquip() {
    const entities::ItemEquipTpl& tpl = *itemTpl->toItemEquipTpl();
    const bool medal = tpl.equipType == MedalEquipType;
    addNameLines(tpl);
    addCentred(createDividerLine(EquipDivider));
    addProfessionRow(tpl);
    addLevelRow(tpl.needLevel);
    const uint8_t strength = item ? item->toItemEquipInfo()->strengthLevel : 0;
    for (const entities::ItemAttribute& attribute : tpl.attributes) addLeft(createAttributeLine(attribute, strength));
    if (!medal) {
        addCentred(createDividerLine(EquipDivider));
        addGemLines(tpl);
    }
    addCentred(createDividerLine(EquipDivider));
    if (!medal) addRandomLines(tpl);
    if (tpl.suit) addSuitLines(*tpl.suit);
    if (item) addScoreLine();
    if (medal) addValidityLine(tpl);
    if (!medal && item) addPriceLine();
    finishContent();
}

void ItemTip::addNameLines(const entities::ItemEquipTpl& tpl) {
    const uint8_t strength = item ? item->toItemEquipInfo()->strengthLevel : 0;
    // The letters describe the arguments that follow, s for a string and u for an unsigned; the
    // braces widen the small integer to match.
    const std::string name =
        strength > 0 ? GameUtils::formatLocalized("tip.equip_name", "su", tpl.name.c_str(), unsigned{strength}) : tpl.name;
    addCentred(label(name, 20, GameUtils::getColorByQuality(static_cast<entities::ItemQualityType>(tpl.quality))));
    if (tpl.equipType == MedalEquipType) return;
    addCentred(label(GameUtils::formatLocalized("tip.max_strength", "u", unsigned{tpl.maxStrength}), 16, MaxStrengthGrey));
}

void ItemTip::addProfessionRow(const entities::ItemEquipTpl& tpl) {
    // Professions are bits: a mask of 6 allows 4 and 2 but not 1. Only the list turns red, not its
    // title.
    const bool unmet = (tpl.needProfession & static_cast<uint32_t>(self().profession)) == 0;
    engine::Node* title = label(GameUtils::getLocalizedString("tip.need_profession_et"), 16, RequirementGrey);
    engine::Node* list = label(professionList(tpl.needProfession), 16, unmet ? UnmetRed : RequirementGrey);
    engine::Node* type =
        label(entities::getNameFromEnum(static_cast<entities::EquipType>(tpl.equipType)), 16, RequirementGrey);
    // The spacer pushes the type to the right edge: texts of 80, 60 and 40 leave a gap of 100.
    addLeft(row({title, list, spacer(TipWidth - widthOf({title, list, type})), type}));
}

// Shared by both layouts. Whether the thing is bound is known only for a real item, so a template
// row ends after the level.
void ItemTip::addLevelRow(int needLevel) {
    engine::Node* title = label(GameUtils::getLocalizedString("tip.need_level"), 16, RequirementGrey);
    engine::Node* level =
        label(printed(" %u", static_cast<unsigned>(needLevel)), 16, self().level < needLevel ? UnmetRed : RequirementGrey);
    if (!item) {
        addLeft(row({title, level}));
        return;
    }
    engine::Node* bound = item->bound ? label(GameUtils::getLocalizedString("tip.bind_true"), 16, UnmetRed)
                                      : label(GameUtils::getLocalizedString("tip.bind_false"), 16, RequirementGrey);
    addLeft(row({title, level, spacer(TipWidth - widthOf({title, level, bound})), bound}));
}

void ItemTip::addGemLines(const entities::ItemEquipTpl& tpl) {
    if (!item) {
        // A template has no sockets of its own, so empty lines stand for them: two for equip type
        // 4, one for the others.
        const entities::GemSlotInfo empty{true, nullptr};
        const int count = tpl.equipType == 4 ? 2 : 1;
        for (int i = 0; i < count; ++i) addLeft(createGemLine(empty, nullptr));
        return;
    }
    // Looked up once for all gems of the item; createGemLine accepts a null stamp.
    const entities::StampTpl* stamp = entities::gTemplate->getStampTplByLel(stampLevel());
    for (const entities::GemSlotInfo& slot : item->toItemEquipInfo()->gemSlots) {
        if (slot.open) addLeft(createGemLine(slot, stamp));
    }
}

void ItemTip::addRandomLines(const entities::ItemEquipTpl& tpl) {
    if (item) {
        for (const entities::ItemAttribute& attribute : item->toItemEquipInfo()->attributes) {
            engine::Node* line = createAttributeLine(attribute, 0);
            // The cast holds because createAttributeLine returns a plain label for strength 0;
            // with any other strength it returns a container node.
            static_cast<engine::Label*>(line)->setColor(AttributeGreen);
            addLeft(line);
        }
        return;
    }
    // A template announces only how many random attributes there are: none for quality 1, one for
    // 2, three for 3 and five for any other. The divider belongs to that line and is skipped with
    // it.
    if (tpl.quality == 1) return;
    const int count = tpl.quality == 2 ? 1 : tpl.quality == 3 ? 3 : 5;
    addLeft(label(GameUtils::formatLocalized("tip.random_param", "d", count), 16, AttributeGreen));
    addCentred(createDividerLine(EquipDivider));
}

void ItemTip::addSuitLines(const entities::SuitTpl& suit) {
    // Another player's pieces are counted from the cached record, the own ones by the bag.
    const auto count = static_cast<uint8_t>(owner ? getEquipSuitCount(suit) : dal::gBag->getEquipSuitCount(suit));
    const bool worn = item && item->grid <= LastWornGrid;
    addLeft(label(printed("%s(%d/%ld)", suit.name.c_str(), count, static_cast<long>(suit.members.size())), 16,
                  worn ? GemYellow : InactiveGrey));
    const std::vector<entities::ItemAttribute>* bonuses[] = {&suit.bonus2, &suit.bonus3, &suit.bonus4};
    for (unsigned pieces = 2; pieces <= 4; ++pieces) {
        // Index 0 holds the two-piece bonus, hence the offset of 2. Only the first attribute of
        // each bonus is shown.
        const std::vector<entities::ItemAttribute>& bonus = *bonuses[pieces - 2];
        if (bonus.empty()) continue;
        engine::Node* line = createAttributeBonusLine(pieces, bonus.front().type, bonus.front().value);
        // The same as count >= pieces: with three pieces worn, the bonuses for 2 and 3 are yellow
        // and the one for 4 stays grey. An item that is not worn has all of them grey.
        static_cast<engine::Label*>(line)->setColor(worn && count > pieces - 1 ? GemYellow : InactiveGrey);
        addLeft(line);
    }
    addCentred(createDividerLine(EquipDivider));
}

void ItemTip::addScoreLine() {
    const entities::ItemEquipInfo& equip = *item->toItemEquipInfo();
    // The gem part depends on the owner's stamp level, so the same item can score differently for
    // two players.
    const unsigned score = equip.getScore() + equip.getGemScore(stampLevel());
    addLeft(label(GameUtils::formatLocalized("tip.score_zero", "u", score), 16, ScoreCyan));
}

// A template shows its param2 as the duration, an item the time left until it expires. A permanent
// medal adds no line at all.
void ItemTip::addValidityLine(const entities::ItemEquipTpl& tpl) {
    std::string text;
    if (!item) {
        text = GameUtils::formatLocalized("tip.valid_date", "d", tpl.param2);
    } else {
        const int64_t end = item->toItemEquipInfo()->expireTime;
        if (end == entities::ItemEquipInfo::kPermanentMedal) return;
        // Signed: an expired medal has a negative rest, not one of many years.
        const int64_t r = end - engine::Clock::nowSeconds();
        if (r > SecondsPerDay) {
            // With 93784 seconds left, the division gives 1 day, the remainder 7384 gives 2 hours,
            // and 93784 % 3600 = 184 gives 3 minutes. Exactly one day falls into the next branch
            // and reads 24 hours.
            text = GameUtils::formatLocalized("tip.valid_time1", "ddd", static_cast<int>(r / SecondsPerDay),
                                              static_cast<int>(r % SecondsPerDay / SecondsPerHour),
                                              static_cast<int>(r % SecondsPerHour / 60));
        } else if (r > SecondsPerHour) {
            text = GameUtils::formatLocalized("tip.valid_time2", "dd", static_cast<int>(r / SecondsPerHour),
                                              static_cast<int>(r % SecondsPerHour / 60));
        } else if (r > 0) {
            // Adding 1 keeps the last minute from reading 0: 59 seconds left show 1, and 90 show
            // 2.
            text = GameUtils::formatLocalized("tip.valid_time3", "d", static_cast<int>(r / 60 + 1));
        } else {
            text = GameUtils::getLocalizedString("tip.valid_timeout");
        }
    }
    addLeft(paragraph(text, 14, DescriptionGreen));
}

// Needs an item, as the price is calculated from it; both layouts check that before calling.
void ItemTip::addPriceLine() {
    if (item->tpl->recyclePrice == -1) {
        addLeft(label(GameUtils::getLocalizedString("tip.no_price"), 14, UnmetRed));
        return;
    }
    addLeft(label(GameUtils::formatLocalized("tip.price", "u", item->calculateRecyclePrice()), 14, PriceWhite));
}

void ItemTip::displayWithProp() {
    const entities::ItemPropTpl& tpl = *itemTpl->toItemPropTpl();
    engine::Node* name =
        label(tpl.name, 16, GameUtils::getColorByQuality(static_cast<entities::ItemQualityType>(tpl.quality)));
    // Null for props that are not tokens, so param1 is read only after this test.
    const entities::ItemPropTokenTpl* token = tpl.toItemPropTokenTpl();
    if (token && token->param1 == TokenComposable) {
        addLeft(row({name, spacer(10), label(GameUtils::getLocalizedString("tip.compose"), 16, ComposeYellow)}));
    } else {
        addLeft(row({name}));
    }
    addLevelRow(tpl.getNeedLevel());
    addCentred(createDividerLine(TipWidth));
    addLeft(paragraph(GameUtils::getLocalizedString("tip.prop_desc"), 16, DescriptionGreen));
    addLeft(paragraph(tpl.description, 14, White));
    if (item) addPriceLine();
    finishContent();
}

// Called only with an owner, whose uid it reads. Without a cached record the count is 0.
uint32_t ItemTip::getEquipSuitCount(const entities::SuitTpl& suit) const {
    const entities::PlayerPublicInfo* record = dal::gWorld->fetchPlayerPublicInfoFromCache(owner->uid, 0);
    if (!record) return 0;
    // A set, so that doubles count once: worn pieces 11, 11 and 12 of a suit of 11, 12 and 13 give
    // 2.
    std::set<uint32_t> pieces;
    for (const entities::ItemInfo* piece : record->equipment) {
        for (uint32_t member : suit.members) {
            if (piece && piece->tpl && piece->tpl->tplid == member) pieces.insert(member);
        }
    }
    return static_cast<uint32_t>(pieces.size());
}

engine::Node* ItemTip::createDividerLine(float width) {
    engine::Sprite* line = engine::Sprite::create("ui/common/line.png");
    // Without the image a blank node of the same width keeps the layout intact.
    if (!line) return spacer(width);
    line->getTexture()->setFiltering(engine::TextureFilter::Linear);
    // Repeating lets the rectangle below be wider than the image, which is then tiled along the
    // line. The setting belongs to the texture, so it holds for other sprites that use it too.
    line->getTexture()->setWrap(engine::TextureWrap::Repeat);
    line->setTextureRect(engine::Rect(0, 0, width, 2));
    return line;
}

// Returns a single label for strength 0, otherwise a node with the base text and a green bonus
// beside it. Callers that recolour the line depend on the first case.
engine::Node* ItemTip::createAttributeLine(const entities::ItemAttribute& attribute, uint8_t strength) {
    const uint32_t type = attribute.type;
    const int32_t value = attribute.value;
    // The plus sign is left out when a strength bonus follows, so the line reads like Name 47+29.
    const std::string text = isLocalizedAttribute(type) ? localizedAttribute(type, value)
                             : strength == 0            ? printed("%s +%d", attributeName(type), value)
                                                        : printed("%s %d", attributeName(type), value);
    if (strength == 0) return label(text, 14, staysWhite(type) ? White : AttributeGreen);
    engine::Label* base = label(text, 14, White);
    engine::Label* bonus =
        label(printed("+%d", static_cast<int>(strength * (0.1 * value + 5))), 14, AttributeGreen);
    // With both anchored at their lower left corners, the bonus starts exactly where the base text
    // ends.
    base->setAnchorPoint(engine::Point(0, 0));
    bonus->setAnchorPoint(engine::Point(0, 0));
    bonus->setPositionX(base->getContentSize().width);
    engine::Node* line = engine::Node::create();
    line->addChild(base);
    line->addChild(bonus);
    // A plain node does not take its size from its children, and the content box needs one to
    // place the line.
    line->setContentSize(engine::Size(base->getContentSize().width + bonus->getContentSize().width,
                                      base->getContentSize().height));
    // The content box places its lines by their middles, as it does the labels.
    line->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return line;
}

// Always returns a label, which addSuitLines relies on when it replaces the white with its own
// colour.
engine::Node* ItemTip::createAttributeBonusLine(unsigned pieces, uint32_t type, int32_t value) {
    const std::string attribute = isLocalizedAttribute(type) ? localizedAttribute(type, value)
                                                             : printed("%s%s%d", attributeName(type), " +", value);
    return label(printed("(%u)", pieces) + attribute, 16, White);
}

engine::Node* ItemTip::createGemLine(const entities::GemSlotInfo& slot, const entities::StampTpl* stamp) {
    const entities::ItemPropGemstoneTpl* gem = slot.gem ? slot.gem->toItemPropGemstoneTpl() : nullptr;
    engine::Sprite* icon = engine::Sprite::createWithFrameName("ui/bag/gemslot.png");
    // A zero-width node keeps the box at two children when the frame is missing.
    engine::Node* iconNode = icon ? static_cast<engine::Node*>(icon) : spacer(0);
    if (gem && icon) {
        if (engine::Sprite* stone = engine::Sprite::createWithFrameName(printed("ui/bag/gem%u.png", gem->gemType))) {
            // A child's position counts from its parent's lower left corner, so half the icon's
            // size centres the stone in it.
            stone->setPosition(engine::Point(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
            icon->addChild(stone);
        }
    }
    const std::string text =
        gem ? printed("%s: +%d", entities::getNameFromEnum(static_cast<entities::PropGemstoneType>(gem->gemType)),
                      gem->gemValue)
            : GameUtils::getLocalizedString("tip.uninlay");
    engine::Label* line = label(text, 14, GemYellow);
    if (gem && stamp && stamp->upgrade != 0) {
        // The upgrade is a percentage and the result is cut: value 50 at 25 percent gives 12,
        // while value 3 gives 0 and therefore no label.
        const int bonus = static_cast<int>(gem->gemValue * (stamp->upgrade / 100.0));
        if (bonus > 0) {
            engine::Label* extra = label(printed("+%d", bonus), 14, AttributeGreen);
            extra->setAnchorPoint(engine::Point(0, 0.5f));
            // Hung on the text label rather than added to the box, so the bonus follows the text
            // but does not count towards the width of the line.
            extra->setPosition(engine::Point(line->getContentSize().width + 2, line->getContentSize().height / 2));
            line->addChild(extra);
        }
    }
    LayoutBox* box = LayoutBox::create();
    box->addChild(iconNode);
    box->addChild(line);
    box->layoutHorizontally(10);
    return box;
}

}  // namespace ui::bag
