/*
 * Holds two lists joined by subject id: subjects, the event definitions, replaced whole when the
 * server's stamp changes, and progress, merged record by record. canDrawReward needs both, and
 * hasReward sums it up over the listed events. Each handler stores its data before it triggers its
 * event, so a listener can read the new state straight from the members.
 */
#include "dal/Subject.h"

#include <algorithm>

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "engine/Log.h"
#include "entities/QuestTpl.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

Subject* gSubject = nullptr;

namespace {

// The CS_ numbers are sent by the three request methods; the SC_ numbers are bound to handlers in
// init.
enum Opcode : std::uint16_t {
    SC_BULLETIN = 1902,
    SC_FIRST_CHARGE = 1905,
    SC_LEVEL_GIFT = 1920,
    CS_DRAW_LEVEL_GIFT = 1921,
    CS_FETCH_SUBJECT = 1930,
    SC_FETCH_SUBJECT = 1931,
    SC_SUBJECT_PROGRESS = 1932,
    CS_DRAW_SUBJECT_REWARD = 1933,
    SC_SUBJECT_NEW = 1935,
};

std::vector<entities::DropItem> readDrops(client::PacketIn& packet) {
    const entities::TemplateLoader* tables = entities::TemplateLoader::getInstance();
    std::vector<entities::DropItem> drops;
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        entities::DropItem drop;
        drop.tpl = tables->findItemTpl(packet.ReadUInt());
        drop.count = packet.ReadUInt();
        // An item the tables do not know is dropped only after its id and count are read, which
        // keeps the next drop aligned. The result can therefore be shorter than count.
        if (drop.tpl) drops.push_back(drop);
    }
    return drops;
}

// The reads follow the packet's field order, so moving one would shift every field after it. The
// tiers come last, each a target with its own counted list of drops.
entities::SubjectTpl readSubject(client::PacketIn& packet) {
    entities::SubjectTpl subject;
    subject.id = packet.ReadUInt();
    subject.name = packet.ReadString();
    subject.secondText = packet.ReadString();
    subject.heading = packet.ReadString();
    subject.value16 = packet.ReadUShort();
    subject.progressKind = packet.ReadByte();
    subject.startTime = packet.Read<std::int64_t>();
    subject.endTime = packet.Read<std::int64_t>();
    subject.parameter = packet.ReadUInt();
    subject.value32 = packet.ReadUInt();
    subject.fourthText = packet.ReadString();
    const std::uint16_t tiers = packet.ReadUShort();
    for (std::uint16_t i = 0; i < tiers; ++i) {
        entities::SubjectRewardTier tier;
        tier.target = packet.ReadUInt();
        tier.drops = readDrops(packet);
        subject.tiers.push_back(std::move(tier));
    }
    return subject;
}

}  // namespace

Subject::Subject() {
    // Only one instance may exist at a time, as gSubject is the shared way to it; the destructor
    // clears it for the next.
    ENGINE_ASSERT(gSubject == nullptr, "");
    gSubject = this;
}

Subject::~Subject() { gSubject = nullptr; }

bool Subject::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_BULLETIN, shared::bind(&Subject::handleFetchBulletinResponse, this));
    session->registerHandler(SC_LEVEL_GIFT, shared::bind(&Subject::handleLevelGiftResponse, this));
    session->registerHandler(SC_FETCH_SUBJECT, shared::bind(&Subject::handleFetchSubjectResponse, this));
    session->registerHandler(SC_SUBJECT_PROGRESS, shared::bind(&Subject::handleSubjectProgressResponse, this));
    session->registerHandler(SC_SUBJECT_NEW, shared::bind(&Subject::handleSubjectNotifyNew, this));
    session->registerHandler(SC_FIRST_CHARGE, shared::bind(&Subject::handleFirstChargeResponse, this));
    return true;
}

void Subject::drawLevelGift() { sendRequest(CS_DRAW_LEVEL_GIFT); }

// The stamp is 0 until a first list has been stored.
void Subject::fetchSubject() { sendRequest(CS_FETCH_SUBJECT, subjectStamp); }

// A tier is named by its target value, not by its place in the list; the drawn lists hold the same
// values.
void Subject::drawSubjectReward(std::uint32_t subjectId, std::uint32_t target) {
    sendRequest(CS_DRAW_SUBJECT_REWARD, subjectId, target);
}

// The pointer leads into the progress vector, so it must not be kept across a progress packet,
// which can add or erase records.
entities::SubjectProgress* Subject::findSubject(std::uint32_t id) {
    auto found = std::find_if(progress.begin(), progress.end(),
                              [&](const entities::SubjectProgress& record) { return record.subjectId == id; });
    return found == progress.end() ? nullptr : &*found;
}

