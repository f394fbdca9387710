/*
 * Drives a non-blocking TCP connection through repeated PerformIO calls: a pending connect is
 * settled first, then queued bytes go out, then input is read and cut into packets. The flags
 * connected_ and connecting_ gate each step. Handler callbacks run inside these steps and may
 * close the connection, so the loops test connected_ again on each round. Outgoing chunks wait in
 * sendQueue_ until the kernel accepts their bytes. A lost connection is reported through OnClose,
 * which leaves the descriptor to Close or the destructor.
 */
#include "client/Connector.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "client/ConnectorEventHandler.h"
#include "client/PacketOut.h"
#include "engine/Log.h"

namespace client {

namespace {

constexpr int SocketTimeoutSeconds = 10;

void setTimeouts(int fd) {
    timeval timeout{SocketTimeoutSeconds, 0};
    // A failure is only logged, and Connect goes on without the timeout.
    if (setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0 ||
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) != 0) {
        engine::log("setsockopt failed\n");
    }
}

// Nothing to do now; the next pump tries again.
bool tryLater(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

// Shortens the scatter vector to at most budget bytes; returns its new entry count.
int limitRead(iovec* scatter, int count, std::size_t budget) {
    // With two entries of 4096 bytes and a budget of 5000, the first leaves 904 and the second is
    // cut to 904, so 2 is returned. A budget of exactly 4096 returns 1, so no entry of length zero
    // is passed on.
    for (int i = 0; i < count; ++i) {
        if (scatter[i].iov_len >= budget) {
            scatter[i].iov_len = budget;
            return i + 1;
        }
        budget -= scatter[i].iov_len;
    }
    return count;
}

}  // namespace

// The assembler refers to receivePool_, so that pool has to be declared before received_ in the
// class.
Connector::Connector(ConnectorEventHandler* handler)
    : handler_(handler),
      pool_(ChunkSize, FreeChunksKept),
      receivePool_(ReceiveChunkSize, ReceiveChunksKept),
      received_(receivePool_) {}

Connector::~Connector() {
    // Close makes no callback, so destruction does not touch the handler.
    Close();
    // The queues hold chunks of the pools, which die after them.
    sendQueue_.clear();
    received_.clear();
}

bool Connector::setNonBlocking(int fd) {
    int flags = fcntl(fd, F_GETFL, 0);
    return flags != -1 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) != -1;
}

int Connector::Connect(const char* address, int port) {
    socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (socket_ < 0) return CONNECT_NO_SOCKET;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<std::uint16_t>(port));
    // From here on an error return leaves socket_ open; Close or the destructor releases it.
    if (inet_pton(AF_INET, address, &peer.sin_addr) != 1) return CONNECT_BAD_ADDRESS;
    setTimeouts(socket_);
    // This must come before connect, which would otherwise wait for the peer.
    if (!setNonBlocking(socket_)) return CONNECT_NONBLOCK_FAIL;
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) {
        OnConnect();
        return CONNECT_OK;
    }
    if (errno == EINPROGRESS) {
        connecting_ = true;
        return CONNECT_OK;
    }
    OnConnectFail(std::strerror(errno));
    return CONNECT_FAIL;
}

void Connector::PerformIO() {
    // A connect that completes here lets the same pump go on to send and receive.
    if (!connected_ && connecting_) CheckIsConnectCompleted();
    if (!connected_) return;
    InvokeSend();
    // Sending may have ended the connection, so the flag is tested again.
    if (connected_) InvokeReceive();
}

void Connector::CheckIsConnectCompleted() {
    // poll rather than select: descriptors above FD_SETSIZE must not overrun an fd_set.
    pollfd probe{socket_, POLLIN | POLLOUT, 0};
    int ready = poll(&probe, 1, 0);
    if (ready < 0) {
        connecting_ = false;
        OnConnectFail("select fail");
        return;
    }
    if (ready == 0 || probe.revents == 0) return;
    connecting_ = false;
    // A failed connect also makes the socket ready, so only SO_ERROR tells success from failure.
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        OnConnectFail(std::strerror(errno));
    } else if (error == 0) {
        OnConnect();
    } else {
        OnConnectFail(std::strerror(error));
    }
}

