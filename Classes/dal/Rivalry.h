#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/GameEnums.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The long war: the player's standing and rewards, the inspires bought, the event's ranking and
// whether the event was shared today.
class Rivalry : public ComponentBase {
public:
    struct RankRow {
        std::uint32_t uid = 0;
        std::string nickname;
        std::int32_t profession = 0;
        std::uint32_t wave = 0;
        std::uint32_t time = 0;
        std::uint32_t vip = 0;
    };
    struct Inspire {
        entities::InspireType kind{};
        std::uint16_t level = 0;
    };

    Rivalry();
    ~Rivalry() override;
    bool init() override;

    void longWarFetchInfo();
    void longWarInspire(entities::InspireType kind);
    void longWarStart();
    // Marks the event shared, sends, then raises longWarShareEvent.
    void fbShare();

    shared::Event<void()> longWarInfoEvent;
    shared::Event<void()> longWarInspireEvent;
    shared::Event<void()> longWarShareEvent;

    std::uint16_t ranking = 0;
    std::int16_t bestWave = 0;
    std::uint32_t seconds = 0;
    std::int16_t entryState = 0;
    std::array<std::uint32_t, 4> rewards{};
    bool hasShared = false;
    std::vector<std::unique_ptr<RankRow>> rows;
    std::vector<Inspire> inspires;

private:
    void handleLongWarUpdateInfo(client::PacketIn& packet);
    void handleLongWarInspireUpdate(client::PacketIn& packet);
    void handleLongWarShareUpdate(client::PacketIn& packet);
    // Rows of the ranking text; a text that does not parse leaves none (logged).
    void readRows(const std::string& text);
};

extern Rivalry* gRivalry;

}  // namespace dal
