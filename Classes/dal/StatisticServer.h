#pragma once

#include "shared/function.h"

namespace dal {

class StatisticServerImpl;

// Redeems gift codes at the hub; the statistics reports send nothing.
class StatisticServer {
public:
    // The hub's answer to a gift code; its meaning lies with the hub and the gift-code panel.
    typedef int RC_vcode;

    static StatisticServer* getInstance();

    void syncActivate();
    void syncRegister(const char* userName, int areaId);
    // Sends the code for the player uid in the selected area; callback gets the hub's answer.
    void useVcode(const char* code, unsigned int uid, const shared::function<void (RC_vcode)>& callback);

private:
    StatisticServer();
    ~StatisticServer();

    StatisticServerImpl* impl;
};

}  // namespace dal