void Connector::Send(PacketOut& packet) {
    if (!connected_) return;
    if (packet.refused()) {
        engine::log("refused packet not sent, code=%u", packet.opcode());
        return;
    }
    packet.WriteHead(false);
    for (RefMemoryChunk& chunk : packet.FetchData()) sendQueue_.push_back(std::move(chunk));
    // What the socket does not take now stays queued for the next pump.
    InvokeSend();
}

void Connector::InvokeSend() {
    while (connected_ && !sendQueue_.empty()) {
        int count = 0;
        for (auto it = sendQueue_.begin(); it != sendQueue_.end() && count < static_cast<int>(WriteChunks); ++it) {
            gather_[count].iov_base = it->data();
            gather_[count].iov_len = it->length();
            ++count;
        }
        msghdr message{};
        message.msg_iov = gather_;
        message.msg_iovlen = static_cast<std::size_t>(count);
        // MSG_NOSIGNAL: a peer that has gone must end the connection, not the process.
        ssize_t written = sendmsg(socket_, &message, MSG_NOSIGNAL);
        // A partial write is normal: the accepted bytes leave the queue and the loop gathers again
        // from what is left.
        if (written > 0) {
            dropWritten(static_cast<std::size_t>(written));
        } else {
            if (written < 0 && !tryLater(errno)) OnClose();
            return;
        }
    }
}

// After 100 written bytes, a queue of chunks of 64, 64 and 30 loses the first, and the second is
// narrowed by 36 to its last 28. The count n must not exceed the queued bytes, because front() is
// taken without an empty test.
void Connector::dropWritten(std::size_t n) {
    while (n > 0) {
        RefMemoryChunk& front = sendQueue_.front();
        if (front.length() <= n) {
            n -= front.length();
            sendQueue_.pop_front();
        } else {
            front.dropFront(n);
            n = 0;
        }
    }
}

void Connector::InvokeReceive() {
    std::size_t budget = ReadBytesPerPump;
    while (connected_ && budget > 0) {
        int count = limitRead(scatter_, received_.prepareRead(scatter_), budget);
        ssize_t n = readv(socket_, scatter_, count);
        if (n < 0 && tryLater(errno)) return;
        // The vector has room for at least one byte, so zero means the peer has closed its side.
        if (n <= 0) {
            OnClose();
            return;
        }
        budget -= static_cast<std::size_t>(n);
        received_.commitRead(static_cast<std::size_t>(n));
        // Packets are delivered after each read, so a handler that closes the connection stops the
        // loop before the next one.
        deliverPackets();
    }
}

void Connector::deliverPackets() {
    auto cut = received_.cutPackets([this](PacketIn& packet) {
        handler_->OnReceivePacket(this, packet);
        return connected_;  // a handler may have closed the connection
    });
    if (cut == PacketAssembler::Cut::Broken) {
        // OnClose has to come first: Close clears connected_, and OnClose would then return
        // without telling the handler.
        OnClose();
        Close();
    }
}

int Connector::Close() {
    // The flags drop even when there is no socket, and a second call returns -1.
    connected_ = false;
    connecting_ = false;
    if (socket_ < 0) return -1;
    shutdown(socket_, SHUT_RDWR);
    int result = close(socket_);
    socket_ = -1;
    return result;
}

void Connector::OnConnect() {
    if (connected_) return;
    // Set before the callback, so that the handler can already send from inside it.
    connected_ = true;
    handler_->OnConnect(this);
}

void Connector::OnConnectFail(const char* reason) { handler_->OnConnectFail(this, reason); }

void Connector::OnClose() {
    if (!connected_) return;
    // Cleared before the callback, so that the loss is reported once and a Send from inside it is
    // dropped.
    connected_ = false;
    handler_->OnClose(this);
}

}  // namespace client
