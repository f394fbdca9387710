/*
 * Shows a tab for each owned building of types 0 to 3 and a panel with the selected one's cost,
 * time and value, and turns button taps into an upgrade or a priced queue finish. Data events and
 * a one-second timer both end in setBuildingType, which reads the queues, rows and wallet afresh
 * and redraws the tabs, then the panel. The selection lives in buildingType and, for onUpgrade, in
 * the upgrade button's tag. Upgrades and finishes go to the dal objects, and their results reach
 * the screen through a later redraw.
 */
#include "ui/upgrade/UpgradeWindow.h"

#include <set>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/CDListInfo.h"
#include "entities/TemplateLoader.h"
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/OpenWindow.h"
#include "ui/TipText.h"

namespace ui::upgrade {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";
constexpr engine::Rgb kRed{255, 0, 0};
constexpr engine::Rgb kWhite{255, 255, 255};
constexpr engine::Rgb kGreen{0, 255, 0};
constexpr entities::BuildingType kWarehouse{3};
constexpr entities::BuildingType kBarrack{1};
constexpr const char* kEffect = "effect/ui/jzsj";

struct Keys {
    const char* icon;
    const char* tabTitle;
    const char* panelTitle;
    const char* description;
};

// The index is the building type's number, so the rows must keep this order: kBarrack (1) is the
// second and kWarehouse (3) the last. The tabs array and the button tags use the same index.
constexpr std::array<Keys, UpgradeWindow::kBuildingCount> kKeys{{
    {"ui/upgrade/icon_council.png", "upgrade_council_tab_title", "upgrade_council_panel_title",
     "upgrade_council_panel_desc"},
    {"ui/upgrade/icon_barrack.png", "upgrade_barrack_tab_title", "upgrade_barrack_panel_title",
     "upgrade_barrack_panel_desc"},
    {"ui/upgrade/icon_institute.png", "upgrade_institute_tab_title", "upgrade_institute_panel_title",
     "upgrade_institute_panel_desc"},
    {"ui/upgrade/icon_warehouse.png", "upgrade_warehouse_tab_title", "upgrade_warehouse_panel_title",
     "upgrade_warehouse_panel_desc"},
}};

const char* text(const char* key) { return GameUtils::getLocalizedString(key); }

// A queue whose cooldown still runs, or null.
const entities::CDListInfo* busyQueue(entities::CDListType kind) {
    const entities::CDListInfo* entry = dal::gCDList->findCDList(kind);
    return entry && !entry->isExpired() ? entry : nullptr;
}

// A queue without an entry is neither free here nor busy in busyQueue. With the first queue
// running and no entry for the second, allQueuesBusy is therefore true and shortestWait gives the
// first queue's time.
bool queueFree(entities::CDListType kind) {
    const entities::CDListInfo* entry = dal::gCDList->findCDList(kind);
    return entry && entry->isExpired();
}

std::int64_t queueWait(const entities::CDListInfo* queue) { return queue ? queue->getExpireSec() : 0; }

// The seconds until the first running queue ends, the second queue only when it ends sooner.
std::int64_t shortestWait() {
    // With 300 and 120 seconds left the result is 120, with equal times the first queue's. An idle
    // first queue gives 0 even while the second runs, so the result is a real wait only when the
    // first is running.
    const std::int64_t first = queueWait(busyQueue(entities::CDLIST_BUILDING1));
    const entities::CDListInfo* second = busyQueue(entities::CDLIST_BUILDING2);
    return second && second->getExpireSec() < first ? second->getExpireSec() : first;
}

// Null means that no row exists one level up, which the window shows as the maximum level. The sum
// is an int, hence the cast back to 16 bits.
const entities::BuildingTpl* nextRow(const entities::BuildingTpl& current) {
    return entities::gTemplate->findBuildingTpl(entities::BuildingType(current.type),
                                                static_cast<std::uint16_t>(current.level + 1));
}

std::string valueText(entities::BuildingType type, std::int32_t value) {
    if (type == kWarehouse) return std::to_string(value);
    return GameUtils::formatLocalized("upgrade_per_hour", "d", value);
}

engine::Label* boldLabel(engine::Node* parent, const std::string& value, const engine::Point& at) {
    engine::Label* label = engine::Label::create(value, kBold, 18);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

engine::Sprite* panelSprite(engine::Node* panel, const char* frame, const engine::Point& at) {
    engine::Sprite* sprite = engine::Sprite::createWithFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(engine::Point(0, 0.5f));
    sprite->setPosition(at);
    panel->addChild(sprite);
    return sprite;
}

// Holds only for nodes anchored at x 0, where position plus width is the right edge: a caption at
// 125 that is 60 wide gives 185. A null node gives the fallback.
float rightOf(engine::Node* node, float fallback) {
    return node ? node->getPositionX() + node->getContentSize().width : fallback;
}

void logMissingEffect() {
    static bool logged = false;
    if (!logged) engine::log("upgrade effect animation missing: %s", kEffect);
    logged = true;
}

}  // namespace

void UpgradeWindow::open(entities::BuildingType type) {
    // The type is captured by value, so the factory does not depend on open still running.
    // setBuildingType writes to the tabs and labels that init builds, so it has to follow create.
    openWindow(AssetPacks{}, [type] {
        UpgradeWindow* window = create();
        if (window) window->setBuildingType(type);
        return window;
    });
}

UpgradeWindow* UpgradeWindow::create() { return engine::createAutoreleased<UpgradeWindow>(); }

bool UpgradeWindow::init() {
    windowsType = WINDOW_UPGRADE;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_UPGRADE);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/upgrade/window_bg.png"), true, 22, 46))
        return false;
    if (engine::Sprite* title = engine::Sprite::createWithFrameName("ui/upgrade/title.png")) {
        title->setPosition(0, background->getContentSize().height / 2 - 36);
        addChild(title);
    }
    tabBar = engine::Sprite::createWithFrameName("ui/upgrade/top_bg.png");
    panel = engine::Sprite::createWithFrameName("ui/upgrade/bottom_bg.png");
    if (!tabBar || !panel) return false;
    initTabs();
    initPanel();
    if (!upgradeButton || !speedUpButton) return false;
    // All three events lead to uiUpdate, which writes to the tabs, labels and buttons, so
    // attaching comes after initTabs and initPanel have made them. The direct call then fills in
    // the first values without waiting for an event.
    dal::gCDList->cdUpdateEvent.attach(shared::bind_observer(&UpgradeWindow::uiUpdate, this, observer));
    dal::gCharacter->infoUpdateEvent.attach(shared::bind_observer(&UpgradeWindow::uiUpdate, this, observer));
    dal::gBuilding->buildingUpdateEvent.attach(shared::bind_observer(&UpgradeWindow::uiUpdate, this, observer));
    uiUpdate();
    schedule(&UpgradeWindow::timeUpdate, 1.0f);
    return true;
}

