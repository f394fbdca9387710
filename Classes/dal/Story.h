#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/ActiveGroupInfo.h"
#include "entities/ActiveInfo.h"
#include "entities/Enums.h"
#include "entities/StoryLimitInfo.h"
#include "entities/StorySweepResultInfo.h"
#include "shared/Event.h"
#include "shared/function.h"

namespace client {
class PacketIn;
}

namespace entities {
struct StoryTpl;
}

namespace dal {

// The story campaign (stories passed, picked chapter rewards, today's runs, the running sweep)
// and the event stages, open on some weekdays between some hours of the server's clock.
class Story : public ComponentBase {
public:
    struct PickedChapterRecord {
        std::uint16_t chapterId = 0;
        std::uint8_t value = 0;
    };
    using ActiveList = std::vector<entities::ActiveGroupInfo>;

    Story();
    ~Story() override;
    bool init() override;

    void enter(std::uint16_t storyId);
    // Buys one hard-mode run.
    void buyHellCount(std::uint16_t storyId);
    void sweepStart(std::uint16_t storyId, std::uint16_t count, bool a, bool b);
    void sweepCancel();
    // Finishes the sweep at once.
    void sweepFinish();
    // The groups at once when the server's clock is known, else after the server's stage list.
    void fetchActiveList(const shared::function<void(const ActiveList&)>& callback);
    void activeEnter(std::uint16_t activeId);

    bool isStoryCanPlay(std::uint16_t storyId) const;
    bool isStoryPassed(std::uint16_t storyId) const;
    // Runs left today; -1 for a normal story, which has no limit.
    int queryFightCount(const entities::StoryTpl* story) const;
    void clearSweepResult();
    bool isStoryAssetReady(const entities::StoryTpl& story) const;
    void updateActiveRecord(std::uint16_t id, entities::ActiveModeType mode, std::uint16_t used);
    // The stages grouped by name: open ones with the most time left first, then those opening soonest.
    ActiveList genActiveList() const;

    shared::Event<void()> sweepResultEvent;
    shared::Event<void(std::uint16_t, entities::StoryModeType)> chapterRewardEvent;
    shared::Event<void()> limitsUpdateEvent;

    std::map<std::uint16_t, std::uint8_t> progress;
    std::vector<PickedChapterRecord> pickedChapters;
    std::map<std::uint16_t, entities::StoryLimitInfo> limits;
    entities::StorySweepResultInfo* sweepResult = nullptr;
    std::int64_t serverTime = 0;
    std::int64_t fetchLocalTime = 0;
    std::vector<entities::ActiveInfo> actives;
    shared::Event<void(const ActiveList&)> activeListEvent;

private:
    void handleStoryProgressUpdate(client::PacketIn& packet);
    void handleStoryLimitsUpdate(client::PacketIn& packet);
    void handleStoryPickedChapterUpdate(client::PacketIn& packet);
    void handleStorySweepResultUpdate(client::PacketIn& packet);
    void handleStoryChapterRewardSend(client::PacketIn& packet);
    void handleActiveFetchResponse(client::PacketIn& packet);
    void handleActiveRecordUpdate(client::PacketIn& packet);
    struct ActiveRecord {
        std::uint16_t id = 0;
        entities::ActiveModeType mode{};
        std::uint8_t used = 0;
    };
    static ActiveRecord readActiveRecord(client::PacketIn& packet);
};

extern Story* gStory;

}  // namespace dal
