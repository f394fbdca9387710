#pragma once

#include <cstdint>
#include <vector>

#include "client/PacketIn.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "entities/DropItem.h"
#include "entities/TemplateLoader.h"

namespace dal {

// One drop of a sweep or maze reply (u32 template id, u32 count) for every profession; the
// template is null when the store does not know the id.
inline entities::DropItem readDrop(client::PacketIn& packet) {
    const std::uint32_t tplid = packet.ReadUInt();
    const std::uint32_t count = packet.ReadUInt();
    return {entities::gTemplate->findItemTpl(tplid), count, 7};
}

// The numbered runs (story) or floors (maze) of a sweep reply: u16 n; n times u16 number, u32
// value, u16 m and m drops. The list grows to the highest number, gaps zeroed; earlier runs stay.
// The lists count from 1, so a run 0 is read and left out.
template <class Run>
void readSweepRuns(client::PacketIn& packet, std::vector<Run>& runs, std::uint16_t Run::*number) {
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint16_t at = packet.ReadUShort();
        const std::uint32_t value = packet.ReadUInt();
        Run* run = nullptr;
        if (at == 0) {
            engine::log("sweep run 0 is not in the list, its drops are skipped");
        } else {
            if (runs.size() < at) runs.resize(at);
            run = &runs[at - 1];
            run->*number = at;
            run->value = value;
        }
        const std::uint16_t drops = packet.ReadUShort();
        for (std::uint16_t d = 0; d < drops; ++d) {
            entities::DropItem drop = readDrop(packet);
            if (run && drop.tpl) run->drops.push_back(drop);
        }
    }
}

// The rest of a sweep reply after its head: the seconds left, all 32 bits (sweeps may run longer
// than 18 hours), which set the end time from now, then the runs.
template <class Result, class Run>
void readSweepRest(client::PacketIn& packet, Result& result, std::vector<Run>& runs, std::uint16_t Run::*number) {
    result.secondsLeft = packet.ReadUInt();
    result.endTime = engine::Clock::nowSeconds() + result.secondsLeft;
    readSweepRuns(packet, runs, number);
}

}  // namespace dal
