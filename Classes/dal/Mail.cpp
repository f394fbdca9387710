/*
 * Holds the player's mails in a map by id and fills them in two steps. A list packet creates
 * entries with title, box and time, and a detail packet later adds text and attachments to one
 * entry. View, delete and draw calls send requests, and the map changes only when the server's
 * answer reports success. The map owns every MailInfo, so pointers handed out by getMails last
 * only until that mail is erased.
 */
#include "dal/Mail.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

Mail* gMail = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_MAIL_UPDATE = 1100,
    CS_MAIL_VIEW = 1101,
    SC_MAIL_DETAIL = 1102,
    CS_MAIL_DELETE = 1103,
    SC_MAIL_DELETE = 1104,
    CS_MAIL_DRAW = 1105,
    SC_MAIL_DRAW = 1106,
};

// Highest box number that getMails accepts; 0 there stands for both boxes.
constexpr std::uint8_t BoxCount = 2;
constexpr std::size_t TimeTextSize = 64;

// "month/day/year hour:minute:second" and a line break, in local time.
std::string sendTimeText(std::uint64_t sendTime) {
    // std::tm counts months from 0 and years from 1900, so tm_mon 2 and tm_year 121 print as 03
    // and 2021. With a four-digit year the text takes 21 bytes including the terminator, and
    // snprintf would cut anything longer than the buffer.
    const std::tm local = engine::Clock::localTime(static_cast<std::int64_t>(sendTime));
    char text[TimeTextSize];
    std::snprintf(text, sizeof text, "%02d/%02d/%4d %02d:%02d:%02d\n", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

void clearAttachments(entities::MailInfo& mail) {
    mail.dropAttachments.clear();
    mail.itemAttachments.clear();
}

}  // namespace

Mail::Mail() { gMail = this; }

Mail::~Mail() { gMail = nullptr; }

bool Mail::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_MAIL_UPDATE, shared::bind(&Mail::handleMailUpdate, this));
    session->registerHandler(SC_MAIL_DETAIL, shared::bind(&Mail::handleMailDetailUpdate, this));
    session->registerHandler(SC_MAIL_DELETE, shared::bind(&Mail::handleMailDeleteResponse, this));
    session->registerHandler(SC_MAIL_DRAW, shared::bind(&Mail::handleMailDrawAttachmentResponse, this));
    return true;
}

entities::MailInfo* Mail::findMail(std::uint32_t id) const {
    auto found = mails.find(id);
    return found == mails.end() ? nullptr : found->second.get();
}

void Mail::mailView(std::uint32_t id) {
    const entities::MailInfo* mail = findMail(id);
    // Text is empty until a detail packet fills it, so it doubles as the mark for a loaded mail. A
    // mail whose text really is empty, or an unknown id, is asked for on every call.
    if (mail && !mail->text.empty()) {
        mailDetailEvent.trigger(id);
        return;
    }
    sendRequest(CS_MAIL_VIEW, id);
}

void Mail::mailDelete(std::uint32_t id) { sendRequest(CS_MAIL_DELETE, id); }

void Mail::mailDrawAttachment(std::uint32_t id) { sendRequest(CS_MAIL_DRAW, id); }

void Mail::mailAllDelete() {
    for (const auto& [id, mail] : mails) {
        // The flag comes with the list and covers mails not opened yet, whose dropAttachments are
        // still empty. The loop only sends requests; mails must not be changed while it runs, as
        // erasing the current entry would break the iteration.
        if (mail->attachmentFlag == 0 && mail->dropAttachments.empty()) mailDelete(id);
    }
}

// Frees the MailInfo, so pointers to it must be dropped by then. An unknown id does nothing.
void Mail::mailDeletebyMailId(std::uint32_t id) { mails.erase(id); }

// Strictly greater, as std::sort requires: mails with equal times compare false both ways and may
// come out in either order.
bool Mail::compareFun(const entities::MailInfo* a, const entities::MailInfo* b) { return a->sendTime > b->sendTime; }

std::vector<entities::MailInfo*> Mail::getMails(std::uint8_t kind) const {
    std::vector<entities::MailInfo*> list;
    // Kind 3 and above give an empty list.
    if (kind > BoxCount) return list;
    for (const auto& [id, mail] : mails) {
        if (kind == 0 || mail->kind == kind) list.push_back(mail.get());
    }
    std::sort(list.begin(), list.end(), &Mail::compareFun);
    return list;
}

void Mail::handleMailUpdate(client::PacketIn& packet) {
    std::vector<std::unique_ptr<entities::MailInfo>> listed;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        auto& mail = listed.emplace_back(std::make_unique<entities::MailInfo>());
        mail->id = packet.ReadUInt();
        mail->title = packet.ReadString();
        mail->kind = packet.ReadByte();
        mail->read = packet.ReadByte() == 1;
        mail->sendTime = packet.Read<std::uint64_t>();
        mail->sendTimeText = sendTimeText(mail->sendTime);
        mail->attachmentFlag = packet.ReadByte();
    }
    // emplace does not overwrite, so a mail listed again keeps its stored object with the text and
    // attachments already loaded, and pointers to it stay valid.
    for (auto& mail : listed) mails.emplace(mail->id, std::move(mail));
    mailListEvent.trigger();
}

void Mail::handleMailDetailUpdate(client::PacketIn& packet) {
    const std::uint32_t id = packet.ReadUInt();
    entities::MailInfo detail;
    // readDetail needs the id only for its log line.
    detail.id = id;
    readDetail(packet, detail);
    // Moving in the fresh lists replaces the old ones, so opening a mail twice does not double its
    // attachments. For an id not in the map the detail is discarded, yet the event is still
    // raised.
    if (entities::MailInfo* mail = findMail(id)) {
        mail->read = true;
        mail->text = std::move(detail.text);
        mail->dropAttachments = std::move(detail.dropAttachments);
        mail->itemAttachments = std::move(detail.itemAttachments);
    }
    mailDetailEvent.trigger(id);
}

void Mail::readDetail(client::PacketIn& packet, entities::MailInfo& mail) {
    mail.text = packet.ReadString();
    const entities::TemplateLoader* tables = entities::TemplateLoader::getInstance();
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        entities::DropItem drop;
        drop.tpl = tables->findItemTpl(packet.ReadUInt());
        drop.count = packet.ReadUInt();
        mail.dropAttachments.push_back(drop);
    }
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        // The unique_ptr takes ownership of the raw pointer at once, so an early return leaks
        // nothing.
        std::unique_ptr<entities::ItemInfo> item(entities::ItemInfo::createFromPacket(packet));
        if (!item) {
            engine::log("mail %u: an attachment could not be read, the rest is left out", mail.id);
            // After a failed item the start of the next one is not known, so reading stops. Text,
            // drops and the items read so far are kept.
            return;
        }
        mail.itemAttachments.push_back(std::move(item));
    }
}

void Mail::handleMailDeleteResponse(client::PacketIn& packet) {
    const std::uint32_t id = packet.ReadUInt();
    const std::uint8_t result = packet.ReadByte();
    if (result == 0) mailDeletebyMailId(id);
    mailDeleteEvent.trigger(result);
}

void Mail::handleMailDrawAttachmentResponse(client::PacketIn& packet) {
    const std::uint32_t id = packet.ReadUInt();
    const std::uint8_t result = packet.ReadByte();
    entities::MailInfo* mail = findMail(id);
    // The mail may have been erased since the request; the event goes out with the id and result
    // either way.
    if (result == 0 && mail) clearAttachments(*mail);
    mailDrawEvent.trigger(id, result);
}

}  // namespace dal
