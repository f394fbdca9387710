/*
 * Runs the guild altar: a shuffled ring of prizes with a light that idles round it until a
 * blessing is asked for. A click sends a request through dal::gGuild, and the answer reaches
 * onUpdate, which spins the light to the drawn prize or, for a one-key blessing, flashes the whole
 * ring. Once the reward is collected, onPull reports it and restarts the idle light. The idle
 * light and the spin share index, so only one of them may run at a time, and mode remembers which
 * kind of blessing the answers belong to.
 */
#include "ui/guild/AltarWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "GameUtils.h"
#include "dal/Guild.h"
#include "engine/CharMapLabel.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/GuildItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/SpriteLoad.h"
#include "ui/TipText.h"
#include "ui/guild/AltarItem.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/ItemSlot.h"

namespace ui::guild {

namespace {

const engine::Point kPrizeAt(-236, 18);
const engine::Point kRisingAt(-208, 17);
const engine::Rgb kWhite{255, 255, 255};
const engine::Rgb kRed{255, 0, 0};
constexpr float kTitleX = 185;
constexpr float kTitleY = 115;
constexpr float kLastStepSeconds = 0.8f;

// Uniform in [0, 1) from the 48-bit generator the tests seed.
double uniform() { return static_cast<double>(lrand48()) / 2147483648.0; }

// Template ids 1 to 8 count as currencies, whose amount is written before the name; a null
// template doesn't count.
bool isCurrency(const entities::ItemTpl* tpl) { return tpl && tpl->tplid >= 1 && tpl->tplid <= 8; }

// The flag must match the pattern: currency patterns take text, count, name, the others text,
// name, count. A mismatch would hand a number to %s. Results are cut at 511 bytes.
std::string format(const char* pattern, const std::string& text, std::uint32_t count, const std::string& name, bool currency) {
    char buffer[512];
    if (currency) {
        std::snprintf(buffer, sizeof buffer, pattern, text.c_str(), count, name.c_str());
    } else {
        std::snprintf(buffer, sizeof buffer, pattern, text.c_str(), name.c_str(), count);
    }
    return buffer;
}

engine::Label* addLabel(engine::Node* parent, const std::string& text, float size, float x, float y) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", size);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

}  // namespace

AltarWindow* AltarWindow::open() { return openWindow<AltarWindow>(); }

AltarWindow* AltarWindow::create() { return engine::createAutoreleased<AltarWindow>(); }

// Counts the calls of onBlessing from place c to place b, adding a ring when b lies behind c so
// that the result can't fall below kSpinRounds. The last call doesn't advance, so the light moves
// one place less than this count. To stop on b, kSpinRounds must therefore be one more than a
// multiple of kRing.
int AltarWindow::spinSteps(int b, int c) { return (b - c) + kSpinRounds + (b < c ? kRing : 0); }

bool AltarWindow::init() {
    if (!initWithBackground("ui/guild/altar_bg.png", true, 28, 95)) return false;
    // Any value but 0 makes closeWindow open the guild window again.
    returnToGuild = 1;
    engine::Sprite* title = FrameSprite::create("ui/guild/altar_title.png");
    title->setPosition(kTitleX, kTitleY);
    addChild(title);
    levelDigits = DigitLabel::create("0", "ui/chars/altar_level_txt.png", 15, 20, '0');
    levelDigits->setAnchorPoint(engine::Point(0, 0.5f));
    levelDigits->setPosition(title->getBoundingBox().maxX() + 10, kTitleY);
    addChild(levelDigits);
    engine::Label* remark = engine::Label::create(GameUtils::getLocalizedString("guild.altar.remark"), "HelveticaNeue", 20);
    remark->setColor(kRed);
    remark->setPosition(kTitleX, kTitleY - 32);
    addChild(remark);
    addCaptions(kTitleY - 32);
    // Ring places in the order the light visits them. dealIcons reads one for each index below
    // kRing, so the list must be filled before that call and be at least that long.
    positions = {{-348, 156}, {-237, 188}, {-125, 155}, {-59, 60},   {-59, -58},
                 {-125, -156}, {-237, -188}, {-348, -156}, {-417, -58}, {-417, 62}};
    dealIcons();
    // Needs receiveButton, which addCaptions has made by now.
    showWaitingReward();
    return true;
}

void AltarWindow::addCaptions(float top) {
    const char* captions[] = {"ui/guild/altar_sycs_txt.png", "ui/guild/altar_xhgx_txt.png", "ui/guild/altar_dqgx_txt.png"};
    // Addresses of the members, so the loop can fill each label next to its caption. With top at
    // 83 the lines sit at 48, 13 and -22, and the two blessing buttons at -102.
    engine::Label** labels[] = {&remainLabel, &costLabel, &contributionLabel};
    float y = top;
    for (int i = 0; i < 3; ++i) {
        y -= 35;
        engine::Sprite* caption = FrameSprite::create(captions[i]);
        caption->setAnchorPoint(engine::Point(0, 0.5f));
        caption->setPosition(110, y);
        addChild(caption);
        *labels[i] = addLabel(this, "", 20, caption->getBoundingBox().maxX() + 20, y);
    }
    oneKeyButton = addButton("ui/guild/btn_altar_onekey_n.png", "ui/guild/btn_altar_onekey_p.png", 110, y - 80);
    blessButton = addButton("ui/guild/btn_blessing_n.png", "ui/guild/btn_blessing_p.png", 315, y - 80);
    receiveButton = addButton("ui/guild/btn_receive_n.png", "ui/guild/btn_receive_p.png", -233, -75);
}

Button* AltarWindow::addButton(const char* normal, const char* pressed, float x, float y) {
    // All buttons share one handler, which tells them apart by the sender.
    Button* button = Button::create(FrameSprite::create(normal), FrameSprite::create(pressed),
                                    GameUtils::spriteBecomeGray(FrameSprite::create(normal)),
                                    shared::bind(&AltarWindow::onMenuClick, this));
    button->setPosition(x, y);
    addChild(button);
    return button;
}

void AltarWindow::dealIcons() {
    icons.clear();
    for (unsigned number = 1; number <= kRing; ++number) icons.push_back("ui/guild/altar/icon" + std::to_string(number) + ".png");
    std::vector<std::uint32_t> numbers;
    for (std::uint32_t number = 1; number <= kRing; ++number) numbers.push_back(number);
    for (int i = 0; i < kRing; ++i) {
        // Draws without putting back. In a ring of ten the first pick is 0 to 9 and the last can
        // only be 0; uniform() stays below 1, so the pick is always a valid index.
        const auto pick = static_cast<std::size_t>(uniform() * (kRing - i));
        AltarItem* item = AltarItem::create(icons[pick].c_str(), numbers[pick]);
        item->setPosition(positions[static_cast<std::size_t>(i)]);
        addChild(item);
        items.push_back(item);
        // Both lists lose the same entry, which keeps each icon paired with its number.
        icons.erase(icons.begin() + static_cast<std::ptrdiff_t>(pick));
        numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void AltarWindow::showWaitingReward() {
    const dal::Guild* guild = dal::gGuild;
    // A reward still pending on the guild comes first, then the result of a blessing not yet
    // cleared. With neither, the receive button is off and the window idles.
    if (guild && guild->pendingRewardTplid != 0) {
        showPrizeSlot(entities::TemplateLoader::getInstance()->findItemTpl(guild->pendingRewardTplid), guild->pendingRewardCount, kPrizeAt);
    } else if (guild && (guild->blessingTpl || guild->blessingCount != 0)) {
        showPrizeSlot(guild->blessingTpl, guild->blessingCount, kPrizeAt);
    } else {
        receiveButton->setEnabled(false);
        mode = IDLE;
        rewardPending = false;
        return;
    }
    receiveButton->setEnabled(true);
    // Lets onPull report this reward like one won by a single blessing.
    mode = WAITING;
    rewardPending = true;
}

void AltarWindow::showPrizeSlot(const entities::ItemTpl* tpl, std::uint32_t count, const engine::Point& at) {
    // Removes the former slot first, so no more than one prize is on screen.
    if (prizeSlot) removeChild(prizeSlot, true);
    prizeSlot = ItemSlot::create(tpl, static_cast<int>(count));
    prizeSlot->setPosition(at);
    addChild(prizeSlot);
}

void AltarWindow::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    // Made anew on each entry and dropped in onExit, so the bindings last as long as the window is
    // on stage.
    enterObserver = std::make_unique<shared::AutoObserver>();
    if (dal::Guild* guild = dal::gGuild) {
        guild->guildBlessingEvent.attach(shared::bind_observer(&AltarWindow::onUpdate, this, *enterObserver));
        guild->guildMemberListEvent.attach(shared::bind_observer(&AltarWindow::onRefresh, this, *enterObserver));
        guild->guildSelfInfoEvent.attach(shared::bind_observer(&AltarWindow::onRefresh, this, *enterObserver));
        guild->guildBlessingRewardEvent.attach(shared::bind_observer(&AltarWindow::onPull, this, *enterObserver));
    }
    BaseWindow::onEnter();
    if (closeButton) closeButton->setScale(0.7f);
    onRefresh();
    // The light starts at a random place; uniform() below 1 keeps it within the ring.
    index = static_cast<int>(uniform() * kRing);
    startIdle(1.0f);
}

void AltarWindow::onExit() {
    // Drops the pointers only, as the nodes are children of the window. The light functions return
    // at once on an empty list.
    items.clear();
    icons.clear();
    positions.clear();
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    enterObserver.reset();
    BaseWindow::onExit();
}

void AltarWindow::closeWindow(bool playSound) {
    // Copied before closing, since the window may be gone when the base call returns.
    const bool reopenHome = returnToGuild != 0;
    BaseWindow::closeWindow(playSound);
    if (reopenHome) GuildInfoWindow::open();
}

std::uint32_t AltarWindow::ownContribution() const {
    const entities::GuildMember* own = GuildUtils::ownMember();
    return own ? own->contribution : 0;
}

void AltarWindow::onRefresh() {
    const std::uint8_t level = GuildUtils::buildingLevel(3);
    const entities::GuildLevelTpl* row = entities::TemplateLoader::getInstance()->findGuildLevelTpl(level, entities::GuildUpgrade{3});
    // A missing row or a param1 of 0 or less gives 0, which also keeps a negative number from
    // wrapping to a huge limit.
    const unsigned limit = row && row->param1 > 0 ? static_cast<unsigned>(row->param1) : 0u;
    const unsigned left = dal::gGuild ? dal::gGuild->blessingsLeft : 0u;
    const std::uint32_t points = ownContribution();
    levelDigits->setText(std::to_string(static_cast<int>(level)));
    remainLabel->setText(std::to_string(left) + "/" + std::to_string(limit));
    contributionLabel->setText(std::to_string(points));
    contributionLabel->setColor(kWhite);
    costLabel->setText(std::to_string(kCost));
    const bool waiting = dal::gGuild && dal::gGuild->pendingRewardTplid != 0;
    // A blessing needs no reward waiting, at least one blessing left and enough contribution. Only
    // the lack of contribution turns the label red.
    const bool enabled = !waiting && left >= 1 && points >= kCost;
    setBlessingEnabled(enabled);
    if (!enabled && points < kCost) contributionLabel->setColor(kRed);
    // One-key asks for kOneKeyMin blessings on top of that. It comes after setBlessingEnabled,
    // which would switch the button on again.
    if (left < kOneKeyMin) oneKeyButton->setEnabled(false);
}

void AltarWindow::setBlessingEnabled(bool enabled) {
    blessButton->setEnabled(enabled);
    oneKeyButton->setEnabled(enabled);
}

void AltarWindow::stopLights() {
    // Stops both the spin and the idle light, whichever is running.
    unschedule(&AltarWindow::onBlessing);
    unschedule(&AltarWindow::rotateBlessing);
}

void AltarWindow::startIdle(float interval) {
    stopLights();
    schedule(&AltarWindow::rotateBlessing, interval);
}

void AltarWindow::rotateBlessing(float) {
    if (items.empty()) return;
    // The index moves on after each light, so it can stand at kRing here; in a ring of ten, 10
    // wraps to 0.
    if (index >= kRing) index = 0;
    items[static_cast<std::size_t>(index)]->select(true);
    ++index;
}

void AltarWindow::onMenuClick(engine::Object* sender) {
    // The idle light must stop before the request: it would go on moving index and disturb the
    // spin that the answer starts.
    stopLights();
    if (sender == blessButton) bless();
    if (sender == oneKeyButton) oneKey();
    if (sender == receiveButton) receive();
}

void AltarWindow::bless() {
    mode = SINGLE;
    // Checked again at the click, as the contribution may have changed since onRefresh last set
    // the button.
    if (ownContribution() < kCost) {
        GuildUtils::toast("guild.contribution.enough");
        return;
    }
    setBlessingEnabled(false);
    if (dal::gGuild) dal::gGuild->guildBlessing();
    playClickSound();
}

void AltarWindow::oneKey() {
    mode = ONE_KEY;
    const std::uint32_t left = dal::gGuild ? dal::gGuild->blessingsLeft : 0u;
    // Asks for the cost of the blessings left, but of no more than kOneKeyMin of them.
    if (ownContribution() < std::min<std::uint32_t>(left, kOneKeyMin) * kCost) {
        GuildUtils::toast("guild.contribution.enough");
        return;
    }
    if (dal::gGuild) dal::gGuild->guildOneKeyBlessing();
    setBlessingEnabled(false);
    playClickSound();
}

void AltarWindow::receive() {
    // Cleared once the request is sent, so a second tap doesn't ask for the same reward again.
    if (!rewardPending) return;
    if (dal::gGuild) dal::gGuild->guildGainBlessingReward();
    rewardPending = false;
    playClickSound();
}

void AltarWindow::onUpdate(std::uint8_t result) {
    // Any result but 0 is a failure: it shows a toast, and no animation starts.
    if (result != 0) {
        rewardPending = false;
        GuildUtils::toast("guild.altar.fail");
        return;
    }
    if (mode == SINGLE) onBlessingClick();
    if (mode == ONE_KEY) onOneKeyBlessingClick();
    // Lets receive() act once the button is enabled again.
    rewardPending = true;
}

void AltarWindow::onBlessingClick() {
    if (items.empty()) return;
    steps = 0;
    laps = 0;
    const std::uint32_t drawn = dal::gGuild ? dal::gGuild->blessingResult : 0u;
    // The ring is shuffled, so the drawn number has to be looked up to get its place. A number
    // that isn't found falls back to place 0.
    const auto found = std::find_if(items.begin(), items.end(), [&](const AltarItem* item) { return item->getNumber() == drawn; });
    const int b = found == items.end() ? 0 : static_cast<int>(found - items.begin());
    totalSteps = spinSteps(b, index);
    // The first step runs at once; onBlessing schedules the rest itself.
    onBlessing(0);
}

void AltarWindow::onBlessing(float) {
    if (items.empty()) return;
    if (index >= kRing) {
        index = 0;
        ++laps;
    }
    ++steps;
    // On the last step the light stays put and index keeps the winning place for getBlessingItem.
    if (steps == totalSteps) {
        items[static_cast<std::size_t>(index)]->getSelect();
        getBlessingItem();
        return;
    }
    // The wait grows as fewer steps remain: with 29 to go it is about 0.03 s, with two 0.4 s and
    // before the last 0.8 s. The check above returns first, so the divisor doesn't reach 0.
    scheduleOnce(&AltarWindow::onBlessing, kLastStepSeconds / static_cast<float>(totalSteps - steps));
    items[static_cast<std::size_t>(index)]->select(true);
    ++index;
}

void AltarWindow::getBlessingItem() {
    const dal::Guild* guild = dal::gGuild;
    // The prize appears on the ring at the place where the light stopped, then flies to kPrizeAt.
    showPrizeSlot(guild ? guild->blessingTpl : nullptr, guild ? guild->blessingCount : 0u,
                  items[static_cast<std::size_t>(std::min(index, kRing - 1))]->getPosition());
    // Clears what an earlier spin left, before its pointers are overwritten.
    removeEffects();
    effects[0] = engine::Sprite::create();
    effects[0]->setPosition(kPrizeAt);
    addChild(effects[0]);
    // Moving takes 1 s while the slot grows during the first half; shrinking, resting and settling
    // add 0.7 s, so it is at rest after 1.7 s.
    prizeSlot->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(1.0f, kPrizeAt), engine::ScaleTo::create(0.5f, 1.8f)),
        engine::ScaleTo::create(0.2f, 0.6f), engine::Delay::create(0.3f), engine::ScaleTo::create(0.2f, 1.0f)));
    runAnimationOn(effects[0], "effect/gh/wupinkuang.animate.plist", "effect/gh/wupinkuang", 0.1f, false);
    // The rise effects start after 1 s, the receive button comes on after 2 s, when the slot has
    // settled, and the effects go after 3 s.
    runAction(engine::Sequence::create(engine::Delay::create(1.0f), engine::CallFunction::create(this, &AltarWindow::playRise),
                                       engine::Delay::create(1.0f), engine::CallFunction::create(this, &AltarWindow::enableReceive),
                                       engine::Delay::create(1.0f), engine::CallFunction::create(this, &AltarWindow::removeEffects)));
}

