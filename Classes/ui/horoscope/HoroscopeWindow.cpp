/*
 * Runs the star window: it draws the header, the five sources, the action buttons and the area of
 * stars held in dal::gHoroscope->pool. Clicks pass through onMenuHandler or onClickStart, which
 * send requests to dal::gHoroscope, and the answers come back as events attached in init.
 * lastAction carries the kind of request over to the next pool update, which picks a message from
 * it and rebuilds the area. Picks and sales of a single star go through pending instead, where
 * settlePending matches the answer to its item by pool key. Labels are created in init, because
 * the event handlers write to them.
 */
#include "ui/horoscope/HoroscopeWindow.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/Horoscope.h"
#include "dal/Vip.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"
#include "scene/MessageQueue.h"
#include "shared/Retainer.h"
#include "shared/StringUtils.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/fb/FbMessage.h"
#include "ui/horoscope/ScoreExchangeWindow.h"
#include "ui/horoscope/StarFortuneItem.h"
#include "ui/horoscope/StarFortuneWindow.h"
#include "ui/horoscope/StarMerge.h"
#include "ui/vip/VipWindow.h"

namespace ui::horoscope {

namespace {

// Item template id counted in the bag. Holding at least one lets HoroscopeIsDo skip the gold
// check.
constexpr std::uint16_t kFreeDivinationItem = 104;
constexpr std::uint32_t kShareTemplate = 16;
// Indexed by stage, like kSourceX and kSourceNames, so the three tables must keep the same order.
// Stage 2 needs 6000 gold, sits at x -85 and is named by the third key.
constexpr std::uint32_t kMinimumGold[HoroscopeWindow::kSources] = {4000, 5000, 6000, 8000, 10000};
constexpr float kSourceX[HoroscopeWindow::kSources] = {-387, -236, -85, 66, 221};
constexpr float kSourceY = -243.5f;
constexpr const char* kSourceNames[HoroscopeWindow::kSources] = {
    "HOROSCOPE_STAR_GENIUS", "HOROSCOPE_STAR_ANGEL", "HOROSCOPE_STAR_BEGING_GOD", "HOROSCOPE_STAR_TIMES_GOD",
    "HOROSCOPE_STAR_LORD_GOD"};
const engine::Rgb kHeaderColour{250, 255, 171};

void toast(const char* key) { TipText::showStandard(GameUtils::getLocalizedString(key)); }
engine::Label* headerLabel(engine::Node* parent, const engine::Point& position) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue", 22);
    label->setColor(kHeaderColour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

// Falls back to an empty sprite when the file gives none, so callers can position and add the
// result without a null check.
engine::Sprite* sprite(const char* file) {
    engine::Sprite* image = engine::Sprite::create(file);
    return image ? image : engine::Sprite::create();
}

// The file must be added to the cache before the lookup by name. The result can be null, and the
// repeating itself is left to the caller's action.
engine::Animation* loopingAnimation(const char* name, float delay) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile(std::string(name) + ".animate.plist");
    engine::Animation* animation = cache->animationByName(name);
    if (animation) animation->setDelayPerUnit(delay);
    return animation;
}

entities::HoroscopeQualityType qualityOf(const entities::HoroscopeTpl& tpl) {
    return static_cast<entities::HoroscopeQualityType>(tpl.quality);
}

// Highest quality, then level, then experience, then the lowest template id; first in index order on ties.
const dal::Horoscope::PoolStone* mergeTarget(size_t& candidates) {
    const dal::Horoscope::PoolStone* target = nullptr;
    candidates = 0;
    // Tuples compare field by field, so quality 4 at level 1 beats quality 3 at level 9. The id is
    // negated to let the lower one win: 7 becomes -7, which is greater than -12. The cast to int
    // keeps that negation signed.
    auto rank = [](const dal::Horoscope::PoolStone& s) {
        return std::make_tuple(s.tpl->quality, s.level, s.value, -static_cast<int>(s.tpl->tplid));
    };
    for (const auto& [key, stone] : dal::gHoroscope->pool) {
        // Stars without a template or of quality 1 and below can't be the target and don't count
        // as candidates. The null test has to come first, since rank also reads through tpl.
        if (!stone->tpl || stone->tpl->quality <= 1) continue;
        ++candidates;
        if (!target || rank(*stone) > rank(*target)) target = stone.get();
    }
    return target;
}

}  // namespace

HoroscopeWindow* HoroscopeWindow::create() { return engine::createAutoreleased<HoroscopeWindow>(); }

void HoroscopeWindow::open() {
    openWindow<HoroscopeWindow>(AssetPacks{"horoscope"});
}

HoroscopeWindow::~HoroscopeWindow() = default;

bool HoroscopeWindow::init() {
    windowsType = WINDOW_HOROSCOPE;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_HOROSCOPE);
    if (!initWithTitle("ui/horoscope/title_txt.png", nullptr, 0, nullptr)) return false;
    lastAction = kNoAction;
    engine::Sprite* starBackground = sprite("ui/horoscope/star_bg.png");
    starBackground->setAnchorPoint(engine::Point(0, 1));
    starBackground->setPosition(engine::Point(-450, 177));
    addChild(starBackground);
    // Has to run before the events are attached and before onBagUpdate below, because the handlers
    // write to the labels it creates.
    addHeader();
    area = LayoutBox::create();
    area->setPosition(engine::Point(0, 20));
    addChild(area, 100);
    dal::gBag->bagUpdateEvent.attach(shared::bind_observer(&HoroscopeWindow::onBagUpdate, this, observer));
    dal::gHoroscope->pickResultEvent.attach(shared::bind_observer(&HoroscopeWindow::onPick, this, observer));
    dal::gHoroscope->sellResultEvent.attach(shared::bind_observer(&HoroscopeWindow::onSell, this, observer));
    dal::gHoroscope->poolUpdateEvent.attach(shared::bind_observer(&HoroscopeWindow::onHoroscopeUpdate, this, observer));
    dal::gHoroscope->propUpdateEvent.attach(
        shared::bind_observer(&HoroscopeWindow::onHoroscopePropUpdate, this, observer));
    highlight = engine::Sprite::create();
    addChild(highlight, 10);
    // Called by hand once to fill the free item count, which otherwise changes only when the bag
    // reports an update.
    onBagUpdate();
    return true;
}

