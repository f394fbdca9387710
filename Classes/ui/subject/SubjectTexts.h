#pragma once

#include <cstdint>
#include <string>

namespace entities {
struct SubjectTpl;
}

namespace ui::subject {

// The texts of an event's detail, whose format arguments depend on the event type.
class SubjectTexts {
public:
    explicit SubjectTexts(const entities::SubjectTpl& subject);

    // The suit (type 5) or the localized target (types 4, 12, 26); empty for the others.
    const std::string& getName() const { return name; }
    unsigned getPieces() const { return pieces; }

    std::string tierLine(std::uint32_t threshold) const;
    std::string progressLine(std::uint32_t progress) const;
    static std::string timeArea(std::int64_t start, std::int64_t end);
    // The localized time left for this many seconds before the end.
    static std::string timeLeft(std::int64_t seconds);

private:
    void findSuit();

    const entities::SubjectTpl& subject;
    std::string name;
    unsigned pieces = 0;
};

}  // namespace ui::subject
