/*
 * Calls each table row on the live session and turns both sides into the same text, opcode, length
 * and upper-case hex body, so a mismatch is easy to read. The expected side comes from the row's
 * hex, the actual side from the server's own record, which deliver() hands back after each call.
 */
#include "support/GoldenRequests.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "client/Packet.h"
#include "support/PacketBytes.h"

namespace support {

namespace {

// A recorded request as the devserver prints it, reduced to what the table compares.
std::string recorded(const std::string& line) {
    unsigned opcode = 0, length = 0;
    std::sscanf(line.c_str(), "opcode=%u length=%u", &opcode, &length);
    const std::size_t body = line.find("body=");
    return "opcode=" + std::to_string(opcode) + " length=" + std::to_string(length) +
           " body=" + (body == std::string::npos ? "" : line.substr(body + 5));
}

std::string expected(const GoldenRequest& request) {
    std::string body;
    char digits[3];
    for (std::uint8_t byte : hex(request.body)) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        body += digits;
    }
    // Two digits make one byte: the body "1500 0500" becomes 15000500, four bytes on top of the
    // packet head.
    return "opcode=" + std::to_string(request.opcode) +
           " length=" + std::to_string(client::Packet::HeadSize + body.size() / 2) + " body=" + body;
}

}  // namespace

void expectGoldenRequests(GameServerHarness& server, const std::vector<GoldenRequest>& table) {
    server.deliver("");  // requests sent before the table are not its business
    for (const GoldenRequest& request : table) {
        SCOPED_TRACE(request.name);
        request.send();
        std::vector<std::string> sent = server.deliver("");
        if (request.opcode == NoRequest) {
            EXPECT_TRUE(sent.empty()) << "sent " << (sent.empty() ? "" : sent.front());
            continue;
        }
        // A wrong count leaves the function here, so front() below has a line to read, and the
        // remaining rows do not run.
        ASSERT_EQ(sent.size(), 1u) << "requests sent by one call";
        EXPECT_EQ(recorded(sent.front()), expected(request));
    }
}

}  // namespace support