void UpgradeWindow::initTabs() {
    tabBar->setPosition(0, 125);
    addChild(tabBar);
    for (int type = 0; type < kBuildingCount; ++type) {
        Tab& tab = tabs[type];
        tab.button = Button::create(engine::Sprite::createWithFrameName("ui/upgrade/building_bg.png"),
                                    engine::Sprite::createWithFrameName("ui/upgrade/building_bg_frame.png"),
                                    engine::Sprite::createWithFrameName("ui/upgrade/building_bg_frame.png"),
                                    shared::bind(&UpgradeWindow::onMenuClick, this));
        // The tag carries the building type back to onMenuClick. The tabs stand 195 apart, at x
        // 110, 305, 500 and 695 for types 0 to 3, and each stays hidden until uiUpdate finds a row
        // for its building.
        tab.button->setTag(type);
        tab.button->setPosition(110 + 195.0f * type, 113);
        tab.button->setVisible(false);
        tabBar->addChild(tab.button);
        // The button's own space starts at its lower left.
        const engine::Size size = tab.button->getContentSize();
        if (engine::Sprite* icon = engine::Sprite::createWithFrameName(kKeys[type].icon)) {
            icon->setPosition(size.width / 2, size.height - icon->getContentSize().height / 2 - 6);
            tab.button->addChild(icon);
        }
        tab.title = engine::Label::create("", kBold, 18);
        tab.title->setPosition(size.width / 2, 44);
        tab.button->addChild(tab.title);
        tab.state = engine::Label::create(text("upgrade_cd_ready"), kBold, 18);
        tab.state->setColor(kGreen);
        tab.state->setPosition(size.width / 2, 20);
        tab.button->addChild(tab.state);
    }
}

