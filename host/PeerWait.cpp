/*
 * Tells the frame loop whether a peer still owes the game an answer: a login, an HTTP request, an
 * asset check or download, or a game-server packet. The server part compares packet counts with
 * those of the previous call, so it relies on being asked every frame. A push announced by
 * expectPush is shared by all instances and holds until a packet arrives or its time runs out.
 */
#include "PeerWait.h"

#include "client/Connector.h"
#include "dal/AccountInstance.h"
#include "dal/AssetsLoader.h"
#include "dal/FrontServer.h"
#include "engine/HttpClient.h"
#include "entities/AssetsSectionInfo.h"

bool PeerWait::pushExpected_ = false;
PeerWait::Clock::time_point PeerWait::pushAskedAt_;

void PeerWait::expectPush() {
    pushExpected_ = true;
    pushAskedAt_ = Clock::now();
}

bool PeerWait::waiting() {
    // Both are asked every frame: the game server's counts must follow each frame's traffic.
    const bool gameServer = waitingOnGameServer();
    return waitingOnHttp() || gameServer;
}

bool PeerWait::waitingOnGameServer() {
    if (dal::AccountInstance* account = dal::AccountInstance::instanceIfExists(); account && account->isLoginPending())
        return true;
    dal::FrontServer* session = dal::FrontServer::instanceIfExists();
    if (!session) return false;
    if (session->getConnector() && session->getConnector()->isConnecting()) return true;
    const auto now = Clock::now();
    if (session->receivedCount() != received_) {
        received_ = session->receivedCount();
        awaitingReply_ = false;
        pushExpected_ = false;
    }
    // Sends are looked at after receipts, so a frame with both ends up waiting: the packet that
    // came in does not cancel the wait for the one that went out.
    if (session->sentCount() != sent_) {
        sent_ = session->sentCount();
        awaitingReply_ = true;
        sentAt_ = now;
    }
    if (pushExpected_ && std::chrono::duration<double>(now - pushAskedAt_).count() < kPushSeconds) return true;
    return awaitingReply_ && std::chrono::duration<double>(now - sentAt_).count() < kReplySeconds;
}

bool PeerWait::waitingOnHttp() {
    if (engine::HttpClient* http = engine::HttpClient::instanceIfExists(); http && http->outstandingCount() > 0) return true;
    dal::AssetsLoader* assets = dal::AssetsLoader::instanceIfExists();
    if (!assets) return false;
    if (assets->isChecking()) return true;
    for (const entities::AssetsSectionInfo& section : assets->getSections())
        if (section.state.load() == entities::AssetsSectionInfo::STATE_DOWNLOADING) return true;
    return false;
}