void HoroscopeWindow::addHeader() {
    engine::Label* first = engine::Label::create(GameUtils::getLocalizedString("horoscope_free_times1"), "HelveticaNeue", 18);
    first->setAnchorPoint(engine::Point(0, 0));
    first->setPosition(engine::Point(20, 143));
    addChild(first);
    const float firstRight = 20 + first->getContentSize().width;
    engine::Label* second = engine::Label::create(GameUtils::getLocalizedString("horoscope_free_times2"), "HelveticaNeue", 18);
    second->setAnchorPoint(engine::Point(0, 0));
    second->setPosition(engine::Point(firstRight + 20, 143));
    addChild(second);
    freeLabel = engine::Label::create(std::to_string(dal::gHoroscope->freeTimes), "HelveticaNeue", 18);
    freeLabel->setColor(engine::Rgb{255, 0, 0});
    // The count sits in the middle of a 20 unit gap between the two texts. If the first text is 80
    // wide, it ends at 100, the count goes to 110 and the second text starts at 120.
    freeLabel->setPosition(engine::Point(firstRight + 10, 153));
    addChild(freeLabel);
    // Remembers whether there were free times when the window was built. Starting at 0 leaves the
    // share prompt unarmed, so armSharePrompt stays quiet for this window.
    shareArmed = dal::gHoroscope->freeTimes;

    engine::Sprite* gold = sprite("ui/common/icon_gold_n.png");
    gold->setPosition(engine::Point(-380, 215));
    addChild(gold);
    goldLabel = headerLabel(this, engine::Point(-380 + gold->getContentSize().width / 2 + 2, 215));
    engine::Sprite* coin = sprite("ui/common/icon_star_coin.png");
    coin->setScale(0.7f);
    coin->setPosition(engine::Point(-225, 215));
    addChild(coin);
    // The factor 0.35 is half of the 0.7 scale set above, as the content size doesn't include the
    // scale. A coin 40 wide reaches 14 to the right of its centre, so the label starts at -209.
    freeItemLabel = headerLabel(this, engine::Point(-225 + coin->getContentSize().width * 0.35f + 2, 215));
    engine::Sprite* score = sprite("ui/horoscope/score_txt.png");
    score->setPosition(engine::Point(0, 215));
    addChild(score);
    pointsLabel = headerLabel(this, engine::Point(score->getContentSize().width / 2 + 5, 215));
    pointsLabel->setText(shared::to_en_format_string(dal::gHoroscope->integral));
}

