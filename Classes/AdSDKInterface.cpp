#include "AdSDKInterface.h"

#include "SDKAppsflyer.h"
#include "dal/Novice.h"
#include "engine/Log.h"

namespace {
// The feature-guide flag that marks a character's first once-event.
constexpr int kPurchasedFlag = 91;
SDKAppsflyer* gAdSDK = nullptr;
}  // namespace

bool AdSDKInterface::checkHasPurchased() {
    if (!dal::gNovice) {
        // Without the character's flags a once-event cannot be told from a repeated one.
        engine::log("analytics: no tutorial service, once-event dropped");
        return true;
    }
    if (dal::gNovice->checkWeakNovice(kPurchasedFlag)) return true;
    dal::gNovice->completeWeakNovice(kPurchasedFlag);
    return false;
}

AdSDKInterface* AdSDKInstance() {
    if (!gAdSDK) gAdSDK = new SDKAppsflyer();
    return gAdSDK;
}