void UpgradeWindow::initPanel() {
    panel->setPosition(0, -140);
    addChild(panel);
    const float centre = panel->getContentSize().width / 2;
    if (engine::Sprite* plate = engine::Sprite::createWithFrameName("ui/upgrade/building_name_bg.png")) {
        plate->setPosition(centre / 2, 250);
        panel->addChild(plate);
    }
    panelTitle = engine::Label::create("", kBold, 18);
    panelTitle->setColor(engine::Rgb{255, 204, 0});
    panelTitle->setPosition(centre / 2, 250);
    panel->addChild(panelTitle);
    if (engine::Sprite* divider = engine::Sprite::createWithFrameName("ui/upgrade/cut_line.png")) {
        divider->setPosition(centre, 135);
        panel->addChild(divider);
    }
    panelSprite(panel, "ui/upgrade/icon_sandglass.png", engine::Point(90, 200));
    engine::Sprite* timeCaption = panelSprite(panel, "ui/upgrade/txt_require_time.png", engine::Point(125, 200));
    timeLabel = boldLabel(panel, "00:00:00", engine::Point(rightOf(timeCaption, 125) + 5, 200));
    panelSprite(panel, "ui/common/icon_gold_n.png", engine::Point(90, 150));
    engine::Sprite* goldCaption = panelSprite(panel, "ui/upgrade/txt_gold.png", engine::Point(125, 150));
    costLabel = boldLabel(panel, "0", engine::Point(rightOf(goldCaption, 125) + 5, 150));
    goldLabel = boldLabel(panel, " / 0", engine::Point(rightOf(costLabel, 0), 150));
    descriptionLabel = engine::Label::create("", kBold, 18, engine::Size(350, 0), engine::TextHAlignment::Left);
    descriptionLabel->setColor(engine::Rgb{254, 255, 178});
    descriptionLabel->setAnchorPoint(engine::Point(0, 1));
    descriptionLabel->setPosition(centre + 40, 230);
    panel->addChild(descriptionLabel);
    const char* frames[] = {"ui/upgrade/txt_curr_output.png", "ui/upgrade/txt_curr_capacity.png",
                            "ui/upgrade/txt_next_output.png", "ui/upgrade/txt_next_capacity.png"};
    for (int i = 0; i < 4; ++i) {
        captions[i] = panelSprite(panel, frames[i], engine::Point(centre + 40, i < 2 ? 115 : 95));
        if (!captions[i]) captions[i] = engine::Node::create();
    }
    currentValueLabel = boldLabel(panel, "", engine::Point(centre + 40, 115));
    nextValueLabel = boldLabel(panel, "", engine::Point(centre + 40, 95));
    // A bound call moves on copy: each button gets its own.
    const auto handler = [this] { return shared::bind(&UpgradeWindow::onMenuClick, this); };
    upgradeButton = Button::create(engine::Sprite::createWithFrameName("ui/upgrade/btn_upgrade_n.png"),
                                   engine::Sprite::createWithFrameName("ui/upgrade/btn_upgrade_p.png"),
                                   engine::Sprite::createWithFrameName("ui/upgrade/btn_upgrade_d.png"), handler());
    speedUpButton = Button::create(engine::Sprite::createWithFrameName("ui/upgrade/btn_speedup_n.png"),
                                   engine::Sprite::createWithFrameName("ui/upgrade/btn_speedup_p.png"), handler());
    // Both buttons occupy the same spot, so showTabState keeps exactly one visible; until its
    // first run that is the upgrade button.
    for (Button* button : {upgradeButton, speedUpButton}) {
        button->setPosition(centre, 45);
        panel->addChild(button);
    }
    speedUpButton->setVisible(false);
}

void UpgradeWindow::closeWindow(bool playSound) {
    // The event is raised first, before the base class begins to close the window, so listeners
    // can still use the button they receive.
    clickEvent.trigger(closeButton);
    BaseWindow::closeWindow(playSound);
}

void UpgradeWindow::uiUpdate() {
    // The row's type indexes tabs and kKeys, so rows of other buildings are skipped rather than
    // read out of bounds.
    for (const entities::BuildingTpl* row : dal::gBuilding->buildings) {
        if (row->type < 0 || row->type >= kBuildingCount) continue;
        tabs[row->type].button->setVisible(true);
        tabs[row->type].title->setText(GameUtils::formatLocalized(kKeys[row->type].tabTitle, "u", row->level));
    }
    setBuildingType(buildingType);
}