void AltarWindow::playRise() {
    const char* names[] = {"effect/gh/xiangshang", "effect/gh/kuosan"};
    const float frames[] = {0.3f, 0.1f};
    for (int i = 0; i < 2; ++i) {
        // A reference into effects, so that removeEffects finds these sprites; slot 0 holds the
        // frame effect.
        engine::Sprite*& effect = effects[static_cast<std::size_t>(i + 1)];
        effect = engine::Sprite::create();
        effect->setPosition(kRisingAt);
        addChild(effect);
        runAnimationOn(effect, std::string(names[i]) + ".animate.plist", names[i], frames[i], false);
    }
}

void AltarWindow::enableReceive() { receiveButton->setEnabled(true); }

void AltarWindow::removeEffects() {
    for (engine::Sprite*& effect : effects) {
        if (effect && effect->getParent()) effect->removeFromParent();
        // Set to null so that a second call skips sprites already removed.
        effect = nullptr;
    }
}

void AltarWindow::onOneKeyBlessingClick() {
    for (AltarItem* item : items) item->getSelect();
    // The wait equals the highlight's 0.5 s fade, so the toast comes when the flash is over.
    runAction(engine::Sequence::create(engine::Delay::create(0.5f), engine::CallFunction::create(this, &AltarWindow::getOneKeyAnt)));
}