void HoroscopeWindow::onEnter() {
    BigWindow::onEnter();
    auto* exchange = Scale9Button::create(GameUtils::getLocalizedString("horoscope_btn_txt_exchange"),
                                          shared::bind(&HoroscopeWindow::onMenuHandler, this), SCALE9_BUTTON_NORMAL);
    exchange->setTag(kExchangeTag);
    exchange->setPosition(engine::Point(306, 213));
    addChild(exchange);
    buttons.push_back(exchange);
    addSources();
    addActionRow();
    Button* starBag = Button::create("ui/horoscope/star_fortune_btn_n.png", "ui/horoscope/star_fortune_btn_p.png",
                                     shared::bind(&HoroscopeWindow::onMenuHandler, this));
    starBag->setTag(kStarBagTag);
    starBag->setPosition(engine::Point(363, -234));
    addChild(starBag);
    buttons.push_back(starBag);
    // Needs the sources to exist already: addSources creates them all disabled, and this call
    // enables the one for the current stage.
    moveHighlight();
    if (engine::Animation* glow = loopingAnimation("effect/zx/jihuo", 0.3f))
        highlight->runAction(engine::RepeatForever::create(engine::Animate::create(glow)));
    lastStage = 0;
    // Fills the star area from the pool as it stands now, and also sets the gold label, which init
    // leaves empty.
    initMiddleUI();
}

void HoroscopeWindow::addSources() {
    for (unsigned stage = 0; stage < kSources; ++stage) {
        const std::string normal = "ui/horoscope/star_" + std::to_string(stage + 1) + ".png";
        Button* source = Button::create(normal.c_str(), normal.c_str(), normal.c_str(),
                                        shared::bind(&HoroscopeWindow::onMenuHandler, this));
        // The tag is both the stage number and the index in sources. moveHighlight, getButtonByTag
        // and the default case of onMenuHandler all depend on that.
        source->setTag(static_cast<int>(stage));
        source->setEnabled(false);
        source->setPosition(engine::Point(kSourceX[stage], kSourceY));
        addChild(source);
        sources.push_back(source);
    }
    for (float x : {-303.0f, -157.0f, -11.0f, 155.0f}) {
        engine::Sprite* arrow = sprite("ui/horoscope/arrow_icon.png");
        // The arrow leading to the last source is drawn grey. The grey sprite replaces the
        // pointer, so scale, position and parent are set on that one.
        if (x == 155.0f) arrow = GameUtils::spriteBecomeGray(arrow);
        arrow->setScaleX(-1);
        arrow->setPosition(engine::Point(x, -240));
        addChild(arrow);
    }
}

void HoroscopeWindow::addActionRow() {
    LayoutBox* row = LayoutBox::create();
    const std::pair<const char*, std::uint8_t> entries[] = {{"horoscope_btn_txt_onekey", kOneKeyTag},
                                                            {"horoscope_btn_txt_merger", kMergeTag},
                                                            {"horoscope_btn_txt_get", kPickAllTag},
                                                            {"horoscope_btn_txt_sell", kSellAllTag}};
    for (const auto& [key, tag] : entries) {
        auto* button = Scale9Button::create(GameUtils::getLocalizedString(key),
                                            shared::bind(&HoroscopeWindow::onMenuHandler, this), SCALE9_BUTTON_NORMAL);
        button->setTag(tag);
        row->addChild(button);
        buttons.push_back(button);
        if (tag == kPickAllTag) pickupButton = button;
    }
    row->layoutHorizontally(-10);
    row->setPosition(engine::Point(0, -150));
    addChild(row);
}

