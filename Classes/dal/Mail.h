#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/MailInfo.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The player's mails by id: the list first, the text and attachments of one when it is opened.
class Mail : public ComponentBase {
public:
    Mail();
    ~Mail() override;
    bool init() override;

    // Sends only while the text is not known; otherwise raises mailDetailEvent at once.
    void mailView(std::uint32_t id);
    void mailDelete(std::uint32_t id);
    void mailDrawAttachment(std::uint32_t id);
    // Asks to delete every mail that has nothing to take.
    void mailAllDelete();
    void mailDeletebyMailId(std::uint32_t id);

    // Newest first.
    static bool compareFun(const entities::MailInfo* a, const entities::MailInfo* b);
    // kind 0: every mail; 1 or 2: that box; newest first.
    std::vector<entities::MailInfo*> getMails(std::uint8_t kind) const;

    shared::Event<void()> mailListEvent;
    shared::Event<void(std::uint32_t)> mailDetailEvent;
    shared::Event<void(std::uint8_t)> mailDeleteEvent;
    shared::Event<void(std::uint32_t, std::uint8_t)> mailDrawEvent;

    std::map<std::uint32_t, std::unique_ptr<entities::MailInfo>> mails;

private:
    void handleMailUpdate(client::PacketIn& packet);
    void handleMailDetailUpdate(client::PacketIn& packet);
    void handleMailDeleteResponse(client::PacketIn& packet);
    void handleMailDrawAttachmentResponse(client::PacketIn& packet);

    entities::MailInfo* findMail(std::uint32_t id) const;
    static void readDetail(client::PacketIn& packet, entities::MailInfo& mail);
};

extern Mail* gMail;

}  // namespace dal
