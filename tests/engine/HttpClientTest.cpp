/*
 * Sends HTTP requests through the shared client and checks what reaches the callback, when it
 * arrives and who holds references meanwhile. Requests go to a local server process started once
 * for the suite, or are answered by scripted responders. Replies wait until a frame runs, so the
 * tests step the clock or call waitForHttp before they look at the receiver. The receiver copies
 * what it is given, and its reference count shows whether requests still hold it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "support/ChildProcess.h"
#include "testing/EngineFixture.h"
#include "testing/HttpTesting.h"
#include "testing/TestClock.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::testing::TestClock;

namespace {

// Plain copies of the response's values, so tests can check them after delivery. The user data is
// a bare pointer with no reference of its own.
struct Reply {
    std::string tag;
    int code;
    bool ok;
    std::string body;
    std::string error;
    bool inFrame;
    engine::Object* userData;
};

// A callback target that keeps what it was given.
class Receiver : public engine::Object {
public:
    std::vector<Reply> replies;
    // Run inside the callback, after the reply is recorded.
    std::function<void()> onReply;

    // Everything is copied before onReply runs, because that hook may destroy the client.
    // Recording first also lets the hook count the current reply.
    void handle(HttpClient*, HttpResponse* response) {
        const auto& data = response->getResponseData();
        HttpRequest* request = response->getRequest();
        replies.push_back({request->getTag(), response->getResponseCode(), response->ok(),
                           std::string(data.begin(), data.end()), response->getErrorText(),
                           engine::Director::getInstance()->isInFrame(), request->getUserData()});
        if (onReply) onReply();
    }
};

class HttpClientTest : public ::testing::Test {
protected:
    // Starting a process is slow, so one server serves all the tests here. It prints the number of
    // its second port on a line that begins with "STALL ".
    static void SetUpTestSuite() {
        server = new support::DevServer(std::string(GAME_SOURCE_DIR) + "/tests/engine/fixtures/http_server.py", {});
        stallPort = std::atoi(server->process().waitForLine("STALL ").c_str());
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    // A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override { ASSERT_GT(server->port(), 0) << "test HTTP server did not start"; }
    // The client goes first, so that its requests let go of the receiver. The fixture's own
    // reference is released last.
    void TearDown() override {
        HttpClient::destroyInstance();
        engine::testing::clearHttpResponders();
        receiver->release();
    }

    static std::string url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(server->port()) + path;
    }

    // The returned request was autoreleased at creation, so a caller that needs it after the pool
    // drains must retain it. User data may still be attached after sending, as long as the reply
    // has not been delivered.
    HttpRequest* send(const std::string& address, const std::string& tag, float connectTimeout = 5,
                      float transferTimeout = 10) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(address);
        request->setTag(tag);
        request->setConnectTimeout(connectTimeout);
        request->setTransferTimeout(transferTimeout);
        request->setResponseCallback(receiver, &Receiver::handle);
        HttpClient::getInstance()->send(request);
        return request;
    }

    static void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    static support::DevServer* server;
    static int stallPort;
    engine::testing::EngineFixture engine;
    // Starts with one reference, which belongs to the fixture. A count of two in the tests
    // therefore means that one request holds it.
    Receiver* receiver = new Receiver();
};

support::DevServer* HttpClientTest::server = nullptr;
int HttpClientTest::stallPort = 0;

TEST_F(HttpClientTest, ReportsStatusAndBodyForEachCode) {
    struct Case {
        int code;
        bool ok;
    };
    const Case cases[] = {{200, true}, {201, true}, {301, false}, {404, false}, {500, false}};
    // The tag carries the code, because the replies may finish in another order than they were
    // sent.
    for (const Case& c : cases) send(url("/status/" + std::to_string(c.code)), std::to_string(c.code));
    ASSERT_TRUE(engine::testing::waitForHttp(10));
    ASSERT_EQ(receiver->replies.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto reply = std::find_if(receiver->replies.begin(), receiver->replies.end(),
                                  [&](const Reply& r) { return r.tag == std::to_string(c.code); });
        ASSERT_NE(reply, receiver->replies.end());
        EXPECT_EQ(reply->code, c.code);
        EXPECT_EQ(reply->ok, c.ok);
        // Even 404 and 500 leave the error text empty: the transfer worked, and the failure shows
        // in the code and in ok.
        EXPECT_TRUE(reply->error.empty());
        EXPECT_EQ(reply->body, "status " + std::to_string(c.code));
    }
}

TEST_F(HttpClientTest, TransfersWithoutStatusReportMinus999AndCurlsMessage) {
    struct Case {
        const char* name;
        std::string address;
        float connectTimeout;
        float transferTimeout;
        const char* errorPart;  // in lower case; libcurl words its time-outs in several ways
    };
    // The two time-out cases make one limit short and leave the other long, so the short one must
    // fire. An empty errorPart is found in any string, so the last case checks only that there is
    // some message.
    const Case cases[] = {
        // Port 1 on loopback has no listener: refused at once.
        {"refused", "http://127.0.0.1:1/", 5, 10, "couldn't connect"},
        {"connect time-out", "http://127.0.0.1:" + std::to_string(stallPort) + "/", 0.3f, 10, "time"},
        {"transfer time-out", url("/hang"), 5, 0.4f, "time"},
        {"not plain HTTP", "ftp://127.0.0.1:1/", 5, 10, ""},
    };
    for (const Case& c : cases) send(c.address, c.name, c.connectTimeout, c.transferTimeout);
    ASSERT_TRUE(engine::testing::waitForHttp(10));
    ASSERT_EQ(receiver->replies.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = std::find_if(receiver->replies.begin(), receiver->replies.end(),
                                  [&](const Reply& r) { return r.tag == c.name; });
        ASSERT_NE(reply, receiver->replies.end());
        EXPECT_EQ(reply->code, HttpResponse::kNoStatus);
        EXPECT_FALSE(reply->ok);
        EXPECT_FALSE(reply->error.empty());
        std::string lowered = reply->error;
        std::transform(lowered.begin(), lowered.end(), lowered.begin(), ::tolower);
        EXPECT_NE(lowered.find(c.errorPart), std::string::npos) << reply->error;
    }
}

TEST_F(HttpClientTest, RepliesArriveOnlyInsideAFrameInCompletionOrder) {
    // The slow request is sent first, so sending order and completion order differ. The 900 ms
    // wait is well past the 400 ms delay.
    send(url("/delay/400/slow"), "slow");
    send(url("/delay/0/fast"), "fast");
    // Both complete while no frame runs: nothing may be delivered yet.
    sleepMs(900);
    EXPECT_TRUE(receiver->replies.empty());
    TestClock::step(1.0f / 60);
    ASSERT_EQ(receiver->replies.size(), 2u);
    EXPECT_EQ(receiver->replies[0].body, "fast");
    EXPECT_EQ(receiver->replies[1].body, "slow");
    EXPECT_TRUE(receiver->replies[0].inFrame);
    EXPECT_TRUE(receiver->replies[1].inFrame);
}

TEST_F(HttpClientTest, RequestHoldsTargetAndUserDataUntilDelivery) {
    auto* data = new engine::Object();
    HttpRequest* request = send(url("/delay/100/x"), "held");
    request->setUserData(data);
    // Keeps the request alive past delivery so that its user data can be read afterwards.
    request->retain();
    EXPECT_EQ(receiver->referenceCount(), 2u);
    EXPECT_EQ(data->referenceCount(), 2u);
    ASSERT_TRUE(engine::testing::waitForHttp(10));
    ASSERT_EQ(receiver->replies.size(), 1u);
    EXPECT_EQ(receiver->replies[0].userData, data);
    // The request still exists here, so it gives up its target and user data on delivery and not
    // when it is destroyed.
    EXPECT_EQ(receiver->referenceCount(), 1u);
    EXPECT_EQ(data->referenceCount(), 1u);
    EXPECT_EQ(request->getUserData(), nullptr);
    request->release();
    data->release();
}

TEST_F(HttpClientTest, DestroyWithRequestsInFlightAbandonsThemWithoutCallbacks) {
    auto* data = new engine::Object();
    send(url("/delay/300/late"), "late")->setUserData(data);
    send(url("/hang"), "hung");
    // Gives both transfers time to get under way before the client is destroyed.
    sleepMs(50);
    HttpClient::destroyInstance();
    TestClock::drainPool();  // the requests themselves were autoreleased at creation
    EXPECT_EQ(receiver->referenceCount(), 1u);
    EXPECT_EQ(data->referenceCount(), 1u);
    // Waits past the 300 ms delay, and the frames that follow would deliver a late reply if one
    // were still queued.
    sleepMs(400);
    TestClock::runFrames(3);
    EXPECT_TRUE(receiver->replies.empty());
    data->release();
}

TEST_F(HttpClientTest, CallbackMaySendARetry) {
    receiver->onReply = [this] {
        // The size test stops the chain: the retry's own reply makes the count two, so no third
        // request is sent.
        if (receiver->replies.size() == 1) send(url("/status/200"), "retry");
    };
    send(url("/status/503"), "first");
    ASSERT_TRUE(engine::testing::waitForHttp(10));
    ASSERT_EQ(receiver->replies.size(), 2u);
    EXPECT_EQ(receiver->replies[1].tag, "retry");
    EXPECT_EQ(receiver->replies[1].code, 200);
}

TEST_F(HttpClientTest, ClientDestroyedInsideACallbackDeliversNothingMore) {
    // The one responder for "/" answers both requests, so the second reply is pending when the
    // first callback destroys the client.
    engine::testing::respondHttp("/", 200, "scripted");
    receiver->onReply = [] { HttpClient::destroyInstance(); };
    send(url("/one"), "one");
    send(url("/two"), "two");
    TestClock::runFrames(2);
    ASSERT_EQ(receiver->replies.size(), 1u);
    EXPECT_EQ(receiver->replies[0].tag, "one");
    // The request that was never delivered must have let go of the receiver too.
    EXPECT_EQ(receiver->referenceCount(), 1u);
}

TEST_F(HttpClientTest, ScriptedRepliesComeAtTheNextFrame) {
    engine::testing::respondHttp("/arealist.php", 200, "scripted");
    // The top-level domain "invalid" is reserved and does not resolve, so the answer can come only
    // from the script.
    send("http://hub.invalid/arealist.php", "script");
    EXPECT_TRUE(receiver->replies.empty());
    TestClock::step(1.0f / 60);
    ASSERT_EQ(receiver->replies.size(), 1u);
    EXPECT_EQ(receiver->replies[0].code, 200);
    EXPECT_EQ(receiver->replies[0].body, "scripted");
    const auto log = engine::testing::httpLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].tag, "script");
    EXPECT_EQ(log[0].state, HttpClient::State::Delivered);
}

}  // namespace
