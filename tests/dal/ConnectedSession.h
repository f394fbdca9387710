/*
 * Brings the FrontServer singleton up and connects it to a scripted server for each test, then
 * destroys it so that no session state reaches the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include "dal/FrontServer.h"
#include "shared/function.h"
#include "support/GameServerHarness.h"
#include "testing/EngineFixture.h"

// A fresh session with every service, connected to the scripted game server.
class ConnectedSession : public ::testing::Test {
protected:
    void SetUp() override {
        session = dal::FrontServer::getInstance();
        ASSERT_NE(session, nullptr);
        session->ensureConnect("127.0.0.1", server.port(), shared::bind(&ConnectedSession::onConnect, this));
        // The answer arrives through a callback, so the server is run until onConnect has reported
        // success.
        ASSERT_TRUE(server.runUntil([this] { return connected; }));
        ASSERT_TRUE(server.sees("CLIENT connected"));
    }
    void TearDown() override { dal::FrontServer::destroyInstance(); }

    void onConnect(bool ok) { connected = ok; }

    engine::testing::EngineFixture engine;
    support::GameServerHarness server;
    dal::FrontServer* session = nullptr;
    bool connected = false;
};
