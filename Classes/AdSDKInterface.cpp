#include "AdSDKInterface.h"

#include "SDKAppsflyer.h"
#include "dal/Novice.h"
#include "engine/Log.h"

namespace {
SDKAppsflyer* gAdSDK = nullptr;
}  // namespace

bool AdSDKInterface::checkHasPurchased() {
    if (!dal::gNovice) {
        // Without the character's flags a once-event cannot be told from a repeated one.
        engine::log("analytics: no tutorial service, once-event dropped");
        return true;
    }
    if (dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_PURCHASED)) return true;
    dal::gNovice->completeWeakNovice(dal::WEAK_NOVICE_PURCHASED);
    return false;
}

AdSDKInterface* AdSDKInstance() {
    if (!gAdSDK) gAdSDK = new SDKAppsflyer();
    return gAdSDK;
}
