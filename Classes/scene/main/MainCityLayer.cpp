/*
 * Builds a draggable city on one CityMap, whose children are the buildings, gather buttons, menu,
 * walkers and effects, so they move together. Data events lead to onBuildingUpdate,
 * onBuildingsResourceUpdate and updateLevelVisible, which init also calls for the first state.
 * Buildings and gather buttons are shown through setShown, which writes to savedVisibility instead
 * while setBuildingsVisible keeps them hidden. Touches drag the map and can leave moveMap gliding.
 * A gather click marks a harvest as pending, and a later resource update completes it once the
 * wallet amount differs.
 */
#include "scene/main/MainCityLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Building.h"
#include "dal/Character.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "entities/TemplateLoader.h"
#include "scene/main/CityBuilding.h"
#include "scene/main/CityBuildingMenu.h"
#include "scene/main/CityMap.h"
#include "scene/main/PlayerGates.h"
#include "shared/function.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/TipText.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/maze/MazeWindow.h"
#include "ui/mysteryShop/MysteryShopWindow.h"
#include "ui/quest/RewardQuestWindow.h"
#include "ui/slave/SlaveWindow.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/workshop/WorkshopWindow.h"

namespace scene::main {

namespace {

// The values 0 to 2 also index the offsets in openBuilding, and 0 to WAREHOUSE is the range that
// onBuildingUpdate accepts, so renumbering affects both.
constexpr std::uint32_t COUNCIL = 0, BARRACK = 1, INSTITUTE = 2, WAREHOUSE = 3, REWARD_HALL = 10, WORKSHOP = 11,
                        ARENA = 12, MAZE = 14, MARKET = 15, SLAVE = 16;
// Creation order on the map.
constexpr std::uint32_t kBuildingOrder[] = {REWARD_HALL, COUNCIL,  BARRACK, INSTITUTE, WAREHOUSE,
                                            WORKSHOP,    ARENA,    MAZE,    MARKET,    SLAVE};

constexpr float kDragStartSum = 20;
// In map units per millisecond, with the x and y speeds added together.
constexpr float kFlickSpeedSum = 1.0f;
// Applied once per tick: a speed sum of 1 drops to 0.85, then 0.7225, and reaches the stop limit
// on the 29th tick.
constexpr float kInertiaDecay = 0.85f;
constexpr float kInertiaStopSum = 0.01f;
constexpr float kTickMilliseconds = 20;
constexpr float kCentreSeconds = 0.3f;
constexpr float kRingDrop = 50;
constexpr int kArenaGuide = 4;

// One row per Resource value, in that order, because the code indexes kGather by resource. The tag
// is also what resGather receives as the resource type. aboveLevel is exclusive: 13 means the
// button can first appear at level 14.
struct GatherLook {
    std::uint32_t tag;
    const char* icon;
    std::uint32_t building;
    engine::Point offset;
    std::uint16_t aboveLevel;
    const char* sound;
};
const GatherLook kGather[MainCityLayer::RES_COUNT] = {
    {1, "scene/main/building/icon_gold.png", COUNCIL, {45, 70}, 13, "sound/gather_gold.mp3"},
    {2, "scene/main/building/icon_soul.png", BARRACK, {100, 60}, 4, "sound/gather_soul.mp3"},
    {4, "scene/main/building/icon_crystal.png", INSTITUTE, {65, 85}, 17, "sound/gather_crystal.mp3"},
};

// Unlike aboveLevel in GatherLook, fromLevel is inclusive: 12 means the effect appears at level
// 12.
struct Ambient {
    const char* name;
    std::uint16_t fromLevel;
    engine::Point position;
    float delay;
};
const Ambient kAmbient[] = {
    {"chuan", 0, {1120, 930}, 0.4f}, {"yanwu01", 12, {1571, 780}, 0.2f}, {"yanwu02", 12, {1527, 725}, 0.2f},
    {"sb", 4, {470, 610}, 0.2f},     {"tj", 12, {1588, 528}, 0.2f},      {"sr", 24, {1010, 735}, 0.2f},
    {"zm", 5, {830, 265}, 0.2f},
};

// The walkers' animations, in the order of walkerAnimations.
const char* const kWalkerAnimations[] = {"body/npc/cf01/map/run_left_down", "body/npc/cf01/map/run_right_up",
                                         "body/npc/cf02/map/run_left_up", "body/npc/cf02/map/run_right_down"};
constexpr float kWalkerFrameDelay = 0.2f;

int marketOpenLevel() {
    // Without templates the result is 0, which leaves the fixed level 35 as the market's sole
    // level gate.
    return entities::gTemplate ? entities::gTemplate->findFunctionOpen("market_open_level") : 0;
}

std::uint32_t walletAmount(MainCityLayer::Resource resource) {
    if (!dal::gCharacter) return 0;
    const auto& wallet = dal::gCharacter->wallet;
    return resource == MainCityLayer::RES_GOLD ? wallet.gold
         : resource == MainCityLayer::RES_SOUL ? wallet.soul
                                               : wallet.crystal;
}

// Adds the absolute parts instead of taking a root, so (3, -4) counts as 7, not 5. The drag, flick
// and stop limits are all measured this way.
float sum(const engine::Point& p) { return std::fabs(p.x) + std::fabs(p.y); }

// The animation of a file, with its frame delay; null (logged by the cache) when absent.
engine::Animation* loadAnimation(const std::string& file, const std::string& name, float delay) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile(file);
    engine::Animation* animation = cache->animationByName(name);
    if (animation) animation->setDelayPerUnit(delay);
    return animation;
}

engine::Sprite* loopingEffect(const std::string& file, const std::string& name, float delay) {
    // The sprite is returned even when the animation is absent, just with nothing running on it,
    // so callers can place it without a check for that case.
    engine::Sprite* sprite = engine::Sprite::create();
    if (engine::Animation* animation = loadAnimation(file, name, delay))
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    return sprite;
}

}  // namespace