entities::SubjectTpl* Subject::findSubjectTpl(std::uint32_t id) {
    auto found = std::find_if(subjects.begin(), subjects.end(),
                              [&](const entities::SubjectTpl& subject) { return subject.id == id; });
    return found == subjects.end() ? nullptr : &*found;
}

// True when some tier's target is reached and not yet drawn. With value 50, targets 10, 30 and 100
// and 30 already drawn, 100 is out of reach and 30 is taken, but 10 makes it true. An event
// without a progress record gives false.
bool Subject::canDrawReward(const entities::SubjectTpl& subject) {
    const entities::SubjectProgress* record = findSubject(subject.id);
    if (!record) return false;
    return std::any_of(subject.tiers.rbegin(), subject.tiers.rend(), [&](const entities::SubjectRewardTier& tier) {
        return tier.target <= record->value &&
               std::find(record->drawn.begin(), record->drawn.end(), tier.target) == record->drawn.end();
    });
}

// Null when the tables have no gift for exactly this level. The tables own the result.
const entities::LevelGiftInfo* Subject::getLevelGift(std::uint16_t level) const {
    const auto& gifts = entities::TemplateLoader::getInstance()->levelGifts();
    auto found = gifts.find(level);
    return found == gifts.end() ? nullptr : found->second.get();
}

void Subject::handleFetchBulletinResponse(client::PacketIn& packet) {
    std::vector<entities::BulletinInfo> read;
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        // Each field is read in its own statement because C++ leaves the order of evaluating
        // function arguments open, and the strings must come off the packet in this order.
        const auto type = static_cast<entities::BulletinType>(packet.ReadByte());
        std::string first = packet.ReadString();
        std::string body = packet.ReadString();
        std::string third = packet.ReadString();
        read.emplace_back(type, std::move(first), std::move(body), std::move(third));
    }
    bulletins = std::move(read);
    // An empty packet clears the bulletins but triggers nothing.
    if (count != 0) bulletinEvent.trigger();
}

void Subject::handleLevelGiftResponse(client::PacketIn& packet) {
    levelGift = packet.ReadUShort();
    levelGiftEvent.trigger();
}

void Subject::handleFetchSubjectResponse(client::PacketIn& packet) {
    const std::uint32_t stamp = packet.ReadUInt();
    // With an unchanged stamp the held list stays and subjectListEvent is not triggered, so a
    // caller must not wait for it after each fetchSubject.
    if (stamp == subjectStamp) return;
    std::vector<entities::SubjectTpl> listed;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) listed.push_back(readSubject(packet));
    subjectStamp = stamp;
    // Pointers from findSubjectTpl are dead after this. hasReward is not worked out again until
    // the next progress packet.
    subjects = std::move(listed);
    subjectListEvent.trigger();
}

void Subject::handleSubjectProgressResponse(client::PacketIn& packet) {
    std::vector<entities::SubjectProgress> updated;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        entities::SubjectProgress& record = updated.emplace_back();
        record.subjectId = packet.ReadUInt();
        record.value = packet.ReadUInt();
        record.drawn = packet.ReadList<std::uint32_t>();
    }
    const std::vector<std::uint32_t> removed = packet.ReadList<std::uint32_t>();
    for (entities::SubjectProgress& record : updated) {
        // A held record is replaced whole, its drawn list included. The search is repeated for
        // each record, so when an id comes twice the later one wins.
        entities::SubjectProgress* held = findSubject(record.subjectId);
        if (held) *held = std::move(record);
        else progress.push_back(std::move(record));
    }
    // Removal follows the merge, so an id that is both updated and removed ends up gone.
    for (std::uint32_t id : removed)
        std::erase_if(progress, [&](const entities::SubjectProgress& record) { return record.subjectId == id; });
    // Without a list any_of would give false and wipe out a flag set by handleSubjectNotifyNew, so
    // the flag is kept until there are events to judge it by.
    if (!subjects.empty()) {
        hasReward = std::any_of(subjects.begin(), subjects.end(),
                                [&](const entities::SubjectTpl& subject) { return canDrawReward(subject); });
    }
    subjectProgressEvent.trigger();
}

// Sets the flag without checking any tier; the next progress packet works it out anew if events
// are listed.
void Subject::handleSubjectNotifyNew(client::PacketIn&) {
    hasReward = true;
    subjectNewEvent.trigger();
}

void Subject::handleFirstChargeResponse(client::PacketIn& packet) {
    // Any byte other than 1 counts as false.
    firstCharge = packet.ReadByte() == 1;
    firstChargeEvent.trigger();
}

}  // namespace dal
