/*
 * Passes each connector report straight on to the session: connect results to the waiting
 * callbacks, a close to disconnectEvent and packets to the opcode dispatch.
 */
#include "dal/FrontServerImpl.h"

#include "dal/FrontServer.h"
#include "engine/Log.h"

namespace dal {

void FrontServerImpl::OnConnect(client::Connector*) { session_.reportConnectResult(true); }

void FrontServerImpl::OnConnectFail(client::Connector*, const char*) { session_.reportConnectResult(false); }

void FrontServerImpl::OnClose(client::Connector*) {
    session_.disconnectEvent.trigger();
    engine::log("front server disconnected!");
}

void FrontServerImpl::OnReceivePacket(client::Connector*, client::PacketIn& packet) {
    session_.handlePacketReceive(packet);
}

}  // namespace dal