MainCityLayer* MainCityLayer::create() {
    auto* layer = new MainCityLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MainCityLayer::~MainCityLayer() {
    // Balances the retain in initNpc; slots whose animation failed to load are null.
    for (engine::Animation* animation : walkerAnimations)
        if (animation) animation->release();
}

bool MainCityLayer::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAIN);
    if (!engine::Layer::init()) return false;
    buildingsClickable = true;
    setTouchEnabled(true);
    setTouchPriority(0);
    cityMap = CityMap::create();
    if (!cityMap) return false;
    addChild(cityMap, 0);
    cityMap->setScale(kMapScale);
    engine::Size size = cityMap->getContentSize();
    // The content size takes in the scale, because moveMapBy and getScrollPosition compare it with
    // the window size. At a scale of 1.5, a 2000 wide map would count as 3000.
    cityMap->setContentSize(engine::Size(size.width * kMapScale, size.height * kMapScale));
    // Buildings come before the gather buttons, which take their positions from them.
    initBuildings();
    initGatherButtons();
    buildingMenu = CityBuildingMenu::create();
    if (!buildingMenu) return false;
    buildingMenu->setScale(1.3f);
    cityMap->addChild(buildingMenu, 2);
    initNpc();
    initEffect();
    if (dal::gBuilding) {
        dal::gBuilding->buildingUpdateEvent.attach(shared::bind_observer(&MainCityLayer::onBuildingUpdate, this, observer));
        dal::gBuilding->resFlagEvent.attach(
            shared::bind_observer(&MainCityLayer::onBuildingsResourceUpdate, this, observer));
    }
    if (dal::gCharacter)
        dal::gCharacter->levelUpEvent.attach(shared::bind_observer(&MainCityLayer::onCharacterLevelUp, this, observer));
    // Events report later changes only, so the handlers run once by hand for the current data.
    onBuildingUpdate();
    onBuildingsResourceUpdate();
    // Still needed after onBuildingUpdate, which returns early when there is no building data.
    updateLevelVisible(PlayerGates::level());
    if (CityBuilding* arena = findBuilding(ARENA))
        cityMap->setViewpointCenter(arena->getPosition() - engine::Point(150, 40), 0);
    return true;
}

