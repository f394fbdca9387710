#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "client/MemoryPool.h"
#include "engine/Object.h"
#include "shared/Event.h"
#include "shared/function.h"

namespace client {
class Connector;
class PacketIn;
class PacketOut;
}  // namespace client

namespace dal {

class ComponentBase;
class FrontServerImpl;

// The game-server session: the connection to the area's front server, the reply handlers by
// opcode and every game service. Created on first use, destroyed before each login.
class FrontServer : public engine::Object {
public:
    using PacketHandler = shared::function<void(client::PacketIn&)>;
    using ServiceFactory = std::unique_ptr<ComponentBase> (*)();

    // Null when a service fails to initialise.
    static FrontServer* getInstance();
    static FrontServer* instanceIfExists() { return instance_; }
    static void destroyInstance();
    // Test seam: one more service that sessions build after the fixed ones (none in the game),
    // so that a service whose init fails can be shown.
    static void setExtraService(ServiceFactory factory) { extraService_ = factory; }

    // The first handler of an opcode stays; a second registration is reported.
    void registerHandler(std::uint16_t opcode, const PacketHandler& handler);
    // Replaces any earlier connection (its pending result callbacks are cancelled) and returns
    // the connect code; the callback fires on the outcome, except for codes 5, 2 and 1.
    int ensureConnect(const char* address, int port, const shared::function<void(bool)>& callback);
    void performIO(float dt);
    void handlePacketReceive(client::PacketIn& packet);

    // Requests: build the packet on this pool and send it in the same call (a packet must not
    // outlive the connection whose pool it uses); dropped while not connected, also before any
    // connection was started.
    client::MemoryPool& getMemoryPool();
    void send(client::PacketOut& packet);
    client::Connector* getConnector() const { return connector_.get(); }
    // Packets sent and received by this session: a request newer than the last packet received
    // may still be answered.
    std::uint64_t sentCount() const { return sent_; }
    std::uint64_t receivedCount() const { return received_; }
    // The opcodes that have a handler, in ascending order.
    std::vector<std::uint16_t> registeredOpcodes() const;
    // The service whose init registered the opcode's handler; null for none or one registered
    // outside the services' init.
    const ComponentBase* handlerOwner(std::uint16_t opcode) const;
    // The services in creation (and init) order.
    const std::vector<std::unique_ptr<ComponentBase>>& services() const { return services_; }

    shared::Event<void()> disconnectEvent;
    // One-shot callbacks of the pending attempt (ensureConnect adds them); each is called once.
    shared::Event<void(bool)> connectResultEvent;

private:
    friend class FrontServerImpl;

    FrontServer();
    ~FrontServer() override;
    bool init();
    void createServices();
    // Calls the callbacks waiting for this attempt; one that connects again waits for the next.
    void reportConnectResult(bool connected);
    template <class Service>
    void add() {
        services_.push_back(std::make_unique<Service>());
    }

    // The handler of an opcode, or null: two steps, its high byte's page then its low byte.
    PacketHandler* findHandler(std::uint16_t opcode) const;

    std::map<std::uint16_t, PacketHandler> handlers_;
    // Pointers into handlers_ by opcode: a tree walk per packet cost as much as reading it.
    using HandlerPage = std::array<PacketHandler*, 256>;
    std::array<std::unique_ptr<HandlerPage>, 256> handlerPages_;
    std::map<std::uint16_t, const ComponentBase*> owners_;
    const ComponentBase* initialising_ = nullptr;
    std::unique_ptr<FrontServerImpl> impl_;
    std::unique_ptr<client::Connector> connector_;
    // A connector replaced while a call into it is under way (a listener reconnecting from inside
    // the pump, a Send or a Connect) lives until the end of the next pump, after that call and the
    // packets built on its pool are gone.
    std::vector<std::unique_ptr<client::Connector>> retired_;
    int connectorCalls_ = 0;
    std::uint64_t sent_ = 0;
    std::uint64_t received_ = 0;
    std::vector<std::unique_ptr<ComponentBase>> services_;
    // Backs requests built while no connector exists; they are dropped at send.
    client::MemoryPool standbyPool_;

    static FrontServer* instance_;
    static ServiceFactory extraService_;
};

}  // namespace dal
