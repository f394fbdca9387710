/*
 * Mirrors the server's record of the campaign and the event stages. init ties each incoming
 * message to a handler that stores what it reads or passes it on through an event, while the
 * request methods leave the stored stories, limits and stages alone until the server answers. The
 * event stages need handleActiveFetchResponse first: it fills actives from the templates and takes
 * the two clock readings from which genActiveList works out the server's present time.
 */
#include "dal/Story.h"

#include <algorithm>
#include <ctime>

#include "client/PacketIn.h"
#include "dal/AssetsLoader.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "dal/SweepRuns.h"
#include "dal/Vip.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "entities/QuestTpl.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"

namespace dal {

Story* gStory = nullptr;

namespace {

// The CS_ numbers go out through sendRequest; each SC_ number gets its handler in init.
enum Opcode : std::uint16_t {
    SC_PROGRESS = 700,
    CS_ENTER = 701,
    SC_LIMITS = 702,
    SC_PICKED_CHAPTERS = 703,
    SC_CHAPTER_REWARD = 704,
    CS_BUY_HELL_COUNT = 705,
    CS_SWEEP_START = 710,
    SC_SWEEP_RESULT = 711,
    CS_SWEEP_CANCEL = 712,
    CS_SWEEP_FINISH = 713,
    CS_ACTIVE_FETCH = 1800,
    SC_ACTIVE_FETCH = 1801,
    SC_ACTIVE_RECORD = 1802,
    CS_ACTIVE_ENTER = 1803,
};

constexpr auto PrivilegeActiveRuns = static_cast<entities::VipPrivilegeType>(18);
constexpr std::int64_t DayMinutes = 1440;
constexpr int WeekDays = 7;

std::uint8_t flag(bool value) { return value ? 1 : 0; }

// The minutes from the end of today (or of the closing hour) to the next opening, counted back.
std::int64_t minutesToNextOpening(const entities::ActiveTpl& stage, int weekday, std::int64_t base) {
    // Starts with tomorrow and ends with the same weekday next week. With base 120 on a Monday and
    // the next opening on Wednesday at 10, Tuesday adds 1440 and the opening hour 600, so the
    // result is -2160. With no open day at all, seven whole days are added and no hour.
    for (int ahead = 1; ahead <= WeekDays; ++ahead) {
        if (stage.openDays[static_cast<std::size_t>((weekday + ahead) % WeekDays)]) {
            base += stage.openHour * 60;
            break;
        }
        base += DayMinutes;
    }
    return -base;
}

// Positive: minutes until it closes; negative: minutes until it opens.
std::int64_t stageMinutes(const entities::ActiveTpl& stage, const std::tm& at) {
    const std::int64_t hour = at.tm_hour, minute = at.tm_min, open = stage.openHour, close = stage.closeHour;
    if (!stage.openDays[static_cast<std::size_t>(at.tm_wday)]) return minutesToNextOpening(stage, at.tm_wday, DayMinutes - hour * 60);
    // For a stage open from 10 to 22, 9:30 gives (9 - 10) * 60 + 30 = -30 here, and 21:15 gives
    // (22 - 21) * 60 - 15 = 45 on the next line. Neither can give 0, so the sign alone tells open
    // from closed.
    if (hour < open) return (hour - open) * 60 + minute;
    if (hour < close) return (close - hour) * 60 - minute;
    return minutesToNextOpening(stage, at.tm_wday, DayMinutes - close * 60);
}

}  // namespace

Story::Story() { gStory = this; }

Story::~Story() {
    clearSweepResult();
    gStory = nullptr;
}

bool Story::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_PROGRESS, shared::bind(&Story::handleStoryProgressUpdate, this));
    session->registerHandler(SC_LIMITS, shared::bind(&Story::handleStoryLimitsUpdate, this));
    session->registerHandler(SC_PICKED_CHAPTERS, shared::bind(&Story::handleStoryPickedChapterUpdate, this));
    session->registerHandler(SC_SWEEP_RESULT, shared::bind(&Story::handleStorySweepResultUpdate, this));
    session->registerHandler(SC_CHAPTER_REWARD, shared::bind(&Story::handleStoryChapterRewardSend, this));
    session->registerHandler(SC_ACTIVE_FETCH, shared::bind(&Story::handleActiveFetchResponse, this));
    session->registerHandler(SC_ACTIVE_RECORD, shared::bind(&Story::handleActiveRecordUpdate, this));
    return true;
}