void MainCityLayer::initBuildings() {
    size_t index = 0;
    for (std::uint32_t type : kBuildingOrder) {
        CityBuilding* building = CityBuilding::create(static_cast<entities::BuildingType>(type),
                                                      shared::bind(&MainCityLayer::buildingClickCallback, this));
        // The index moves on even if creation failed, leaving a null slot that findBuilding skips.
        buildings[index++] = building;
        if (building) cityMap->addChild(building);
    }
}

void MainCityLayer::initGatherButtons() {
    for (int resource = RES_GOLD; resource < RES_COUNT; ++resource) {
        const GatherLook& look = kGather[resource];
        ui::Button* button = ui::Button::create("scene/main/building/btn_gather.png", nullptr,
                                                shared::bind(&MainCityLayer::buildingResourceClickCallback, this));
        if (!button) continue;
        if (engine::Sprite* icon = engine::Sprite::create(look.icon)) {
            icon->setPosition(engine::Point(button->getContentSize().width / 2, button->getContentSize().height / 2 + 6));
            button->addChild(icon, 1);
        }
        button->setTag(static_cast<int>(look.tag));
        button->setTouchPriority(-10);
        if (CityBuilding* building = findBuilding(look.building)) button->setPosition(building->getPosition() + look.offset);
        // Stays hidden until onBuildingsResourceUpdate finds a flag for this resource.
        button->setVisible(false);
        // Layer 1 lies above the buildings, below the menu at 2 and the harvest effect at 3.
        cityMap->addChild(button, 1);
        gatherButtons[resource] = button;
    }
}

CityBuilding* MainCityLayer::findBuilding(std::uint32_t type) const {
    for (CityBuilding* building : buildings)
        if (building && building->getBuildingType() == type) return building;
    return nullptr;
}

CityBuilding* MainCityLayer::getBuildingByType(entities::BuildingType type) const {
    // These two exist on the map but are withheld here, so callers must expect null for them; code
    // inside the layer uses findBuilding instead.
    if (type == WORKSHOP || type == MARKET) return nullptr;
    return findBuilding(type);
}

void MainCityLayer::registerTouchHandler() {
    // Not swallowing: buttons under the finger still get the touch.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(), false);
}

bool MainCityLayer::onTouchBegan(engine::Touch* /*touch*/, engine::TouchEvent* /*event*/) {
    // Refusing the touch here means the layer gets no move or end for it, so the map stays put.
    if (!dragEnabled) return false;
    buildingMenu->setVisible(false);
    touchTimer.start();
    moveTimer.start();
    // A finger on the map catches a glide that is still running.
    unschedule(&MainCityLayer::moveMap);
    return true;
}

void MainCityLayer::moveMapBy(const engine::Point& delta) {
    engine::Size window = engine::Director::getInstance()->getWindowSize();
    engine::Size map = cityMap->getContentSize();
    engine::Point next = cityMap->getPosition() + delta;
    // Keeps the window covered: with a 960 wide window and a 3000 wide map, x stays between -2040
    // and 0, so a drag to 30 ends at 0 and one to -2100 at -2040.
    next.x = std::max(std::min(next.x, 0.0f), window.width - map.width);
    next.y = std::max(std::min(next.y, 0.0f), window.height - map.height);
    cityMap->setPosition(next);
}

