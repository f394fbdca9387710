#pragma once

#include "shared/function.h"

namespace dal {

// Redeems gift codes at the hub; the statistics reports send nothing.
class StatisticServer {
public:
    // The hub's answer to a gift code; its meaning lies with the hub and the gift-code panel.
    typedef int RC_vcode;

    static StatisticServer* getInstance();

    void syncActivate();
    void syncRegister(const char* userName, int areaId);
    // Sends the code for the player uid in the selected area; the callback gets this request's
    // answer once: the hub's number, or a value outside 0 to 5 when the request failed.
    void useVcode(const char* code, unsigned int uid, const shared::function<void (RC_vcode)>& callback);
    // True while a gift code sent is unanswered, whoever sent it.
    bool isVcodePending() const;

private:
    StatisticServer();
    ~StatisticServer();
};

}  // namespace dal