void Story::enter(std::uint16_t storyId) { sendRequest(CS_ENTER, storyId); }

void Story::buyHellCount(std::uint16_t storyId) { sendRequest(CS_BUY_HELL_COUNT, storyId); }

void Story::sweepStart(std::uint16_t storyId, std::uint16_t count, bool a, bool b) {
    sendRequest(CS_SWEEP_START, storyId, count, flag(a), flag(b));
}

void Story::sweepCancel() { sendRequest(CS_SWEEP_CANCEL); }

void Story::sweepFinish() { sendRequest(CS_SWEEP_FINISH); }

void Story::fetchActiveList(const shared::function<void(const ActiveList&)>& callback) {
    // A zero serverTime means that no stage list has arrived; each call until then queues its
    // callback and sends a request of its own.
    if (serverTime != 0) {
        callback(genActiveList());
        return;
    }
    activeListEvent.once(callback);
    sendRequest(CS_ACTIVE_FETCH);
}

void Story::activeEnter(std::uint16_t activeId) { sendRequest(CS_ACTIVE_ENTER, activeId); }

bool Story::isStoryCanPlay(std::uint16_t storyId) const {
    const entities::StoryTpl* story = entities::gTemplate->findStory(storyId);
    return story && gCharacter->selfInfo.level >= story->levelMin;
}

bool Story::isStoryPassed(std::uint16_t storyId) const { return progress.count(storyId) != 0; }

// The story must not be null. A story without a limits entry has its full allowance, since the
// server has reported no runs for it. A hero story with 1 run used has 1 left, and with 3 used it
// has 0, not a negative count that could pass for the unlimited -1.
int Story::queryFightCount(const entities::StoryTpl* story) const {
    if (story->mode == entities::STORY_MODE_NORMAL) return -1;
    const int allowance = story->mode == entities::STORY_MODE_HERO ? 2 : 1;
    auto limit = limits.find(story->storyId);
    if (limit == limits.end()) return allowance;
    return limit->second.used < allowance ? allowance - limit->second.used : 0;
}

// Does nothing harmful when no result is held. Pointers taken from sweepResult are dead
// afterwards.
void Story::clearSweepResult() {
    delete sweepResult;
    sweepResult = nullptr;
}

// The pack follows from the story's minimum level, not the player's: 19 needs none, 24 needs
// res20-24, and 30 or more needs res30-70.
bool Story::isStoryAssetReady(const entities::StoryTpl& story) const {
    const AssetsLoader* loader = AssetsLoader::getInstance();
    if (story.levelMin < 20) return true;
    if (story.levelMin < 25) return loader->isModAssetsReady("res20-24");
    if (story.levelMin < 30) return loader->isModAssetsReady("res25-29");
    return loader->isModAssetsReady("res30-70");
}

// The stage must match in both id and mode; an unknown pair is ignored. The used count is the
// total so far, not an increase: with times 2, a privilege of 1 and 2 used, 1 run is left. The
// comparison before the subtraction keeps the unsigned result from wrapping when more runs are
// used than allowed.
void Story::updateActiveRecord(std::uint16_t id, entities::ActiveModeType mode, std::uint16_t used) {
    auto stage = std::find_if(actives.begin(), actives.end(), [&](const entities::ActiveInfo& active) {
        return active.tpl->activeId == id && static_cast<std::uint32_t>(active.tpl->mode) == mode;
    });
    if (stage == actives.end()) return;
    const std::uint32_t allowed = stage->tpl->times + gVip->getPrivilege(PrivilegeActiveRuns);
    stage->runsLeft = static_cast<std::uint16_t>(used < allowed ? allowed - used : 0);
}

Story::ActiveList Story::genActiveList() const {
    // Moves the server's clock on by the local time passed since the fetch: serverTime 5000 taken
    // at local 4700 becomes 5060 when the local clock shows 4760.
    const std::int64_t serverNow = engine::Clock::nowSeconds() - fetchLocalTime + serverTime;
    const std::tm at = engine::Clock::localTime(serverNow);
    ActiveList groups;
    // The loop works on a copy of each stage, so the minutes set here do not reach actives.
    for (entities::ActiveInfo stage : actives) {
        stage.setMinutes(stageMinutes(*stage.tpl, at));
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const entities::ActiveGroupInfo& held) { return held.name == stage.tpl->name; });
        if (group == groups.end()) {
            groups.emplace_back().name = stage.tpl->name;
            // Adding a group can move the vector's storage, so the iterator has to be taken again.
            group = groups.end() - 1;
        }
        group->AddToGroup(stage);
    }
    // Groups with 45, -30 and -720 minutes end up in that order; equal ones keep the order in
    // which their names first appear in actives.
    std::stable_sort(groups.begin(), groups.end(), [](const entities::ActiveGroupInfo& a, const entities::ActiveGroupInfo& b) {
        return a.minutes() > b.minutes();
    });
    return groups;
}