void MainCityLayer::onTouchMoved(engine::Touch* touch, engine::TouchEvent* /*event*/) {
    engine::Point delta = touch->getLocation() - touch->getPreviousLocation();
    moveMapBy(delta);
    std::uint32_t elapsed = moveTimer.elapsedMillisecond();
    // Two moves within the same millisecond keep the earlier velocity, which also avoids dividing
    // by zero.
    if (elapsed > 0) dragVelocity = engine::Point(delta.x / elapsed, delta.y / elapsed);
    moveTimer.start();
}

void MainCityLayer::onTouchEnded(engine::Touch* touch, engine::TouchEvent* /*event*/) {
    engine::Point total = touch->getLocation() - touch->getStartLocation();
    std::uint32_t elapsed = touchTimer.elapsedMillisecond();
    // Average speed over the whole touch; it decides whether to glide, while the glide itself
    // starts from dragVelocity, the speed of the last move. A drag of 300 units along x in 200 ms
    // gives 1.5 and glides, the same in 600 ms gives 0.5 and stops dead.
    engine::Point speed = elapsed ? engine::Point(total.x / elapsed, total.y / elapsed) : total;
    if (sum(total) > kDragStartSum && sum(speed) > kFlickSpeedSum) schedule(&MainCityLayer::moveMap, kInertiaTickSeconds);
}

void MainCityLayer::moveMap(float /*dt*/) {
    // Slows down before moving, so a velocity of 1 along x shifts the map by 0.85 * 20 = 17 units
    // on the first tick.
    dragVelocity = engine::Point(dragVelocity.x * kInertiaDecay, dragVelocity.y * kInertiaDecay);
    if (sum(dragVelocity) <= kInertiaStopSum) {
        unschedule(&MainCityLayer::moveMap);
        return;
    }
    moveMapBy(engine::Point(dragVelocity.x * kTickMilliseconds, dragVelocity.y * kTickMilliseconds));
}

// Changes asked for while the buildings are hidden go into the record, and
// setBuildingsVisible(true) applies them. Setting the node directly would make it pop up too
// early.
void MainCityLayer::setShown(engine::Node* node, bool shown) {
    if (!node) return;
    if (buildingsShown) {
        node->setVisible(shown);
    } else {
        savedVisibility[node->uniqueId()] = shown;
    }
}

void MainCityLayer::setBuildingsVisible(bool visible) {
    buildingsShown = visible;
    for (engine::Node* child : cityMap->getChildren()) {
        // The picture halves stay on screen, and the menu has its own show and hide logic.
        if (child == cityMap->getLeftHalf() || child == cityMap->getRightHalf() || child == buildingMenu) continue;
        if (!visible) {
            savedVisibility[child->uniqueId()] = child->isVisible();
            child->setVisible(false);
        } else {
            auto saved = savedVisibility.find(child->uniqueId());
            child->setVisible(saved != savedVisibility.end() && saved->second);
        }
    }
    if (visible) savedVisibility.clear();
}

void MainCityLayer::onCharacterLevelUp(std::uint16_t level) { updateLevelVisible(level); }

void MainCityLayer::updateLevelVisible(std::uint16_t level) {
    std::uint32_t step = PlayerGates::tutorialStep();
    // While hidden the tutorial conditions are left out of the record.
    bool tutorial = buildingsShown;
    // Matters at level 21 alone: there the arena waits for this guide while buildings are shown,
    // and from 22 it appears regardless.
    bool arenaGuide = PlayerGates::guideSet(kArenaGuide);
    auto show = [this](std::uint32_t type, bool shown) { setShown(findBuilding(type), shown); };
    show(COUNCIL, level >= 4 && (!tutorial || step > 14));
    show(BARRACK, level >= 5 && (!tutorial || step > 16));
    show(WORKSHOP, level >= 12);
    show(INSTITUTE, level >= 18);
    show(REWARD_HALL, level >= 24);
    show(WAREHOUSE, level >= 25);
    show(ARENA, level >= 22 || (level == 21 && (!tutorial || arenaGuide)));
    show(MAZE, level >= 28);
    show(SLAVE, level >= 32);
    // The later of the two levels wins: a template value of 40 opens the market at 40, a value of
    // 30 still at 35.
    show(MARKET, level >= 35 && static_cast<int>(level) >= marketOpenLevel());
    initAmbientEffects(level);
}

