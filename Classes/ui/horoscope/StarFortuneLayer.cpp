/*
 * Shows the star bag as one fixed item per place and turns drags into requests to dal::gHoroscope.
 * init creates the items and initWithData repaints them from the bag, on entering and on bag
 * updates, so an item stays tied to its place and a star moves when the data does. A gesture runs
 * from qvTouchesBegan through qvTouchesMoved to qvTouchesEnded, which shows a tip or hands the
 * drop to dropOn or dropOnNothing. Both read touched, so it stays set until the gesture ends.
 * Merges wait for the player's answer in a confirm box.
 */
#include "ui/horoscope/StarFortuneLayer.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Horoscope.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/CharacterAvatar.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "ui/horoscope/StarFortuneItem.h"
#include "ui/horoscope/StarMerge.h"
#include "ui/horoscope/StartFortunelTip.h"

namespace ui::horoscope {

namespace {

using Stone = dal::Horoscope::BagStone;

constexpr int kTouchPriority = -128;
// Lifts the dragged star above its siblings; qvTouchesEnded puts it back to 0.
constexpr int kDraggedZ = 100;

void toast(const char* key) { TipText::showStandard(GameUtils::getLocalizedString(key)); }

// Null when the bag has no entry for the place. An entry may still lack its template, so callers
// check tpl as well.
const Stone* stoneAt(std::uint16_t place) {
    const auto found = dal::gHoroscope->bag.find(place);
    return found == dal::gHoroscope->bag.end() ? nullptr : found->second.get();
}

// One common attribute type is enough; the values are not compared.
bool shareAttribute(const entities::HoroscopeTpl& a, const entities::HoroscopeTpl& b) {
    for (const auto& first : a.attributes)
        for (const auto& second : b.attributes)
            if (first.type == second.type) return true;
    return false;
}

void placeItem(StarFortuneItem* item, const engine::Point& position, std::uint16_t place, unsigned levelShown) {
    item->setLock(false);
    item->setPosition(position);
    item->getButton()->setPosition(engine::Point(53, 53));
    item->setNamePos(engine::Point(53, 18));
    item->getLevelLabel()->setPosition(engine::Point(53, 0));
    item->setLevel(static_cast<std::uint16_t>(levelShown));
    // index is what the drag code reads to learn the place, so it must equal the item's key in
    // items.
    item->index = place;
    item->getButton()->setTag(place);
}

}  // namespace

StarFortuneLayer* StarFortuneLayer::create() { return engine::createAutoreleased<StarFortuneLayer>(); }

StarFortuneLayer::~StarFortuneLayer() {
    // The map holds plain pointers; clearing it deletes no item, as the items are child nodes of
    // the layer.
    items.clear();
    backAction = BackAction();
}

bool StarFortuneLayer::init() {
    if (!QvLayer::init()) return false;
    const std::pair<const char*, engine::Point> art[] = {{"ui/common/star_icon.png", {-374, 206}},
                                                         {"ui/horoscope/fortune_tip.png", {-5, 15}}};
    if (engine::Sprite* frame = engine::Sprite::create("ui/horoscope/fortune_bg.png")) {
        frame->setAnchorPoint(engine::Point(0, 1));
        frame->setPosition(engine::Point(-403, 237));
        addChild(frame);
    }
    for (const auto& [file, position] : art) {
        if (engine::Sprite* sprite = engine::Sprite::create(file)) {
            sprite->setPosition(position);
            addChild(sprite);
        }
    }
    powerLabel = engine::Label::create("", "HelveticaNeue-Bold", 20);
    powerLabel->setAnchorPoint(engine::Point(0, 0.5f));
    powerLabel->setPosition(engine::Point(-349, 196));
    addChild(powerLabel);
    wornPositions = {{-300, 97}, {-175, 97}, {-102, 22}, {-102, -99}, {-177, -178}, {-301, -178}, {-378, -99}, {-377, 22}};
    const unsigned level = dal::gCharacter->selfInfo.level;
    for (std::uint16_t place = 0; place < kWornPlaces; ++place) {
        StarFortuneItem* item = StarFortuneItem::create();
        // Places 0 and 1 open at level 25, the others at ten times their number counted from one:
        // place 2 at 30, place 7 at 80.
        const unsigned opensAt = place < 2 ? 25 : 10u * (place + 1u);
        placeItem(item, wornPositions[place], place, 10u * (place + 1u));
        item->setOpen(level >= opensAt);
        addChild(item);
        items[place] = item;
    }
    for (std::uint16_t place = kFirstBagPlace; place <= kLastBagPlace; ++place) {
        StarFortuneItem* item = StarFortuneItem::create();
        placeItem(item, homeOf(place), place, place);
        // Bag places are open at any level. They stay hidden until initWithData finds a star for
        // them, yet an empty one can still take a drop because itemForPoint can search by open
        // state.
        item->setOpen(true);
        item->setVisible(false);
        addChild(item);
        items[place] = item;
    }
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    dal::gHoroscope->bagUpdateEvent.attach(shared::bind_observer(&StarFortuneLayer::initWithData, this, observer));
    return true;
}

void StarFortuneLayer::onEnter() {
    QvLayer::onEnter();
    setTouchPriority(kTouchPriority);
    // onEnter can run more than once, so the buttons and the portrait are built the first time
    // only. The refresh at the end runs each time.
    if (!mergeButton) {
        mergeButton = Button::create("ui/horoscope/compose_btn_n.png", "ui/horoscope/compose_btn_p.png",
                                     shared::bind(&StarFortuneLayer::onMenuHandler, this));
        mergeButton->setPosition(engine::Point(90, -245));
        addChild(mergeButton);
        horoscopeButton = Button::create("ui/horoscope/horoscope_btn_n.png", "ui/horoscope/horoscope_btn_p.png",
                                         shared::bind(&StarFortuneLayer::onMenuHandler, this));
        horoscopeButton->setPosition(engine::Point(300, -245));
        addChild(horoscopeButton);
        if (CharacterAvatar* portrait = CharacterAvatar::createWithPublicInfo(dal::gCharacter->selfInfo)) {
            portrait->setPosition(engine::Point(-200, -85));
            addChild(portrait);
        }
    }
    initWithData();
}

// Worn places come from the table, bag places from a grid of four columns, 97 apart across and 103
// down. Place 17 is the eighth bag place (at = 7), so column 3 and row 1 give x = 3 * 97 + 30 =
// 321 and y = 143 - 103 = 40.
engine::Point StarFortuneLayer::homeOf(std::uint16_t place) const {
    if (place < kWornPlaces) return wornPositions[place];
    const int at = place - kFirstBagPlace;
    return engine::Point(static_cast<float>((at % 4) * 97 + 30), static_cast<float>(143 - (at / 4) * 103));
}

StarFortuneItem* StarFortuneLayer::getItemByIndex(std::uint8_t place) const {
    const auto found = items.find(place);
    return found == items.end() ? nullptr : found->second;
}

// Works in two passes: first every open place is emptied, then the places with a star are filled.
// The first pass is needed because the bag has no entry to say that a star has left.
void StarFortuneLayer::initWithData() {
    for (const auto& [place, item] : items) {
        // Closed places are skipped, since hiding them would also hide their closed mark.
        if (!item->isOpen()) continue;
        item->setVisible(false);
        // Undoes whatever a drag or a drop did to the position, including the star that dropOn
        // left on its target while the request was under way.
        item->setPosition(homeOf(place));
        item->setLock(false);
        item->setQualityType(static_cast<entities::HoroscopeQualityType>(1));
        item->tplid = 0;
    }
    std::uint64_t power = 0;
    for (const auto& [place, stone] : dal::gHoroscope->bag) {
        // The upper limit also protects the cast below: place 266 would otherwise wrap to 10 and
        // overwrite the first bag item.
        if (place > kLastBagPlace || !stone->tpl) continue;
        StarFortuneItem* item = getItemByIndex(static_cast<std::uint8_t>(place));
        if (!item) continue;
        item->setVisible(true);
        item->setLock(stone->locked);
        item->setName(stone->tpl->name);
        item->setLevel(stone->level);
        item->tplid = stone->tpl->tplid;
        item->setQualityType(static_cast<entities::HoroscopeQualityType>(stone->tpl->quality));
        item->initWithEffect(stone->tpl->icon);
        item->experience = stone->experience;
        if (place < kWornPlaces) {
            const auto quality = static_cast<std::uint64_t>(stone->tpl->quality);
            // Worn stars alone count, with quality squared times level: quality 4 at level 3 gives
            // 48 and quality 3 at level 5 gives 45, together 93.
            power += quality * quality * stone->level;
        }
    }
    powerLabel->setText(std::to_string(power));
}

void StarFortuneLayer::onMenuHandler(engine::Object* sender) {
    // Both buttons share this handler, and any sender but the merge button is taken as the way
    // back.
    if (sender == mergeButton) return fusionFilter();
    // The action closes the window holding this layer: both stay alive until it returns.
    const shared::Retainer keep(this);
    const BackAction action = std::move(backAction);
    action(0);
}

bool StarFortuneLayer::placed(std::uint16_t place) const { return stoneAt(place) && stoneAt(place)->tpl; }

// Finds the item whose 53 x 53 square holds the point, with the item's position as the lower left
// corner: an item at (30, 40) covers x from 30 to 83 and y from 40 to 93. With openOnly, open
// places count even when empty and hidden, as a drop needs; without it, visible items count, which
// are stars and closed places.
StarFortuneItem* StarFortuneLayer::itemForPoint(const engine::Point& point, bool openOnly,
                                                const StarFortuneItem* except) const {
    for (const auto& [place, item] : items) {
        if (item == except) continue;
        if (openOnly ? !item->isOpen() : !item->isVisible()) continue;
        // The touched star is tested where it started, not where the finger has carried it.
        const engine::Point corner = item == touched ? startPosition : item->getPosition();
        if (engine::Rect(corner.x, corner.y, StarFortuneItem::kSide, StarFortuneItem::kSide).containsPoint(point))
            return item;
    }
    return nullptr;
}

bool StarFortuneLayer::checkTouchEnabled(engine::Touch* touch) {
    // Empty places and the background do not count, so a touch there is not for this layer.
    return itemForPoint(convertTouchToNodeSpace(touch), false, nullptr) != nullptr;
}

void StarFortuneLayer::qvTouchesBegan(const engine::Point& point) {
    touched = itemForPoint(point, false, nullptr);
    dragging = false;
    if (!touched) return;
    // Kept before the star can move, because returnTouched has nothing else to go back to.
    startPosition = touched->getPosition();
    reorderChild(touched, kDraggedZ);
}

void StarFortuneLayer::qvTouchesMoved(const engine::Point& point) {
    // A closed place can be tapped for its message but not dragged.
    if (!touched || !touched->isOpen()) return;
    // Measured along each axis and worked out anew on every move: 30 across and 30 up is still a
    // tap, 36 across is a drag, and coming back near the start makes it a tap again.
    dragging = std::fabs(point.x - startPoint.x) > kDragDistance || std::fabs(point.y - startPoint.y) > kDragDistance;
    // Half a side is taken off because the position acts as the corner, so the star's middle
    // follows the finger.
    touched->setPosition(engine::Point(point.x - StarFortuneItem::kSide / 2, point.y - StarFortuneItem::kSide / 2));
}

void StarFortuneLayer::qvTouchesEnded(const engine::Point& point) {
    if (!touched) return;
    StarFortuneItem* item = touched;
    if (!dragging) {
        if (item->isOpen()) {
            if (StartFortunelTip* tip = StartFortunelTip::create(static_cast<std::uint16_t>(item->index)))
                TipInfo::show(item->getButton(), tip, false, false);
        } else {
            TipText::showStandard(GameUtils::formatLocalized("horoscope_star_open", "d", static_cast<int>(item->getLevel())));
        }
        // A tap may have shifted the star by less than the drag distance, so it is put back.
        returnTouched();
    } else if (StarFortuneItem* target = itemForPoint(point, true, item)) {
        dropOn(target, point);
    } else {
        // The dragged star is excluded from the search, so letting go over its own place also ends
        // up here.
        dropOnNothing(point);
    }
    reorderChild(item, 0);
    // Cleared last: dropOn, dropOnNothing and returnTouched all work on touched.
    touched = nullptr;
    dragging = false;
}

void StarFortuneLayer::returnTouched() {
    if (touched) touched->setPosition(startPosition);
}

bool StarFortuneLayer::sharesWornAttribute(std::uint16_t place) const {
    const Stone* dragged = stoneAt(place);
    if (!dragged || !dragged->tpl) return false;
    for (std::uint16_t worn = 0; worn < kWornPlaces; ++worn) {
        const Stone* other = stoneAt(worn);
        // The star's own place is left out, or a worn star would clash with itself when moved to
        // another worn place.
        if (worn != place && other && other->tpl && shareAttribute(*dragged->tpl, *other->tpl)) return true;
    }
    return false;
}

int StarFortuneLayer::firstFreePlace(std::uint16_t first, std::uint16_t last) const {
    for (std::uint16_t place = first; place <= last; ++place) {
        const StarFortuneItem* item = getItemByIndex(static_cast<std::uint8_t>(place));
        // Closed places are passed over, as are numbers without an item. The result is an int to
        // leave room for -1.
        if (item && item->isOpen() && !placed(place)) return place;
    }
    return -1;
}

// An occupied place leads to a merge. An empty worn place refuses fodder silently and a star
// sharing an attribute type with a worn one with a message. An empty bag place takes the star
// unless the guide is on.
void StarFortuneLayer::dropOn(StarFortuneItem* target, const engine::Point&) {
    const auto from = static_cast<std::uint16_t>(touched->index);
    const auto onto = static_cast<std::uint16_t>(target->index);
    if (placed(onto)) return twoStarFusionFilter(touched, target);
    if (onto < kWornPlaces) {
        if (StarMerge::isFodder(touched->tplid)) return returnTouched();
        if (sharesWornAttribute(from)) {
            returnTouched();
            return toast("horoscope_dress_quality");
        }
    } else if (guide) {
        return returnTouched();
    }
    dal::gHoroscope->HoroscopeMove(from, onto);
    // Shows the star at its target before the answer arrives; the next initWithData sends the item
    // home and paints the star from the bag data.
    touched->setPosition(target->getPosition());
}

void StarFortuneLayer::dropOnNothing(const engine::Point& point) {
    // The star goes home first, whatever follows. If a move is sent, the change appears with the
    // next bag update.
    returnTouched();
    // To the right of this line a miss does nothing. To the left of it, a worn star is taken off
    // into the first free bag place, and a bag star is put on in the first free worn place.
    if (point.x > kTakeOffX) return;
    const auto from = static_cast<std::uint16_t>(touched->index);
    if (from < kWornPlaces) {
        const int free = firstFreePlace(kFirstBagPlace, kLastBagPlace);
        if (free < 0) return toast("horoscope_dress_dismount");
        return dal::gHoroscope->HoroscopeMove(from, static_cast<std::uint16_t>(free));
    }
    if (sharesWornAttribute(from)) return toast("horoscope_dress_quality");
    const int free = firstFreePlace(0, kWornPlaces - 1);
    if (free < 0) return toast("horoscope_dress_full");
    dal::gHoroscope->HoroscopeMove(from, static_cast<std::uint16_t>(free));
}

// A drop that proposes nothing puts the dragged star back.
void StarFortuneLayer::twoStarFusionFilter(StarFortuneItem* dragged, StarFortuneItem* target) {
    // The star dropped on is kept and the dragged one is consumed, unless the swap below turns
    // this round.
    const Stone* kept = stoneAt(static_cast<std::uint16_t>(target->index));
    const Stone* consumed = stoneAt(static_cast<std::uint16_t>(dragged->index));
    if (!kept || !consumed || !kept->tpl || !consumed->tpl) return returnTouched();
    // Fodder is never the star shown as kept: if it lies on the target and the dragged star is a
    // normal one, the two change roles for the prompt. Two fodder stars propose nothing.
    if (StarMerge::isFodder(kept->tpl->tplid)) {
        if (StarMerge::isFodder(consumed->tpl->tplid)) return returnTouched();
        std::swap(kept, consumed);
    }
    // At its highest level a star has no next level in its template, so feeding it is refused.
    if (kept->level >= 1 && !StarMerge::hasLevel(*kept->tpl, static_cast<std::uint16_t>(kept->level + 1))) {
        toast("horoscope_star_level_max");
        return returnTouched();
    }
    const std::int64_t value = StarMerge::consumedValue(*consumed->tpl, consumed->level, consumed->experience, 0);
    // The prediction uses the kept star's own experience plus the value gained: 30 and 120 are
    // looked up as 150.
    const std::uint16_t predicted = StarMerge::predictLevel(*kept->tpl, 0, value + kept->experience);
    // The callback receives just the state of the box, so the places are stored here, in drag
    // order whatever the swap decided. The dragged star stays where it was dropped until the
    // answer.
    mergeFrom = static_cast<std::uint16_t>(dragged->index);
    mergeOnto = static_cast<std::uint16_t>(target->index);
    dropTarget = target;
    TipBox::confirm(StarMerge::confirmContent(nullptr, *kept->tpl, value, predicted, kept->level),
                    shared::bind_observer(&StarFortuneLayer::onTwoStarConfirm, this, observer), true, 0, false);
}

void StarFortuneLayer::onTwoStarConfirm(TipBoxState state) {
    dropTarget = nullptr;
    if (state == TIPBOX_STATE_CONFIRM) return dal::gHoroscope->horoscopeFusion(mergeFrom, mergeOnto);
    // The gesture is over and touched has been cleared, so the star is found again by its stored
    // place and sent home.
    if (StarFortuneItem* item = getItemByIndex(static_cast<std::uint8_t>(mergeFrom))) item->setPosition(homeOf(mergeFrom));
}

// Picks the best unlocked bag star to keep, adds up what all the other unlocked bag stars are
// worth to it and asks for confirmation. Worn stars take no part.
void StarFortuneLayer::fusionFilter() {
    const Stone* kept = nullptr;
    int candidates = 0;
    int fodder = 0;
    // Compares quality first, then level, then experience: quality 4 at level 2 beats quality 3 at
    // level 9. The template id is negated so that on a full tie the lower id wins, 12 before 15.
    auto rank = [](const Stone& s) { return std::make_tuple(s.tpl->quality, s.level, s.experience, -static_cast<int>(s.tpl->tplid)); };
    for (const auto& [place, stone] : dal::gHoroscope->bag) {
        if (place < kFirstBagPlace || stone->locked || !stone->tpl) continue;
        // Fodder can be consumed but never kept, so it is counted apart and does not enter the
        // ranking.
        if (StarMerge::isFodder(stone->tpl->tplid)) {
            ++fodder;
            continue;
        }
        ++candidates;
        if (!kept || rank(*stone) > rank(*kept)) kept = stone.get();
    }
    // One normal star needs fodder or a second normal star to consume, and fodder alone has
    // nothing to feed. Getting past this line also means that kept is not null.
    if (candidates == 0 || (fodder == 0 && candidates < 2)) return toast("horoscope_fusion_empty");
    if (!StarMerge::hasLevel(*kept->tpl, static_cast<std::uint16_t>(kept->level + 1))) return toast("horoscope_star_level_max");
    std::int64_t sum = 0;
    for (const auto& [place, stone] : dal::gHoroscope->bag)
        if (place >= kFirstBagPlace && !stone->locked && stone->tpl && stone.get() != kept)
            sum += StarMerge::consumedValue(*stone->tpl, stone->level, stone->experience, 1);
    const std::uint16_t predicted = StarMerge::predictLevel(*kept->tpl, 0, sum + kept->experience);
    TipBox::confirm(StarMerge::confirmContent("horoscope_fusion_bag1", *kept->tpl, sum, predicted, kept->level),
                    shared::bind_observer(&StarFortuneLayer::onBagFusionConfirm, this, observer), true, 0, false);
}

void StarFortuneLayer::onBagFusionConfirm(TipBoxState state) {
    // The request names no star; the choice and the sum made in fusionFilter serve the prompt.
    if (state == TIPBOX_STATE_CONFIRM) dal::gHoroscope->horoscopeOneKeyFusion(1);
}

// Taps are acted on in qvTouchesEnded, so the gesture callbacks have nothing to do beyond a log
// line.
void StarFortuneLayer::qvTapGesture(const engine::Point&) { engine::log("star bag tap"); }
void StarFortuneLayer::qvLongTapGesture(const engine::Point&) { engine::log("star bag long tap"); }
void StarFortuneLayer::qvDoubleTapGesture(const engine::Point&) {}

}  // namespace ui::horoscope