// These containers hold plain pointers to child nodes, so they are emptied on leaving. Any later
// lookup by tag or key then finds nothing rather than a node that may be gone.
void HoroscopeWindow::onExit() {
    sources.clear();
    buttons.clear();
    areaItems.clear();
    pending.clear();
    pickupButton = nullptr;
    BigWindow::onExit();
}

// Searches the menu buttons first, then treats the tag as an index into sources. The test for
// negative values comes before the cast to unsigned, which would turn -1 into a huge index.
// Unknown tags give null.
ClickableNode* HoroscopeWindow::getButtonByTag(int tag) const {
    for (ClickableNode* button : buttons)
        if (button->getTag() == tag) return button;
    return tag >= 0 && static_cast<unsigned>(tag) < sources.size() ? sources[static_cast<unsigned>(tag)] : nullptr;
}

void HoroscopeWindow::moveHighlight() {
    const std::uint8_t stage = dal::gHoroscope->stage;
    // Only the source of the current stage can be clicked. A stage outside the table matches no
    // source, so all of them end up disabled and the highlight is hidden before kSourceX could be
    // read out of range.
    for (Button* source : sources) source->setEnabled(source->getTag() == stage);
    if (stage >= kSources) {
        engine::log("horoscope stage %u has no source", static_cast<unsigned>(stage));
        highlight->setVisible(false);
        return;
    }
    highlight->setVisible(true);
    highlight->setPosition(engine::Point(kSourceX[stage], kSourceY + 2));
}

// Rebuilds the whole area from the pool. The item map and pending are cleared together with the
// children because both point at the removed nodes; an answer that arrives later for an old item
// is then ignored by settlePending.
void HoroscopeWindow::initMiddleUI() {
    goldLabel->setText(shared::to_en_format_string(dal::gCharacter->wallet.gold));
    area->removeAllChildren();
    areaItems.clear();
    pending.clear();
    for (const auto& [key, stone] : dal::gHoroscope->pool) {
        // A star without a template gets no item, though it still counts towards pool.size() and
        // so towards the limit checked in divine and divineAll.
        if (!stone->tpl) continue;
        StarFortuneItem* item = StarFortuneItem::create();
        item->setButtonEnable(true);
        item->getButton()->setClickHandler(shared::bind(&HoroscopeWindow::onClickStart, this));
        item->setQualityType(qualityOf(*stone->tpl));
        // The pool key is stored twice: index is what settlePending compares, while the button tag
        // below is what onClickStart uses to find the item in areaItems.
        item->index = key;
        item->getButton()->setTag(key);
        item->tplid = stone->tpl->tplid;
        item->setNamePos(engine::Point(26, -10));
        item->getLevelLabel()->setPosition(engine::Point(26, -10));
        item->setName(stone->tpl->name);
        item->experience = stone->value;
        item->setLevel(stone->level);
        item->initWithEffect(stone->tpl->icon);
        area->addChild(item);
        areaItems[key] = item;
    }
    layoutArea();
}

// Used after a full rebuild and after a single removal, so both arrange the stars with the same
// grid.
void HoroscopeWindow::layoutArea() { area->layoutWithGrid(3, 8, 60, 40); }

// True only if the area shows something, the star bag has a free slot and at least one star in the
// pool has a quality above 1, which is the same test pickFilter counts with.
bool HoroscopeWindow::checkCanPickup() const {
    if (areaItems.empty() || dal::gHoroscope->freeBagSlots == 0) return false;
    return std::any_of(dal::gHoroscope->pool.begin(), dal::gHoroscope->pool.end(),
                       [](const auto& entry) { return entry.second->tpl && entry.second->tpl->quality > 1; });
}

void HoroscopeWindow::onHoroscopePropUpdate() {
    freeLabel->setText(std::to_string(dal::gHoroscope->freeTimes));
    pointsLabel->setText(shared::to_en_format_string(dal::gHoroscope->integral));
    moveHighlight();
    armSharePrompt();
}