void Story::handleStoryProgressUpdate(client::PacketIn& packet) {
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint16_t storyId = packet.ReadUShort();
        const std::uint8_t grade = packet.ReadByte();
        // Both fields are read before this check, so an unknown story is skipped without shifting
        // the entries after it.
        if (!entities::gTemplate->findStory(storyId)) {
            engine::log("bad story data");
            continue;
        }
        progress[storyId] = grade;
    }
}

void Story::handleStoryLimitsUpdate(client::PacketIn& packet) {
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint16_t storyId = packet.ReadUShort();
        const std::uint16_t used = packet.ReadUShort();
        const std::uint16_t bought = packet.ReadUShort();
        const entities::StoryTpl* story = entities::gTemplate->findStory(storyId);
        if (!story) continue;
        limits[storyId] = {story, used, bought};
    }
    limitsUpdateEvent.trigger();
}

void Story::handleStoryPickedChapterUpdate(client::PacketIn& packet) {
    // An entry takes three bytes in the packet. The list read replaces the old one whole, whereas
    // progress and limits are merged by story id.
    std::vector<PickedChapterRecord> picked(packet.ReadCount(sizeof(std::uint16_t) + sizeof(std::uint8_t)));
    for (PickedChapterRecord& record : picked) {
        record.chapterId = packet.ReadUShort();
        record.value = packet.ReadByte();
    }
    pickedChapters = std::move(picked);
}

void Story::handleStorySweepResultUpdate(client::PacketIn& packet) {
    // Builds on a copy of the held result, so runs from earlier replies stay and readSweepRest
    // adds to them. They stay until clearSweepResult is called, even if the story id in the next
    // reply differs.
    entities::StorySweepResultInfo result = sweepResult ? *sweepResult : entities::StorySweepResultInfo{};
    result.storyId = packet.ReadUShort();
    result.count = packet.ReadUShort();
    readSweepRest(packet, result, result.runs, &entities::StorySweepItemInfo::run);
    if (!sweepResult) sweepResult = new entities::StorySweepResultInfo();
    *sweepResult = std::move(result);
    sweepResultEvent.trigger();
}

void Story::handleStoryChapterRewardSend(client::PacketIn& packet) {
    const std::uint16_t chapterId = packet.ReadUShort();
    const auto mode = static_cast<entities::StoryModeType>(packet.ReadByte());
    chapterRewardEvent.trigger(chapterId, mode);
}

void Story::handleActiveFetchResponse(client::PacketIn& packet) {
    const auto time = packet.Read<std::int64_t>();
    // The records are held back until the stages they refer to have been rebuilt from the
    // templates.
    std::vector<ActiveRecord> records;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) records.push_back(readActiveRecord(packet));
    // A second list replaces the first, so no stage is held twice.
    actives.clear();
    for (const auto& tpl : entities::gTemplate->actives()) {
        actives.push_back({tpl.get(), 0, 0, tpl->times});
        // Passing zero used runs adds the VIP privilege to runsLeft, also for stages that have no
        // record in the packet.
        updateActiveRecord(tpl->activeId, static_cast<entities::ActiveModeType>(tpl->mode), 0);
    }
    // Both clock readings must be in place before genActiveList runs below.
    serverTime = time;
    fetchLocalTime = engine::Clock::nowSeconds();
    for (const ActiveRecord& record : records) updateActiveRecord(record.id, record.mode, record.used);
    activeListEvent.trigger(genActiveList());
}

// Changes actives without triggering activeListEvent; groups built earlier hold copies and keep
// their old count.
void Story::handleActiveRecordUpdate(client::PacketIn& packet) {
    const ActiveRecord record = readActiveRecord(packet);
    updateActiveRecord(record.id, record.mode, record.used);
}

Story::ActiveRecord Story::readActiveRecord(client::PacketIn& packet) {
    ActiveRecord record;
    record.id = packet.ReadUShort();
    record.mode = static_cast<entities::ActiveModeType>(packet.ReadByte());
    record.used = packet.ReadByte();
    return record;
}

}  // namespace dal
