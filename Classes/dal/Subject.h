#pragma once

#include <cstdint>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/BulletinInfo.h"
#include "entities/SubjectProgress.h"
#include "entities/SubjectTpl.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace entities {
struct LevelGiftInfo;
}

namespace dal {

// The server-run events with their reward tiers and the character's progress, the level gift,
// the first-charge flag and the bulletins shown at login.
class Subject : public ComponentBase {
public:
    Subject();
    ~Subject() override;
    bool init() override;

    void drawLevelGift();
    // Sends the stamp of the events held; an unchanged set is not sent again.
    void fetchSubject();
    void drawSubjectReward(std::uint32_t subjectId, std::uint32_t target);

    entities::SubjectProgress* findSubject(std::uint32_t id);
    // The listed event of that id, or null.
    entities::SubjectTpl* findSubjectTpl(std::uint32_t id);
    bool canDrawReward(const entities::SubjectTpl& subject);
    const entities::LevelGiftInfo* getLevelGift(std::uint16_t level) const;

    shared::Event<void()> bulletinEvent;
    shared::Event<void()> levelGiftEvent;
    shared::Event<void()> subjectListEvent;
    shared::Event<void()> subjectProgressEvent;
    shared::Event<void()> subjectNewEvent;
    shared::Event<void()> firstChargeEvent;

    std::vector<entities::BulletinInfo> bulletins;
    std::uint16_t levelGift = 0;
    bool firstCharge = true;
    // Some tier can be drawn, or the server announced news.
    bool hasReward = false;
    std::uint32_t subjectStamp = 0;
    std::vector<entities::SubjectTpl> subjects;
    std::vector<entities::SubjectProgress> progress;

private:
    void handleFetchBulletinResponse(client::PacketIn& packet);
    void handleLevelGiftResponse(client::PacketIn& packet);
    void handleFetchSubjectResponse(client::PacketIn& packet);
    void handleSubjectProgressResponse(client::PacketIn& packet);
    void handleSubjectNotifyNew(client::PacketIn& packet);
    void handleFirstChargeResponse(client::PacketIn& packet);
};

extern Subject* gSubject;

}  // namespace dal