void MainCityLayer::initAmbientEffects(std::uint16_t level) {
    for (size_t i = 0; i < std::size(kAmbient); ++i) {
        const Ambient& effect = kAmbient[i];
        // This runs on every level refresh, so effects already made are skipped and a rising level
        // just adds the new ones. At level 5 those from 0, 4 and 5 exist.
        if (ambientEffects[i] || level < effect.fromLevel) continue;
        std::string prefix = std::string("effect/dt/") + effect.name;
        ambientEffects[i] = loopingEffect(prefix + ".animate.plist", prefix, effect.delay);
        ambientEffects[i]->setPosition(effect.position);
        cityMap->addChild(ambientEffects[i]);
        // Created while a window is open: it shows with the rest when the record says so.
        if (!buildingsShown) ambientEffects[i]->setVisible(false);
    }
}

void MainCityLayer::onBuildingUpdate() {
    if (!dal::gBuilding) return;
    for (const entities::BuildingTpl* row : dal::gBuilding->buildings) {
        // Only types 0 to 3 take their level from these rows; others are passed over before the
        // lookup.
        if (row->type < 0 || row->type > static_cast<std::int32_t>(WAREHOUSE)) continue;
        if (CityBuilding* building = findBuilding(static_cast<std::uint32_t>(row->type)))
            building->setBuildingLevel(static_cast<std::int16_t>(row->level));
    }
    updateLevelVisible(PlayerGates::level());
}

void MainCityLayer::buildingResourceClickCallback(engine::Object* sender) {
    ui::playClickSound();
    auto* button = static_cast<ui::Button*>(sender);
    for (int resource = RES_GOLD; resource < RES_COUNT; ++resource) {
        if (button != gatherButtons[resource] || !dal::gBuilding) continue;
        auto kind = static_cast<Resource>(resource);
        const entities::BuildingTpl* warehouse = dal::gBuilding->findBuilding(entities::BuildingType(WAREHOUSE));
        // Gold alone has a limit, the warehouse's value. With a value of 5000, a wallet of 5000 is
        // refused and 4999 goes ahead. Without a warehouse row there is no limit.
        if (kind == RES_GOLD && warehouse && walletAmount(kind) >= static_cast<std::uint32_t>(warehouse->value)) {
            ui::TipText::showStandard(GameUtils::getLocalizedString("main.gold_full"));
            return;
        }
        // The amount before the request is the mark by which onBuildingsResourceUpdate recognises
        // the arrival. Both fields are set before resGather, so an update raised during that call
        // would already find them.
        remembered[kind] = walletAmount(kind);
        harvestPending[kind] = true;
        dal::gBuilding->resGather(entities::BuildingResType(kGather[kind].tag));
        button->setVisible(false);
    }
}

void MainCityLayer::harvestArrived(Resource resource) {
    harvestPending[resource] = false;
    remembered[resource] = 0;
    engine::Audio::getInstance()->playEffect(kGather[resource].sound);
    ui::Button* button = gatherButtons[resource];
    if (!button) return;
    engine::Sprite* effect = engine::Sprite::create();
    effect->setPosition(button->getPosition());
    cityMap->addChild(effect, 3);
    engine::Animation* animation = loadAnimation("effect/ui/zytx.animate.plist", "effect/ui/zytx", kWalkerFrameDelay);
    // The sprite is normally removed by stopEffect at the end of the sequence; with no animation
    // there is no sequence, so it goes here.
    if (!animation) {
        effect->removeFromParent();
        return;
    }
    effect->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                               engine::CallFunctionWithNode::create(this, &MainCityLayer::stopEffect)));
}