void HoroscopeWindow::armSharePrompt() {
    if (dal::gCharacter->loginSdkName != "fb" || shareArmed == 0 || dal::gHoroscope->freeTimes != 0) return;
    // Disarmed before the template lookup, so the prompt is tried at most once per window, even if
    // the template is missing. Free times that rise again later don't arm it again.
    shareArmed = 0;
    if (entities::gTemplate->findFbShare(kShareTemplate))
        scene::MessageQueue::getInstance()->pushMessage(fb::FbMessage::create(kShareTemplate, 1));
}

void HoroscopeWindow::onHoroscopeUpdate() {
    // Values below kSources are the tags of single divinations. Updates that follow other actions
    // announce no star.
    if (lastAction < kSources || lastAction == kOneKeyTag) announceLastStar();
    if (lastAction == kPickAllTag) toast("horoscope_bag_full");
    // Reset so that a later pool update not caused by a divination or a full pick stays silent. It
    // must come after both checks and after announceLastStar, which reads it.
    lastAction = kNoAction;
    initMiddleUI();
}

void HoroscopeWindow::announceLastStar() {
    const auto& pool = dal::gHoroscope->pool;
    if (pool.empty()) return;
    // Takes the entry last in the pool's key order as the new star. The empty check above is
    // needed because rbegin() of an empty pool can't be dereferenced.
    const dal::Horoscope::PoolStone& star = *pool.rbegin()->second;
    const std::string name = star.tpl ? star.tpl->name : "";
    const std::uint8_t stage = dal::gHoroscope->stage;
    // The source is named only when a single divination raised the stage above the remembered one,
    // for example from 0 to 1. Excluding kOneKeyTag also keeps lastAction a valid index into
    // kSourceNames, since the caller lets through only that tag or values below kSources.
    if (lastAction != kOneKeyTag && stage > lastStage) {
        const char* source = GameUtils::getLocalizedString(kSourceNames[lastAction]);
        toast(GameUtils::formatLocalized("horoscope_star_hava", "sds", name.c_str(), static_cast<int>(star.level), source)
                  .c_str());
    } else {
        toast(GameUtils::formatLocalized("horoscope_star_get", "sd", name.c_str(), static_cast<int>(star.level)).c_str());
    }
    lastStage = stage;
}

// Tells whether a divination can be paid for and shows the message itself if not, so callers
// simply return. At stage 1 without the free item, 4999 gold is refused and 5000 passes. The range
// test on stage guards the table lookup.
bool HoroscopeWindow::HoroscopeIsDo() const {
    if (dal::gBag->getBagItemCountByTplId(kFreeDivinationItem) > 0) return true;
    const std::uint8_t stage = dal::gHoroscope->stage;
    if (stage < kSources && dal::gCharacter->wallet.gold >= kMinimumGold[stage]) return true;
    toast("gold_not_enough");
    return false;
}

void HoroscopeWindow::onMenuHandler(engine::Object* sender) {
    // Holds the window until the handler returns, because two of the cases close it and then go on
    // to open another.
    const shared::Retainer keep(this);
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    switch (tag) {
    case kOneKeyTag: return divineAll();
    case kMergeTag:
        playClickSound();
        return areaItems.empty() ? toast("horoscope_fusion_empty") : fusionFilter();
    case kPickAllTag:
        playClickSound();
        return areaItems.empty() ? toast("horoscope_pick_empty") : pickFilter();
    case kSellAllTag:
        playClickSound();
        return areaItems.empty() ? toast("horoscope_pick_empty") : sellFilter();
    case kStarBagTag:
        playClickSound();
        closeWindow(false);
        return StarFortuneWindow::open();
    case kExchangeTag:
        playClickSound();
        closeWindow(false);
        return ScoreExchangeWindow::open();
    // The remaining tags are those of the sources, 0 to 4.
    default: return divine(static_cast<std::uint8_t>(tag));
    }
}