std::string AltarWindow::oneKeyText(const std::vector<std::unique_ptr<entities::GuildItemInfo>>& results) {
    std::vector<const entities::ItemTpl*> listed;
    bool unknown = false;
    // Collects each known template once, in order of first appearance; the loop below adds up the
    // counts of its repeats.
    for (const auto& entry : results) {
        if (!entry->tpl) unknown = true;
        else if (std::find(listed.begin(), listed.end(), entry->tpl) == listed.end()) listed.push_back(entry->tpl);
    }
    if (unknown) engine::log("guild altar: one-key results of unknown items are left out of the toast");
    // Three groups a line, more when needed to stay within the toast's three lines (ten prizes).
    const std::size_t perLine = std::max<std::size_t>(3, (listed.size() + 2) / 3);
    std::string text = GameUtils::getLocalizedString("guild.altar.get.lbl");
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const entities::ItemTpl* tpl = listed[i];
        std::uint32_t count = 0;
        for (const auto& other : results)
            if (other->tpl == tpl) count += other->count;
        // Ten different prizes give (10 + 2) / 3 = 4 a line, with breaks before the fifth and the
        // ninth, so three lines.
        if (i > 0 && i % perLine == 0) text += "|";
        const bool currency = isCurrency(tpl);
        const char* pattern = currency ? (i == 0 ? "%s %u%s" : "%s, %u%s") : (i == 0 ? "%s %s X%u" : "%s, %s X%u");
        // The text so far goes in as the first argument and comes back longer. A currency of 50
        // Gold followed by 3 Gem reads as the label, then "50Gold, Gem X3".
        text = format(pattern, text, count, tpl->name, currency);
    }
    return text;
}