// Redoes the whole selection once a second, so the countdown moves and a queue that runs out
// brings the upgrade button back without a data event.
void UpgradeWindow::timeUpdate(float) { setBuildingType(buildingType); }

// buildingType and allQueuesBusy must be set before the loop, because showTabState reads both.
// showPanel comes last and may switch off the upgrade button that the loop has just set.
void UpgradeWindow::setBuildingType(entities::BuildingType type) {
    buildingType = type;
    allQueuesBusy = !queueFree(entities::CDLIST_BUILDING1) && !queueFree(entities::CDLIST_BUILDING2);
    const std::int64_t wait = shortestWait();
    for (int i = 0; i < kBuildingCount; ++i) {
        tabs[i].button->setEnabled(static_cast<entities::BuildingType>(i) != type);
        showTabState(i, wait);
    }
    upgradeButton->setTag(static_cast<int>(type));
    if (const entities::BuildingTpl* current = dal::gBuilding->findBuilding(type)) showPanel(*current);
}

// The first matching obstacle wins: maximum level, then character level, then busy queues. If the
// next level is 12 and the character is at 10, the level text shows and no speed-up is offered,
// even with both queues running, since a free queue would not help. A building without a row
// leaves its tab and the shared buttons as they were.
void UpgradeWindow::showTabState(int type, std::int64_t wait) {
    const entities::BuildingTpl* current = dal::gBuilding->findBuilding(entities::BuildingType(type));
    if (!current) return;
    const bool selected = static_cast<entities::BuildingType>(type) == buildingType;
    engine::Label* state = tabs[type].state;
    const entities::BuildingTpl* next = nextRow(*current);
    bool canUpgrade = false;
    bool showSpeedUp = false;
    if (!next) {
        state->setText(text("upgrade_max_level"));
        state->setColor(kRed);
    } else if (dal::gCharacter->selfInfo.level < next->level) {
        state->setText(GameUtils::formatLocalized("upgrade_require_level", "u", next->level));
        state->setColor(kRed);
    } else if (allQueuesBusy) {
        state->setText(shared::MachTimer::formatTime(static_cast<int>(wait)));
        state->setColor(kRed);
        showSpeedUp = true;
    } else {
        state->setText(text("upgrade_cd_ready"));
        state->setColor(kGreen);
        canUpgrade = true;
    }
    if (!selected) return;
    upgradeButton->setVisible(!showSpeedUp);
    upgradeButton->setEnabled(canUpgrade);
    speedUpButton->setVisible(showSpeedUp);
}

// Fills the panel from the building's current row and the row one level up. The cost's width is
// read after its setText, as the new text moves the gold label that stands to its right.
void UpgradeWindow::showPanel(const entities::BuildingTpl& current) {
    const auto type = static_cast<entities::BuildingType>(current.type);
    const bool warehouse = type == kWarehouse;
    currentValueLabel->setText(valueText(type, current.value));
    currentValueLabel->setPositionX(rightOf(captions[warehouse ? 1 : 0], 0) + 10);
    if (const entities::BuildingTpl* next = nextRow(current)) {
        timeLabel->setText(shared::MachTimer::formatTime(static_cast<int>(next->time)));
        costLabel->setText(std::to_string(next->cost));
        // Too little gold only colours the cost: 300 gold against 500 reads 500 / 300 with the 500
        // in red. The button is not disabled for it, and onUpgrade answers the tap with a tip.
        costLabel->setColor(dal::gCharacter->wallet.gold < next->cost ? kRed : kWhite);
        goldLabel->setText(" / " + std::to_string(dal::gCharacter->wallet.gold));
        goldLabel->setVisible(true);
        goldLabel->setPositionX(rightOf(costLabel, 0));
        nextValueLabel->setText(valueText(type, next->value));
    } else {
        upgradeButton->setEnabled(false);
        for (engine::Label* label : {timeLabel, costLabel, nextValueLabel}) label->setText(text("upgrade_max_level"));
        // The previously shown building may have left the cost red.
        costLabel->setColor(kWhite);
        goldLabel->setVisible(false);
    }
    nextValueLabel->setPositionX(rightOf(captions[warehouse ? 3 : 2], 0) + 10);
    captions[0]->setVisible(!warehouse);
    captions[2]->setVisible(!warehouse);
    captions[1]->setVisible(warehouse);
    captions[3]->setVisible(warehouse);
    panelTitle->setText(GameUtils::formatLocalized(kKeys[current.type].panelTitle, "u", current.level));
    descriptionLabel->setText(text(kKeys[current.type].description));
}

