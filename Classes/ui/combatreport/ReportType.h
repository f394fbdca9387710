#pragma once

#include <cstdint>

namespace ui::combatreport {

// The combat report service's notice types.
enum ReportType : std::uint8_t {
    REPORT_SLAVE = 1,
    REPORT_ARENA = 2,
    REPORT_GUILD = 3,
};

}  // namespace ui::combatreport