void AltarWindow::getOneKeyAnt() {
    if (!dal::gGuild) return;
    TipText::show(oneKeyText(dal::gGuild->blessingRewards), 24, 1.8f, 0.6f);
    // Cleared after the text is built, because oneKeyText reads these rewards.
    dal::gGuild->clearBlessing();
}

void AltarWindow::onPull(std::uint32_t waitingTplid) {
    // An id other than 0 means a reward is still waiting, so nothing is finished yet.
    if (waitingTplid != 0) return;
    if (mode == ONE_KEY) setBlessingEnabled(true);
    if ((mode == SINGLE || mode == WAITING) && prizeSlot) {
        // Template and count are read from the slot, so the toast has to come before the slot is
        // removed.
        const entities::ItemTpl* tpl = prizeSlot->getTpl();
        const bool currency = isCurrency(tpl);
        TipText::show(format(currency ? "%s%u%s" : "%s%s X%u", GameUtils::getLocalizedString("guild.altar.get.lbl"),
                             static_cast<std::uint32_t>(prizeSlot->getCount()), tpl ? tpl->name : std::string(), currency),
                      30, 1.8f, 0.6f);
        removeChild(prizeSlot, true);
        prizeSlot = nullptr;
        if (dal::gGuild) dal::gGuild->clearBlessing();
    }
    receiveButton->setEnabled(false);
    // The idle light comes back at 0.5 s a place, twice as fast as on entry.
    startIdle(0.5f);
}

}  // namespace ui::guild
