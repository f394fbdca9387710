#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entities/SubjectRewardTier.h"

namespace entities {

// A server-run event ("subject") with its reward tiers.
struct SubjectTpl {
    uint32_t id = 0;
    std::string name;  // in the event list
    std::string secondText;
    std::string heading;  // of the detail panel
    uint16_t value16 = 0;
    uint8_t progressKind = 0;  // picks "subject.progress_desc_%u"
    int64_t startTime = 0;     // seconds since the epoch
    int64_t endTime = 0;
    uint32_t parameter = 0;  // shown in the progress text
    uint32_t value32 = 0;
    std::string fourthText;
    std::vector<SubjectRewardTier> tiers;
};

}  // namespace entities