void HoroscopeWindow::divineAll() {
    // Without this privilege the click leads to a question whose confirmation opens the VIP
    // window, and no request is sent.
    if (dal::gVip->getPrivilege(static_cast<entities::VipPrivilegeType>(9)) == 0) {
        playClickSound();
        TipBox::confirm(GameUtils::getLocalizedString("horoscope_vip"),
                        shared::bind_observer(&HoroscopeWindow::onVipConfirm, this, observer), true, 0, false);
        return;
    }
    if (!HoroscopeIsDo()) return;
    playClickSound();
    if (dal::gHoroscope->pool.size() >= kAreaSize) return toast("horoscope_free_full");
    // Set before the request, so the pool update that answers it finds the right action.
    lastAction = kOneKeyTag;
    dal::gHoroscope->horoscopeOneKeyDo();
}

void HoroscopeWindow::divine(std::uint8_t tag) {
    if (!HoroscopeIsDo()) return;
    playClickSound();
    if (dal::gHoroscope->pool.size() >= kAreaSize) return toast("horoscope_free_full");
    // The tag isn't part of the request, as horoscopeDo takes no argument. It is kept only so that
    // announceLastStar can name the source.
    lastAction = tag;
    dal::gHoroscope->horoscopeDo();
}

void HoroscopeWindow::onVipConfirm(TipBoxState state) {
    if (state != TIPBOX_STATE_CONFIRM) return;
    const shared::Retainer keep(this);
    vip::VipWindow::open();
    closeWindow(false);
}

void HoroscopeWindow::onClickStart(engine::Object* sender) {
    auto* button = static_cast<Button*>(sender);
    const auto found = areaItems.find(static_cast<std::uint16_t>(button->getTag()));
    if (found == areaItems.end()) return;
    StarFortuneItem* item = found->second;
    // One click handler serves both outcomes: quality 1 is sold, and anything else is picked into
    // the star bag if a slot is free. With a full bag it returns before the item is disabled, so
    // the star stays clickable.
    if (static_cast<std::uint32_t>(item->getQualityType()) == 1) {
        dal::gHoroscope->horoscopeSell(found->first);
    } else if (dal::gHoroscope->freeBagSlots == 0) {
        return toast("horoscope_bag_full");
    } else {
        dal::gHoroscope->horoscopePick(found->first);
    }
    // Blocks a second request for the same star until settlePending enables the button again or
    // removes the item.
    item->setButtonEnable(false);
    pending.push_back(item);
}

void HoroscopeWindow::onBagUpdate() {
    freeItemLabel->setText(std::to_string(dal::gBag->getBagItemCountByTplId(kFreeDivinationItem)));
}

void HoroscopeWindow::onPick(std::uint8_t result, std::uint16_t key) {
    // Only reports the failure; whether the item stays is decided in settlePending by looking at
    // the pool.
    if (result != 0) toast("horoscope_bag_full");
    settlePending(key, true);
}

void HoroscopeWindow::onSell(std::uint8_t /*result*/, std::uint16_t key) {
    goldLabel->setText(std::to_string(dal::gCharacter->wallet.gold));
    settlePending(key, false);
}

// Finishes a single pick or sale. Keys that no waiting item carries are ignored, and pending is
// trimmed before the pool is checked, so each waiting item is settled once.
void HoroscopeWindow::settlePending(std::uint16_t key, bool picked) {
    const auto found =
        std::find_if(pending.begin(), pending.end(), [key](const StarFortuneItem* item) { return item->index == key; });
    if (found == pending.end()) return;
    StarFortuneItem* item = *found;
    pending.erase(found);
    // The star is still in the pool, so nothing was taken: the item stays and can be clicked
    // again.
    if (dal::gHoroscope->pool.count(key)) {
        item->setButtonEnable(true);
        return;
    }
    // Dropped from the map at once, while the node stays in the area until its animation ends.
    // Clicks and the empty checks therefore no longer see it.
    areaItems.erase(key);
    item->getNameLabel()->setVisible(false);
    area->reorderChild(item, 100);
    engine::FiniteTimeAction* leave = nullptr;
    if (picked) {
        // The point is the star bag button's position in the window. The item is a child of area,
        // so the point is converted through world space to make the star fly to that button.
        const engine::Point target = area->convertToNodeSpace(convertToWorldSpace(engine::Point(363, -234)));
        leave = engine::EaseIn::create(engine::MoveTo::create(0.5f, target), 0.5f);
    } else {
        leave = engine::Sequence::create(engine::EaseIn::create(engine::ScaleTo::create(0.5f, 1.5f), 0.5f),
                                         engine::FadeTo::create(0.5f, 0));
    }
    // Removal waits for the 0.5 second flight, or for the second of growing and fading after a
    // sale, plus a 0.3 second pause.
    item->runAction(engine::Sequence::create(leave, engine::Delay::create(0.3f),
                                             engine::CallFunctionWithNode::create(this, &HoroscopeWindow::removeAreaItem)));
}

