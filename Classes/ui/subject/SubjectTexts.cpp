/*
 * Builds the localized lines of an event's detail, choosing the text key and the arguments by the
 * event's progress kind. The constructor resolves the name and piece count once, and tierLine and
 * progressLine then reuse them for any threshold or progress. The object keeps a reference to the
 * event, so the event must outlive it. The two time functions are static and need no event.
 */
#include "ui/subject/SubjectTexts.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "engine/Clock.h"
#include "entities/ItemTpl.h"
#include "entities/SubjectTpl.h"
#include "entities/TemplateLoader.h"
#include "shared/StringUtils.h"

namespace ui::subject {

namespace {

constexpr std::uint8_t kSuitEvent = 5;
// Types 21 and 22 treat this progress value as a case with its own text; for the other types it is
// printed like any number.
constexpr std::uint32_t kNoProgress = 65535;

std::string typedKey(const char* prefix, unsigned type) { return prefix + std::to_string(type); }

}  // namespace

SubjectTexts::SubjectTexts(const entities::SubjectTpl& shown) : subject(shown) {
    const unsigned type = subject.progressKind;
    if (type == kSuitEvent) {
        findSuit();
    } else if (type == 4 || type == 12 || type == 26) {
        // Type 26 takes the target from value32 because its lines print parameter separately as a
        // number. With value32 at 7 the key is subject.progress_desc_26_7; type 4 with parameter 3
        // gives subject.progress_desc_4_3.
        const std::uint32_t parameter = type == 26 ? subject.value32 : subject.parameter;
        name = GameUtils::formatLocalized(
            ("subject.progress_desc_" + std::to_string(type) + "_" + std::to_string(parameter)).c_str(), "");
    }
}

// Picks the first suit in the comma-separated id list that the player's profession can wear,
// judged by the suit's first member alone. Unknown ids, empty suits and members that are not
// equipment are passed over. If none fits, the name stays empty and the piece count stays 0.
void SubjectTexts::findSuit() {
    const entities::TemplateLoader* tables = entities::TemplateLoader::getInstance();
    const std::uint32_t profession = static_cast<std::uint32_t>(dal::gCharacter->selfInfo.profession);
    for (int id : shared::stringSplitToInt(subject.fourthText, ',')) {
        auto found = tables->suits().find(static_cast<std::uint32_t>(id));
        if (found == tables->suits().end() || found->second->members.empty()) continue;
        const entities::ItemTpl* first = tables->findItemTpl(found->second->members.front());
        const entities::ItemEquipTpl* equip = first ? first->toItemEquipTpl() : nullptr;
        // Professions are bits: a mask of 6 accepts profession 2, since 6 & 2 is 2, but not
        // profession 1, since 6 & 1 is 0.
        if (!equip || (equip->needProfession & profession) == 0) continue;
        name = found->second->name;
        pieces = static_cast<unsigned>(found->second->members.size());
        return;
    }
}

// The letters in each format call give the kinds of the arguments in order, s for text and u for
// an unsigned number, so letters and arguments must change together. Types without a case of their
// own get the threshold alone.
std::string SubjectTexts::tierLine(std::uint32_t threshold) const {
    const unsigned type = subject.progressKind;
    const std::string key = typedKey("subject.progress_drops_desc_", type);
    const unsigned p1 = subject.parameter;
    switch (type) {
        case 4:
        case 5:
        case 12: return GameUtils::formatLocalized(key.c_str(), "su", name.c_str(), threshold);
        case 7: return GameUtils::formatLocalized(key.c_str(), "uu", threshold, p1);
        case 26: return GameUtils::formatLocalized(key.c_str(), "usu", threshold, name.c_str(), p1);
        case 27: return GameUtils::formatLocalized(key.c_str(), "uu", p1, threshold);
        default: return GameUtils::formatLocalized(key.c_str(), "u", threshold);
    }
}

std::string SubjectTexts::progressLine(std::uint32_t progress) const {
    const unsigned type = subject.progressKind;
    if ((type == 21 || type == 22) && progress == kNoProgress) {
        // The suffix _b selects a line without a number, for example subject.progress_desc_21_b.
        return GameUtils::formatLocalized(("subject.progress_desc_" + std::to_string(type) + "_b").c_str(), "");
    }
    const std::string key = typedKey("subject.progress_desc_", type);
    const unsigned p1 = subject.parameter;
    switch (type) {
        case 4:
        case 12: return GameUtils::formatLocalized(key.c_str(), "su", name.c_str(), progress);
        case 5: return GameUtils::formatLocalized(key.c_str(), "suu", name.c_str(), progress, pieces);
        case 7:
        case 27: return GameUtils::formatLocalized(key.c_str(), "uu", progress, p1);
        case 26: return GameUtils::formatLocalized(key.c_str(), "usu", progress, name.c_str(), p1);
        default: return GameUtils::formatLocalized(key.c_str(), "u", progress);
    }
}

std::string SubjectTexts::timeArea(std::int64_t start, std::int64_t end) {
    const std::tm from = engine::Clock::localTime(start);
    const std::tm to = engine::Clock::localTime(end);
    // tm_mon counts from 0, so January needs the 1 added, while tm_mday already starts at 1.
    return GameUtils::formatLocalized("subject.time_area", "uuuu", unsigned(from.tm_mon + 1), unsigned(from.tm_mday),
                                      unsigned(to.tm_mon + 1), unsigned(to.tm_mday));
}

// Divides the seconds into the largest units that apply and drops the remainder below a minute.
// The upper bounds are inclusive: 3600 still reads as 60 minutes and 86400 as 24 hours 0 minutes.
// 90061 gives 1 day, 1 hour and 1 minute. Anything up to 59, including a negative value after the
// end, takes the text without numbers.
std::string SubjectTexts::timeLeft(std::int64_t r) {
    if (r <= 59) return GameUtils::formatLocalized("subject.time_left4", "");
    if (r <= 3600) return GameUtils::formatLocalized("subject.time_left3", "u", unsigned(r / 60));
    if (r <= 86400)
        return GameUtils::formatLocalized("subject.time_left2", "uu", unsigned(r / 3600), unsigned(r % 3600 / 60));
    return GameUtils::formatLocalized("subject.time_left1", "uuu", unsigned(r / 86400), unsigned(r % 86400 / 3600),
                                      unsigned(r % 86400 % 3600 / 60));
}

}  // namespace ui::subject
