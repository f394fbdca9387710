#pragma once

#include <array>
#include <cstdint>

#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"
#include "ui/mail/MailTabs.h"

namespace ui::mail {

class MailTable;
class MailView;

// The mailbox: one mail list per tab on the left, the selected mail on the right.
class MailWindow : public BigWindow {
public:
    static MailWindow* open(MailTabs tab);
    static MailWindow* create(MailTabs tab);
    virtual bool initWithTab(MailTabs tab);

    void onEnter() override;
    bool onBeforeSelectTab(int index) override;

    MailTable* getTable(unsigned tab) const { return tab < tables.size() ? tables[tab] : nullptr; }
    MailView* getMailView() const { return mailView; }

private:
    void onSelectMailCallBack(std::uint32_t mailId);
    void onMailUpdateCallBack();
    void onMailDetailUpdateCallBack(std::uint32_t mailId);
    void onMailDeleteResponse(std::uint8_t result);
    void onMailDrawAttachmentResponse(std::uint32_t mailId, std::uint8_t result);
    MailTable* currentTable() const;

    MailTabs initialTab = MAIL_TAB_ALL;
    std::array<MailTable*, 3> tables{};
    MailView* mailView = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::mail