void MainCityLayer::onBuildingsResourceUpdate() {
    if (!dal::gBuilding) return;
    std::uint16_t level = PlayerGates::level();
    for (int resource = RES_GOLD; resource < RES_COUNT; ++resource) {
        auto kind = static_cast<Resource>(resource);
        if (harvestPending[kind]) {
            // While a harvest is pending its flag is ignored, which keeps the clicked button from
            // coming back. With 1200 remembered, a wallet still at 1200 goes on waiting and 1500
            // completes it. The flag is looked at again on the next update.
            if (walletAmount(kind) != remembered[kind]) harvestArrived(kind);
            continue;
        }
        std::uint32_t flag = dal::gBuilding->resFlags[kind];
        ui::Button* button = gatherButtons[kind];
        // A flag of 0 leaves the button as it is; hiding happens in the click callback.
        if (flag == 0 || level <= kGather[kind].aboveLevel || !button) continue;
        // Flag 2 picks the full picture, any other non-zero flag the ordinary one.
        const char* image = flag == 2 ? "scene/main/building/btn_gather_full.png" : "scene/main/building/btn_gather.png";
        if (engine::Sprite* sprite = engine::Sprite::create(image)) button->setNormalImage(sprite);
        // Goes through setShown, so a resource that becomes ready while the buildings are hidden
        // is recorded for later.
        setShown(button, true);
    }
}

bool MainCityLayer::checkNovice(entities::BuildingType type) const {
    std::uint32_t step = PlayerGates::tutorialStep();
    // From step 21 on every building reacts. Before that, step 14 lets through the council and
    // step 16 the barrack, and at other steps no building opens.
    if (step > 20) return true;
    return (type == COUNCIL && step == 14) || (type == BARRACK && step == 16);
}

void MainCityLayer::buildingClickCallback(engine::Object* sender) {
    auto* building = static_cast<CityBuilding*>(sender);
    entities::BuildingType type = building->getBuildingType();
    if (!checkNovice(type) || !buildingsClickable) return;
    openBuilding(building);
    ui::playClickSound();
    // Fired after openBuilding, so listeners get the menu already placed for a core building.
    buildingClickEvent.trigger(buildingMenu);
}

void MainCityLayer::openBuilding(CityBuilding* building) {
    std::uint32_t type = building->getBuildingType();
    // These three open the menu on the map; the rest go straight to a window.
    if (type == COUNCIL || type == BARRACK || type == INSTITUTE) {
        // Indexed by building type, so the order must stay council, barrack, institute.
        const engine::Point offsets[] = {{302, 243}, {310, 185}, {295, 231}};
        engine::Point ring = building->rect().origin + offsets[type];
        buildingMenu->setPosition(ring);
        buildingMenu->setBuildingType(entities::BuildingType(type));
        cityMap->setViewpointCenter(ring, kCentreSeconds);
        // The view centres on the ring point while the menu sits 50 below it: a ring at y 700 puts
        // the menu at 650.
        buildingMenu->setPositionY(ring.y - kRingDrop);
        return;
    }
    cityMap->setViewpointCenter(building->getPosition(), kCentreSeconds);
    switch (type) {
    case WAREHOUSE: ui::upgrade::UpgradeWindow::open(entities::BuildingType(WAREHOUSE)); break;
    case REWARD_HALL: ui::quest::RewardQuestWindow::open(); break;
    case WORKSHOP: ui::workshop::WorkshopWindow::open(0, -1); break;
    case ARENA: ui::arena::ArenaWindow::open(false); break;
    case MAZE: ui::maze::MazeWindow::open(); break;
    case MARKET:
        // The level is checked again at the click, so below the template's level the map still
        // moves but no window opens.
        if (static_cast<int>(PlayerGates::level()) >= marketOpenLevel()) ui::mysteryShop::MysteryShopWindow::open();
        break;
    case SLAVE: ui::slave::SlaveWindow::open(); break;
    default: break;
    }
}

void MainCityLayer::stopEffect(engine::Node* node) { node->removeFromParent(); }

