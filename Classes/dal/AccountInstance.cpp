/*
 * Runs a login as a chain of callbacks: login starts the timer and connects, onConnectResult sends
 * the character login, and onCharacterLogin turns the answer into a result. Every path ends in
 * finish, which stops the timer and answers the waiting callers. The pending flag allows one
 * attempt at a time, and the attempt number lets late callbacks of an ended one be ignored.
 */
#include "dal/AccountInstance.h"

#include <utility>
#include <vector>

#include "client/Connector.h"
#include "dal/AccountInstanceImpl.h"
#include "dal/FrontServer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Scheduler.h"
#include "entities/AreaInfo.h"
#include "scene/Monitor.h"

namespace dal {

namespace {

AccountInstance* gAccount = nullptr;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

bool cannotStart(int connectCode) {
    return connectCode == client::Connector::CONNECT_NO_SOCKET || connectCode == client::Connector::CONNECT_BAD_ADDRESS ||
           connectCode == client::Connector::CONNECT_NONBLOCK_FAIL;
}

}  // namespace

AccountInstance::AccountInstance() : impl(new AccountInstanceImpl(*this)) {}

// Releasing the helper also ends its time-out timer.
AccountInstance::~AccountInstance() { impl->release(); }

AccountInstance* AccountInstance::getInstance() {
    if (!gAccount) gAccount = new AccountInstance();
    return gAccount;
}

AccountInstance* AccountInstance::instanceIfExists() { return gAccount; }

void AccountInstance::destroyInstance() {
    delete gAccount;
    gAccount = nullptr;
}

void AccountInstance::updateSDKAuthToken(const std::string& sdk, const std::string& user,
                                         const std::string& authToken) {
    sdkName = sdk;
    userName = user;
    token = authToken;
    // The connection stays as it is; only the flag changes, and the new identity is used by the
    // next login.
    loggedIn = false;
}

void AccountInstance::login(const shared::function<void(RC_Login)>& callback, const entities::AreaInfo* area) {
    if (sdkName.empty() || userName.empty() || token.empty()) {
        engine::showMessageBox("not provide sdk token yet!", "error");
        callback(RC_LOGIN_REFUSED);
        return;
    }
    // Registered before the pending check, so a caller who joins a running attempt is answered
    // with it; the area that caller passed is not used.
    loginResultEvent.once(callback);
    if (pending) return;
    pending = true;
    ++attempt;
    // Must come before connect, which may call finish at once: a timer started afterwards would
    // outlive its attempt.
    scheduler()->schedule(impl, &AccountInstanceImpl::onLoginTimeout, loginTimeout, 0, 0.f, false);
    connect(area);
}

void AccountInstance::connect(const entities::AreaInfo* area) {
    // A null area or one without a server takes the same exit as a failed connection, so the
    // callback is still answered, before login returns.
    const entities::AreaInfo::FrontServerInfo* server = area ? area->getLowestPayloadFrontServer() : nullptr;
    FrontServer* session = server ? FrontServer::getInstance() : nullptr;
    if (!session) {
        finish(RC_LOGIN_NO_SERVER);
        return;
    }
    areaId = area->id;
    const int code = session->ensureConnect(
        server->ip.c_str(), server->port,
        shared::bind_observer(&AccountInstance::onConnectResult, this, impl->observer(), attempt));
    // Ends the attempt now instead of making the callers wait for the time-out.
    if (cannotStart(code)) finish(RC_LOGIN_NO_SERVER);
}

void AccountInstance::onConnectResult(bool connected, unsigned forAttempt) {
    // If attempt 1 timed out and a new login began attempt 2, a late callback carrying 1 stops
    // here.
    if (!pending || forAttempt != attempt) return;
    if (!connected || !gCharacter) {
        finish(RC_LOGIN_NO_SERVER);
        return;
    }
    gCharacter->login(sdkName, userName, token, areaId,
                      shared::bind_observer(&AccountInstance::onCharacterLogin, this, impl->observer(), attempt));
}

void AccountInstance::onCharacterLogin(Character::RC_login result, unsigned forAttempt) {
    if (!pending || forAttempt != attempt) return;
    if (result == Character::RC_LOGIN_OK) {
        loggedIn = true;
        scene::Monitor::getInstance()->ensureStart();  // the monitor watches the session from here on
        finish(RC_LOGIN_SUCCESS);
    } else if (result == Character::RC_LOGIN_NO_CHARACTER) {
        scene::Monitor::getInstance()->ensureStart();
        finish(RC_LOGIN_NEED_REGISTER);
    } else {
        finish(RC_LOGIN_REFUSED);
    }
}

void AccountInstance::onLoginTimeout() {
    engine::log("login timed out after %g s", static_cast<double>(loginTimeout));
    if (FrontServer* session = FrontServer::getInstance(); session && session->getConnector()) {
        session->getConnector()->Close();
    }
    finish(RC_LOGIN_NO_SERVER);
}

void AccountInstance::finish(RC_Login result) {
    // Cleared before the callbacks run, so that one of them can start a new login.
    pending = false;
    scheduler()->unscheduleAllForTarget(impl);
    // The callers waiting now get this result; one that logs in again from its call waits for the next.
    std::vector<shared::Event<void(RC_Login)>::handler_t> waiting;
    // Swapping empties the event first, so a handler added during the trigger below is not called
    // with this result.
    waiting.swap(loginResultEvent.handlers());
    shared::Event<void(RC_Login)> answered;
    for (auto& handler : waiting)
        if (!handler.removed) answered.once(std::move(handler.func));
    answered.trigger(result);
}

}  // namespace dal
