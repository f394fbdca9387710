#pragma once

namespace client {

class Connector;
class PacketIn;

// What a connection reports; every call comes from inside Connect or the pump.
class ConnectorEventHandler {
public:
    virtual ~ConnectorEventHandler() = default;
    virtual void OnConnect(Connector* connector) = 0;
    // The reason is a system error text or "select fail".
    virtual void OnConnectFail(Connector* connector, const char* reason) = 0;
    // An established connection was lost: read or write error, the peer's close, or a broken stream.
    virtual void OnClose(Connector* connector) = 0;
    // One whole packet whose head has been read.
    virtual void OnReceivePacket(Connector* connector, PacketIn& packet) = 0;
};

}  // namespace client
