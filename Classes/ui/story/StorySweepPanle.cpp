/*
 * Lets the player choose how many sweep runs to start and shows what they take. The wheel supplies
 * a raw number, pickedCount limits it to what the stage permits, and onRefresh turns it into the
 * time, energy, gold and bonus labels. The start button goes through checkSweepStart to
 * confirmSweepStart, which sends the request through dal::gStory. When sweepResultEvent fires, the
 * panel gives way to StorySweepWindow.
 */
#include "ui/story/StorySweepPanle.h"

#include <algorithm>

#include "GameUtils.h"
#include "dal/Buff.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "dal/Story.h"
#include "dal/Vip.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/StoryTpl.h"
#include "shared/MachTimer.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/TipText.h"
#include "ui/story/StoryDropWindow.h"
#include "ui/story/StorySweepWindow.h"

namespace ui::story {

namespace {

constexpr const char* kFont = "HelveticaNeue";
constexpr float kGap = 5;
constexpr float kGuideDelay = 0.1f;
constexpr std::uint8_t kBuffExperience = 10;
constexpr engine::Rgb kGreen{0, 255, 0};
const auto kFreeSweep = static_cast<entities::VipPrivilegeType>(6);
const auto kVipExperience = static_cast<entities::VipPrivilegeType>(2);

void toast(const char* key) { TipText::showStandard(GameUtils::getLocalizedString(key)); }

std::string percent(unsigned value) { return std::to_string(value) + "%"; }

unsigned buffExperienceBonus() {
    unsigned total = 0;
    // Bonuses of the matching type add up, and a negative value counts as 0: values of 10, -5 and
    // 20 give 30.
    for (const entities::BuffInfo& buff : dal::gBuff->buffs)
        if (buff.type == kBuffExperience) total += unsigned(std::max(buff.value, 0));
    return total;
}

}  // namespace

StorySweepPanle* StorySweepPanle::open(const entities::StoryTpl& story) {
    return openWindow(AssetPacks{}, [&] { return createWithStoryTpl(story); });
}

StorySweepPanle* StorySweepPanle::createWithStoryTpl(const entities::StoryTpl& story) {
    auto* panel = new StorySweepPanle();
    if (!panel->initWithStoryTpl(story)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// Normal stages are limited by energy alone: 57 energy at 10 a run allows 5. Other modes are
// limited by the runs left, with a negative count treated as 0, so energy does not lower their
// maximum.
std::uint16_t StorySweepPanle::maxSweepCount(const entities::StoryTpl& story) {
    if (story.mode == entities::STORY_MODE_NORMAL)
        return std::uint16_t(dal::gCharacter->energy / StoryDropWindow::energyCost(story.mode));
    return std::uint16_t(std::max(dal::gStory->queryFightCount(&story), 0));
}

bool StorySweepPanle::checkSweepStart(const entities::StoryTpl& story, std::uint16_t count) {
    // Only the energy for a single run is required here, not for the whole count.
    if (dal::gCharacter->energy < StoryDropWindow::energyCost(story.mode)) {
        toast("energy_not_enough");
        return false;
    }
    // Gold is compared with the price of all chosen runs, and having exactly that amount is
    // enough.
    if (dal::gVip->getPrivilege(kFreeSweep) != 0 || dal::gCharacter->wallet.gold >= count * kRunGold) return true;
    toast("gold_not_enough");
    return false;
}

bool StorySweepPanle::sweepsFree() { return dal::gVip->getPrivilege(kFreeSweep) == 1; }

bool StorySweepPanle::initWithStoryTpl(const entities::StoryTpl& story) {
    // Must come first, since the layout methods and onRefresh read the stage through this pointer.
    // The template has to outlive the panel.
    storyTpl = &story;
    if (!initWithBackground("ui/story/storysweep/bg.png", true, 22, 22)) return false;
    layoutHead();
    layoutBonuses();
    // Sixteen bits: an energy of 2560 and more must still offer its runs.
    const std::uint16_t wheelMax = std::uint16_t(dal::gCharacter->energy / 10);
    // The range never drops below 1, so with 5 energy the wheel still offers one number. It is
    // sized at 10 energy a run whatever the mode, which is why pickedCount has to limit the value
    // again.
    wheel = ScrollLabel::create(SCROLL_NUMBER_RANGE, std::max<unsigned>(wheelMax, 1));
    wheel->setPositionY(-20);
    wheel->updateHandler = shared::bind(&StorySweepPanle::onRefresh, this);
    addChild(wheel);
    layoutCosts();
    startButton = Scale9Button::create(GameUtils::getLocalizedString("btn.sweep_begin"),
                                       shared::bind(&StorySweepPanle::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    startButton->setPositionY(-165);
    addChild(startButton);
    dal::gStory->sweepResultEvent.attach(shared::bind_observer(&StorySweepPanle::onSweepResultUpdate, this, observer));
    // The first refresh has to wait until the wheel and every value label exist, as it reads the
    // one and writes the others.
    onRefresh();
    return true;
}

engine::Label* StorySweepPanle::addLabel(const char* text, float size, float x, float y) {
    engine::Label* label = engine::Label::create(text, kFont, size);
    // Anchoring at the left edge makes x the start of the text, so labels line up in columns and
    // valueAfter can continue from a caption's right edge.
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(x, y);
    addChild(label);
    return label;
}

engine::Label* StorySweepPanle::valueAfter(const engine::Label* caption) {
    // The position is taken from the caption's current bounds, so the caption needs its text and
    // place beforehand. Changing it later does not move the value.
    engine::Label* value = addLabel("", 22, caption->getBoundingBox().maxX() + kGap, caption->getPositionY());
    value->setColor(kGreen);
    return value;
}

void StorySweepPanle::layoutHead() {
    engine::Label* name = addLabel(storyTpl->name.c_str(), 22, -160, 150);
    name->setColor(engine::Rgb{254, 239, 94});
    const std::string level =
        GameUtils::formatLocalized("story.level", "dd", int(storyTpl->levelMin), int(storyTpl->levelMax));
    addLabel(level.c_str(), 22, -160, 125);
}

void StorySweepPanle::layoutBonuses() {
    const char* added = GameUtils::getLocalizedString("story.sweep.buff.add");
    const char* icons[] = {"ui/common/vip_icon_p.png", "ui/common/exp_icon.png"};
    engine::Label* values[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The two boxes stand 190 apart, at x 15 and 205, with their icons 35 further left at -20
        // and 170. Index 0 is the VIP bonus and index 1 the buff bonus.
        const float x = 15 + 190.0f * float(i);
        engine::Sprite* box = FrameSprite::create("ui/story/storysweep/icon_bg.png");
        box->setPosition(x, 140);
        addChild(box);
        engine::Sprite* icon = FrameSprite::create(icons[i]);
        icon->setPosition(x - 35, 140);
        addChild(icon);
        values[i] = valueAfter(addLabel(added, 18, x - 10, 140));
        values[i]->setText("0%");
    }
    vipBonusLabel = values[0];
    buffBonusLabel = values[1];
}

void StorySweepPanle::layoutCosts() {
    engine::Label* before = addLabel(GameUtils::getLocalizedString("story.active_time1"), 22, -260, 75);
    timeLabel = valueAfter(before);
    // The placeholder gives the label its width before the next caption is placed at its right
    // edge. With an empty text that caption would start where the time itself is later drawn.
    timeLabel->setText("00:00:00");
    addLabel(GameUtils::getLocalizedString("story.active_time2"), 22, timeLabel->getBoundingBox().maxX() + kGap, 75);
    energyLabel = valueAfter(addLabel(GameUtils::getLocalizedString("story.active_need_cost"), 22, -260, -95));
    goldLabel = valueAfter(addLabel(GameUtils::getLocalizedString("story.sweep.need.gold"), 22, 60, -95));
    vipTipLabel = addLabel(GameUtils::getLocalizedString("story.sweep.tip_vip"), 18, 60, -115);
    vipTipLabel->setColor(engine::Rgb{255, 0, 0});
}

std::uint16_t StorySweepPanle::pickedCount() const {
    const std::uint16_t largest = maxSweepCount(*storyTpl);
    // Returning early also protects the clamp below, which requires its upper bound not to be less
    // than its lower bound of 1.
    if (largest == 0) return 0;
    // With at most 5 runs possible, a wheel at 8 yields 5. The wheel itself is not moved, so the
    // labels show the limited count.
    return std::uint16_t(std::clamp<int>(wheel->getValue(), 1, largest));
}

void StorySweepPanle::onRefresh() {
    // Costs use the limited count, the same one the start button sends. For 3 normal runs the
    // energy label shows 3 * 10 = 30.
    const unsigned count = pickedCount();
    timeLabel->setText(shared::MachTimer::formatTime(int(count * kRunSeconds)));
    energyLabel->setText(std::to_string(count * StoryDropWindow::energyCost(storyTpl->mode)));
    const bool free = sweepsFree();
    goldLabel->setText(free ? "0" : std::to_string(count * kRunGold));
    // The VIP hint appears only while sweeps cost gold.
    vipTipLabel->setVisible(!free);
    vipBonusLabel->setText(percent(dal::gVip->getPrivilege(kVipExperience)));
    buffBonusLabel->setText(percent(buffExperienceBonus()));
}

void StorySweepPanle::onMenuClick(engine::Object*) {
    if (checkSweepStart(*storyTpl, pickedCount()))
        confirmSweepStart(TIPBOX_STATE_CONFIRM);
    else if (guide)
        dal::gNovice->tipBoxNoviceEvent.trigger(nullptr);
}

void StorySweepPanle::confirmSweepStart(TipBoxState state) {
    if (state != TIPBOX_STATE_CONFIRM) return;
    // Disabled before the request goes out, so a second tap cannot start another sweep while the
    // result is pending.
    startButton->setEnabled(false);
    const std::uint16_t count = pickedCount();
    if (count != 0) dal::gStory->sweepStart(storyTpl->storyId, count, false, false);
}

void StorySweepPanle::onSweepResultUpdate() {
    // The reference is taken before closing because it refers to the template, not to this panel,
    // whose members should not be relied on after closeWindow.
    const entities::StoryTpl& story = *storyTpl;
    closeWindow(false);
    StorySweepWindow::open(story);
}

void StorySweepPanle::onEnter() {
    BaseWindow::onEnter();
    // Remembered for onMenuClick, which has to know later whether the guide was running when the
    // panel opened.
    guide = dal::gNovice->runningWeakNovice == dal::WEAK_NOVICE_STORY_SWEEP;
    if (guide) scheduleOnce(&StorySweepPanle::checkNovice, kGuideDelay);
}

void StorySweepPanle::checkNovice(float) { dal::gNovice->tipBoxNoviceEvent.trigger(startButton); }

}  // namespace ui::story
