#pragma once

#include <sys/uio.h>

#include <cstddef>
#include <deque>

#include "client/MemoryPool.h"
#include "client/PacketAssembler.h"
#include "client/RefMemoryChunk.h"

namespace client {

class ConnectorEventHandler;
class PacketOut;

// The one TCP connection to the front server: a non-blocking IPv4 socket pumped from the
// engine's scheduler. Never blocks, has no thread; every callback runs inside Connect, Send
// or PerformIO. One connector serves one connection.
class Connector {
public:
    // Codes of Connect.
    enum {
        CONNECT_OK = 0,             // connected, or the connect is in progress
        CONNECT_NONBLOCK_FAIL = 1,  // the socket could not be made non-blocking
        CONNECT_BAD_ADDRESS = 2,    // not a dotted IPv4 address (no name lookup)
        CONNECT_FAIL = 3,           // failed at once; OnConnectFail has been called
        CONNECT_NO_SOCKET = 5,      // the socket could not be created
    };
    // The pool of outgoing packets.
    static constexpr std::size_t ChunkSize = 64;
    static constexpr std::size_t FreeChunksKept = 1024;
    // Received bytes go into chunks of their own pool, large enough that most packets lie inside
    // one and are cut off as a window of it.
    static constexpr std::size_t ReceiveChunkSize = 4096;
    static constexpr std::size_t ReceiveChunksKept = 4;
    static constexpr std::size_t WriteChunks = 50;
    // Bytes one pump reads at most: the rest waits in the socket for the next pump, so that a
    // peer which never pauses cannot hold the main thread.
    static constexpr std::size_t ReadBytesPerPump = 64 * 1024;

    explicit Connector(ConnectorEventHandler* handler);
    virtual ~Connector();
    Connector(const Connector&) = delete;
    Connector& operator=(const Connector&) = delete;

    int Connect(const char* address, int port);
    void PerformIO();
    // Dropped unless connected, and dropped when the packet was refused for its size.
    void Send(PacketOut& packet);
    // Ends the connection without telling the handler; -1 when there was no socket.
    int Close();

    MemoryPool& getMemoryPool() { return pool_; }
    bool isConnected() const { return connected_; }
    bool isConnecting() const { return connecting_; }

protected:
    // The one step that cannot fail on a healthy socket; a seam so that its failure can be shown.
    virtual bool setNonBlocking(int fd);

private:
    void CheckIsConnectCompleted();
    void InvokeSend();
    void InvokeReceive();
    void OnConnect();
    void OnConnectFail(const char* reason);
    void OnClose();
    void dropWritten(std::size_t n);
    void deliverPackets();

    ConnectorEventHandler* handler_;
    MemoryPool pool_;
    MemoryPool receivePool_;
    int socket_ = -1;
    bool connected_ = false;
    bool connecting_ = false;
    std::deque<RefMemoryChunk> sendQueue_;
    PacketAssembler received_;
    iovec gather_[WriteChunks];
    iovec scatter_[PacketAssembler::ReadChunks];
};

}  // namespace client
