/*
 * Checks calls from C++ to static Java methods against registered test handlers, so no Java
 * runtime is needed. A call's arguments are first matched with its signature; a call that fits is
 * recorded, and then answered by the handler registered for the same class, method and signature.
 * Without such a handler the caller gets a default value and a line is logged. Handlers, recorded
 * calls and log lines are shared by all tests here, so the fixture clears them around each one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "testing/JavaHandlers.h"

using engine::JavaBridge;
using engine::JavaValue;
using engine::testing::javaCalls;
using engine::testing::registerJavaHandler;

namespace {

constexpr const char* kChecker = "com/orvik/kx/AssetsChecker";
constexpr const char* kDevice = "com/orvik/kx/Device";

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::clearJavaHandlers();
        engine::logcapture::clear();
    }
    // Handlers may capture a test's local variables by reference, so they must not stay registered
    // after the test that made them.
    void TearDown() override { engine::testing::clearJavaHandlers(); }
};

TEST_F(JavaBridgeTest, CallsAreRecordedWithTheirArguments) {
    JavaBridge::callStaticVoid(kChecker, "appendFile", "(Ljava/lang/String;I)V", "tpl/a.xml", 42u);
    JavaBridge::callStaticVoid(kChecker, "doCheck", "(Z)V", true);
    const auto calls = javaCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].className, kChecker);
    EXPECT_EQ(calls[0].method, "appendFile");
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;I)V");
    EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{"tpl/a.xml", 42}));
    EXPECT_EQ(calls[1].args, (std::vector<JavaValue>{true}));
}

TEST_F(JavaBridgeTest, HandlersAnswerAndMissingMethodsGiveDefaults) {
    registerJavaHandler(kDevice, "getVersion", "()Ljava/lang/String;", [](auto&) { return JavaValue("1.2.3"); });
    registerJavaHandler(kDevice, "isOnline", "()Z", [](auto&) { return JavaValue(true); });
    registerJavaHandler(kDevice, "add", "(II)I",
                        [](const std::vector<JavaValue>& a) { return JavaValue(a[0].asInt() + a[1].asInt()); });
    EXPECT_EQ(JavaBridge::callStaticString(kDevice, "getVersion", "()Ljava/lang/String;"), "1.2.3");
    EXPECT_TRUE(JavaBridge::callStaticBool(kDevice, "isOnline", "()Z"));
    EXPECT_EQ(JavaBridge::callStaticInt(kDevice, "add", "(II)I", 2, 3), 5);

    // Same method, other signature: a different entry, so missing.
    EXPECT_EQ(JavaBridge::callStaticString(kDevice, "getVersion", "(I)Ljava/lang/String;", 1), "");
    EXPECT_FALSE(JavaBridge::callStaticBool(kDevice, "missing", "()Z"));
    EXPECT_EQ(JavaBridge::callStaticInt(kDevice, "missing", "()I"), 0);
    JavaBridge::callStaticVoid("com/none/Absent", "run", "()V");
    // Three answered calls and four without a handler make seven records, but only the four misses
    // log a line.
    EXPECT_EQ(javaCalls().size(), 7u);  // missing methods are recorded too
    EXPECT_EQ(engine::logcapture::lines().size(), 4u);
}

// The result is true only if a handler exists for this exact signature and the arguments fit it.
// The handler runs once, for the first call alone.
TEST_F(JavaBridgeTest, VoidCallsCanReportWhetherTheMethodWasFound) {
    int called = 0;
    registerJavaHandler(kChecker, "doCheck", "()V", [&](auto&) {
        ++called;
        return JavaValue(0);
    });
    EXPECT_TRUE(JavaBridge::tryCallStaticVoid(kChecker, "doCheck", "()V"));
    EXPECT_FALSE(JavaBridge::tryCallStaticVoid(kChecker, "doCheck", "(I)V", 1));  // other signature
    EXPECT_FALSE(JavaBridge::tryCallStaticVoid(kChecker, "absent", "()V"));
    EXPECT_FALSE(JavaBridge::tryCallStaticVoid(kChecker, "doCheck", "()V", 7));  // arguments do not fit
    EXPECT_EQ(called, 1);
}

TEST_F(JavaBridgeTest, ArgumentsThatDoNotMatchTheSignatureAreNotCalled) {
    bool called = false;
    registerJavaHandler(kDevice, "f", "(I)Z", [&](auto&) {
        called = true;
        // Answers true, so a false result below can only be the default given for a refused call.
        return JavaValue(true);
    });
    EXPECT_FALSE(JavaBridge::callStaticBool(kDevice, "f", "(I)Z", "text"));
    EXPECT_FALSE(JavaBridge::callStaticBool(kDevice, "f", "(I)Z"));
    EXPECT_FALSE(JavaBridge::callStaticBool(kDevice, "f", "(J)Z", 1));  // unsupported type
    EXPECT_FALSE(JavaBridge::callStaticBool(kDevice, "f", "I)Z", 1));   // malformed
    EXPECT_FALSE(called);
    // Unlike a call to a missing method, a call refused for its signature or arguments is not even
    // recorded. It still logs one line.
    EXPECT_TRUE(javaCalls().empty());
    EXPECT_EQ(engine::logcapture::lines().size(), 4u);
}

TEST_F(JavaBridgeTest, CallableFromSeveralThreads) {
    // Atomic because the handler may run on the calling threads at the same time.
    std::atomic<int> handled{0};
    registerJavaHandler(kChecker, "appendFile", "(Ljava/lang/String;)V", [&](auto&) {
        ++handled;
        return JavaValue(0);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i)
                JavaBridge::callStaticVoid(kChecker, "appendFile", "(Ljava/lang/String;)V", std::to_string(i));
        });
    }
    // Joined before the checks, so both totals are final: 4 threads with 100 calls each, none lost
    // in the shared record.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(handled, 400);
    EXPECT_EQ(javaCalls().size(), 400u);
}

}  // namespace
