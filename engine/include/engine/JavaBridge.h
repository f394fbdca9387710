#pragma once

#include <jni.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// One argument or answer of a static Java call: an int, a boolean or a UTF-8 string. Reading it as
// another kind gives 0, false or "", which is also the answer of a missing method.
class JavaValue {
public:
    enum class Kind { Int, Bool, String };

    JavaValue(bool value) : kind_(Kind::Bool), boolean_(value) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    JavaValue(T value) : kind_(Kind::Int), integer_(static_cast<int>(value)) {}
    JavaValue(const char* text) : kind_(Kind::String), text_(text ? text : "") {}
    JavaValue(std::string text) : kind_(Kind::String), text_(std::move(text)) {}

    Kind kind() const { return kind_; }
    int asInt() const;
    bool asBool() const;
    const std::string& asString() const { return text_; }
    bool operator==(const JavaValue& other) const = default;

private:
    Kind kind_;
    int integer_ = 0;
    bool boolean_ = false;
    std::string text_;
};

// Static Java method calls. Inside a JVM they go through JNI; without one they go to an in-process
// table of handlers, which records every call. A method that cannot be found does nothing and
// answers false, 0 or "". Callable from any thread.
class JavaBridge {
public:
    static void setJavaVm(JavaVM* vm);
    static JavaVM* getJavaVm();
    // The current thread's environment, attaching the thread when needed; null without a JVM.
    static JNIEnv* getEnv();

    template <class... Args>
    static void callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                               Args&&... args) {
        call(className, method, signature, {JavaValue(std::forward<Args>(args))...});
    }
    // The same call; answers whether the method was found (and therefore called).
    template <class... Args>
    static bool tryCallStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                                  Args&&... args) {
        return call(className, method, signature, {JavaValue(std::forward<Args>(args))...}).has_value();
    }
    template <class... Args>
    static bool callStaticBool(const std::string& className, const std::string& method, const std::string& signature,
                               Args&&... args) {
        return answerOf(call(className, method, signature, {JavaValue(std::forward<Args>(args))...})).asBool();
    }
    template <class... Args>
    static int callStaticInt(const std::string& className, const std::string& method, const std::string& signature,
                             Args&&... args) {
        return answerOf(call(className, method, signature, {JavaValue(std::forward<Args>(args))...})).asInt();
    }
    template <class... Args>
    static std::string callStaticString(const std::string& className, const std::string& method,
                                        const std::string& signature, Args&&... args) {
        return answerOf(call(className, method, signature, {JavaValue(std::forward<Args>(args))...})).asString();
    }

    // "" for null or without a JVM.
    static std::string toUtf8(jstring text);

    // The in-process table used when no JVM was set.
    using Handler = std::function<JavaValue(const std::vector<JavaValue>& args)>;
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        std::vector<JavaValue> args;
    };
    static void setHandler(const std::string& className, const std::string& method, const std::string& signature,
                           Handler handler);
    // Every call that reached the table, in order, with or without a handler.
    static std::vector<Call> recordedCalls();
    static void clearHandlersAndCalls();

private:
    // Nothing when the call was not made: no such method, or arguments that do not fit the signature.
    static std::optional<JavaValue> call(const std::string& className, const std::string& method, const std::string& signature,
                          std::vector<JavaValue> args);
    static JavaValue answerOf(const std::optional<JavaValue>& answer) { return answer.value_or(JavaValue(0)); }
    static std::optional<JavaValue> callThroughJni(JNIEnv* env, const std::string& className, const std::string& method,
                                    const std::string& signature, const std::vector<JavaValue>& args);
    static std::optional<JavaValue> callThroughTable(const std::string& className, const std::string& method,
                                      const std::string& signature, std::vector<JavaValue> args);
};

}  // namespace engine