// During the locked steps, up to 15, a tap on a tab returns before the selection and the click
// sound; from 16 on it selects. The upgrade and speed-up buttons do not go through that check.
void UpgradeWindow::onMenuClick(engine::Object* sender) {
    for (const Tab& tab : tabs) {
        if (sender != tab.button) continue;
        if (dal::gNovice->step <= kLastLockedNoviceStep) return;
        setBuildingType(static_cast<entities::BuildingType>(tab.button->getTag()));
    }
    if (sender == upgradeButton) onUpgrade();
    if (sender == speedUpButton) onSpeedUp();
    playClickSound();
}

// Checks the gold at the tap, as the button's state does not reflect it; gold equal to the cost is
// enough. The effect, the event and the army tip come before the request, and the new level
// appears when a data event or a later tick redraws the window.
void UpgradeWindow::onUpgrade() {
    const auto type = static_cast<entities::BuildingType>(upgradeButton->getTag());
    const entities::BuildingTpl* current = dal::gBuilding->findBuilding(type);
    const entities::BuildingTpl* next = current ? nextRow(*current) : nullptr;
    if (!next) return;
    if (dal::gCharacter->wallet.gold < next->cost) {
        TipText::showStandard(text("gold_not_enough"));
        return;
    }
    playUpgradeEffect(static_cast<int>(type));
    clickEvent.trigger(upgradeButton);
    if (type == kBarrack) {
        for (const auto& army : entities::gTemplate->armies()) {
            // Only an army opened at exactly the new level is announced, and the first match ends
            // the search, so one upgrade gives at most one such tip.
            if (army->openLevel != next->level) continue;
            TipText::showStandard(GameUtils::formatLocalized(
                "upgrade_open_army_type", "s", entities::getNameFromEnum(entities::ArmyType(army->type))));
            break;
        }
    }
    dal::gBuilding->upgrade(type);
}

// Loads the animation file into the cache before asking for it by name. Without the animation the
// upgrade still goes on, just with no effect. The sprite is a child of the tab, so its position is
// in the button's own space.
void UpgradeWindow::playUpgradeEffect(int type) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile(std::string(kEffect) + ".animate.plist");
    engine::Animation* animation = cache->animationByName(kEffect);
    if (!animation) {
        logMissingEffect();
        return;
    }
    Button* tab = tabs[type].button;
    engine::Sprite* effect = engine::Sprite::create();
    effect->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2 - 10);
    tab->addChild(effect);
    // stopEffect runs once the animation has ended and takes the sprite off the tab, so repeated
    // upgrades do not pile up sprites.
    effect->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                               engine::CallFunctionWithNode::create(this, &UpgradeWindow::stopEffect)));
}

void UpgradeWindow::stopEffect(engine::Node* effect) { effect->removeFromParent(); }

void UpgradeWindow::onSpeedUp() {
    const std::int64_t wait = shortestWait();
    // The queue may have run out since the last tick, which leaves nothing to finish.
    if (wait == 0) return;
    offerFinish(buildQueuePrice(wait),
                        shared::bind_observer(&UpgradeWindow::confirmFinishCD, this, observer));
}

// Picks the queue afresh, since time has passed while the box was open. With 90 and 40 seconds
// left it finishes the second, with equal times the first; an answer other than confirm finishes
// neither.
void UpgradeWindow::confirmFinishCD(TipBoxState state) {
    if (state != TIPBOX_STATE_CONFIRM) return;
    const std::int64_t first = queueWait(busyQueue(entities::CDLIST_BUILDING1));
    const entities::CDListInfo* second = busyQueue(entities::CDLIST_BUILDING2);
    dal::gCDList->finish(second && second->getExpireSec() < first ? entities::CDLIST_BUILDING2
                                                                   : entities::CDLIST_BUILDING1);
}

}  // namespace ui::upgrade
