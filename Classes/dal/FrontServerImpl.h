#pragma once

#include "client/ConnectorEventHandler.h"

namespace dal {

class FrontServer;

// Turns the connection's reports into the session's events and dispatch.
class FrontServerImpl : public client::ConnectorEventHandler {
public:
    explicit FrontServerImpl(FrontServer& session) : session_(session) {}

    void OnConnect(client::Connector* connector) override;
    void OnConnectFail(client::Connector* connector, const char* reason) override;
    void OnClose(client::Connector* connector) override;
    void OnReceivePacket(client::Connector* connector, client::PacketIn& packet) override;

private:
    FrontServer& session_;
};

}  // namespace dal
