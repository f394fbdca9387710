/*
 * Reports the reply to an invitation check to the FBInterface singleton, counting only HTTP status
 * 200 as success.
 */
#include "CheckInvite.h"

#include "FBInterface.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"

namespace {
constexpr int kHttpOk = 200;
}

void CheckInvite::onResponse(engine::HttpClient*, engine::HttpResponse* response) {
    engine::log("response:%d", response->getResponseCode());
    FBInstance()->onCheckInviteBack(response->getResponseCode() == kHttpOk);
}