void HoroscopeWindow::removeAreaItem(engine::Node* item) {
    item->removeFromParent();
    layoutArea();
    pointsLabel->setText(shared::to_en_format_string(dal::gHoroscope->integral));
}

void HoroscopeWindow::pickFilter() {
    if (dal::gHoroscope->freeBagSlots == 0) return toast("horoscope_bag_full");
    const auto pickable = std::count_if(dal::gHoroscope->pool.begin(), dal::gHoroscope->pool.end(),
                                        [](const auto& entry) { return entry.second->tpl && entry.second->tpl->quality > 1; });
    if (pickable == 0) return toast("horoscope_pick_fail");
    dal::gHoroscope->horoscopeOneKeyPick();
    // With 5 stars to pick and 3 free slots some must stay behind, so the next pool update reports
    // a full bag. With 3 and 3 everything fits and no message is prepared.
    lastAction = pickable > dal::gHoroscope->freeBagSlots ? kPickAllTag : kNoAction;
}

void HoroscopeWindow::sellFilter() {
    bool any = false;
    for (const auto& [key, item] : areaItems) {
        if (static_cast<std::uint32_t>(item->getQualityType()) != 1) continue;
        any = true;
        // This only plays the effect: half a second of growth, then half a second of fading. The
        // items stay in areaItems until the next pool update rebuilds the area.
        item->runAction(engine::Sequence::create(engine::EaseIn::create(engine::ScaleTo::create(0.5f, 1.5f), 0.5f),
                                                 engine::FadeTo::create(0.5f, 0)));
    }
    if (!any) return toast("horoscope_sell_fail");
    dal::gHoroscope->horoscopeOneKeySell();
}

void HoroscopeWindow::fusionFilter() {
    size_t candidates = 0;
    const dal::Horoscope::PoolStone* target = mergeTarget(candidates);
    // A merge needs a target and at least one more candidate. Passing this check also guarantees
    // that target isn't null for the lines below.
    if (candidates < 2) return toast("horoscope_fusion_empty");
    if (!StarMerge::hasLevel(*target->tpl, static_cast<std::uint16_t>(target->level + 1)))
        return toast("horoscope_star_level_max");
    std::int64_t sum = 0;
    // Adds up what the other stars would contribute. Stars of quality 1 are included here although
    // mergeTarget doesn't count them as candidates.
    for (const auto& [key, stone] : dal::gHoroscope->pool)
        if (stone.get() != target && stone->tpl) sum += StarMerge::consumedValue(*stone->tpl, stone->level, stone->value, 1);
    // The prediction works on the target's own experience plus the gain: with 30 already stored
    // and a sum of 200 it gets 230. The dialog below receives just the 200. Without any gain the
    // level stays as it is.
    const std::uint16_t level =
        sum > 0 ? StarMerge::predictLevel(*target->tpl, target->level, sum + target->value) : target->level;
    engine::Node* content = StarMerge::confirmContent("horoscope_fusion1", *target->tpl, sum, level, target->level);
    TipBox::confirm(content, shared::bind_observer(&HoroscopeWindow::onFusionConfirm, this, observer), true, 0, false);
}

// Merging starts only on confirmation; any other answer leaves the pool untouched.
void HoroscopeWindow::onFusionConfirm(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gHoroscope->horoscopeOneKeyFusion(0);
}

}  // namespace ui::horoscope