// Sends one walker along a single leg. The end callback picks the next leg and calls this again,
// which makes the walk endless. Indices 0 and 1 in walkerAnimations belong to walker 0, and 2 and
// 3 to walker 1.
void MainCityLayer::walk(int walker, const engine::Point& to, float seconds, int animation) {
    engine::Sprite* sprite = walkers[walker];
    // Ends the previous looping animation, which would otherwise run on beside the new one.
    sprite->stopAllActions();
    if (walkerAnimations[animation])
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(walkerAnimations[animation])));
    engine::FiniteTimeAction* arrive = walker == 0 ? engine::CallFunction::create(this, &MainCityLayer::onNpc1MoveEnd)
                                                   : engine::CallFunction::create(this, &MainCityLayer::onNpc2MoveEnd);
    sprite->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, to), arrive));
}

void MainCityLayer::initNpc() {
    const char* files[] = {"body/npc/cf01/map.animate.plist", "body/npc/cf02/map.animate.plist"};
    for (int i = 0; i < 4; ++i) {
        // Dividing by 2 pairs the animations with their files: 0 and 1 come from the first, 2 and
        // 3 from the second.
        walkerAnimations[i] = loadAnimation(files[i / 2], kWalkerAnimations[i], kWalkerFrameDelay);
        // The layer holds its own reference because walk uses these animations again for each leg,
        // whatever the cache does with them. The destructor gives it back.
        if (walkerAnimations[i]) walkerAnimations[i]->retain();
    }
    const engine::Point starts[] = {{830, 400}, {1430, 420}};
    for (int i = 0; i < 2; ++i) {
        walkers[i] = engine::Sprite::create();
        walkers[i]->setPosition(starts[i]);
        cityMap->addChild(walkers[i]);
    }
    // The walkers start partway along their routes, so the first leg is shorter and has its own
    // duration.
    walk(0, engine::Point(630, 300), 17, 0);
    walk(1, engine::Point(1250, 510), 14, 2);
}

void MainCityLayer::onNpc1MoveEnd() {
    // The x of the left end tells which end was reached, and the exact compare relies on MoveTo
    // stopping right on its target. Changing 630 means changing it here, in the walk below and in
    // initNpc.
    if (walkers[0]->getPositionX() != 630) {
        walk(0, engine::Point(630, 300), 25, 0);
    } else {
        walk(0, engine::Point(1030, 495), 25, 1);
    }
}

void MainCityLayer::onNpc2MoveEnd() {
    // Same scheme as the first walker, with 1250 as the end that is tested and also set in
    // initNpc.
    if (walkers[1]->getPositionX() != 1250) {
        walk(1, engine::Point(1250, 510), 30, 2);
    } else {
        walk(1, engine::Point(1780, 265), 30, 3);
    }
}

void MainCityLayer::initEffect() {
    auto place = [this](engine::Sprite* sprite, const engine::Point& position, float scale) {
        sprite->setPosition(position);
        sprite->setScale(scale);
        cityMap->addChild(sprite);
    };
    for (const engine::Point& position : {engine::Point(1235, 805), engine::Point(1680, 1025), engine::Point(2438, 180)})
        place(loopingEffect("effect/ui/smfg.animate.plist", "effect/ui/smfg", kWalkerFrameDelay), position, 0.7f);
    for (const engine::Point& position : {engine::Point(1705, 570), engine::Point(650, 250)})
        place(loopingEffect("effect/ui/hudie.animate.plist", "effect/ui/hudie", kWalkerFrameDelay), position, 1);
    engine::Sprite* pausing = engine::Sprite::create();
    // Looks the animation up without loading its file, so it depends on the loop above having put
    // it in the cache.
    if (engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName("effect/ui/hudie"))
        pausing->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::Delay::create(1.5f), engine::Animate::create(animation))));
    place(pausing, engine::Point(1685, 550), 1);
}

}  // namespace scene::main
