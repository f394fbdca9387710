/*
 * Calls static Java methods by class name, method name and JNI signature, with arguments and
 * results limited to ints, booleans and strings. JavaBridge::call checks the arguments against the
 * parsed signature, then picks a route: JNI when a JVM is set, or a table of C++ handlers, which
 * also records the calls, when none is. On the JNI route an empty optional means that the method
 * was not run, while a Java exception yields a default value. setJavaVm decides the route, so it
 * has to run before the first call meant for Java.
 */
#include "engine/JavaBridge.h"

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

// Null until setJavaVm runs, and null is what sends calls to the handler table. Atomic because
// getEnv reads it on whichever thread makes a call.
std::atomic<JavaVM*> javaVm{nullptr};

// Parameter kinds and return letter of a method signature limited to ints, booleans and strings.
struct Signature {
    std::vector<JavaValue::Kind> parameters;
    char returns = 'V';
};

// Reads one type at text[at]; the kind letter 'S' stands for a string. Nothing for other types.
std::optional<char> readType(const std::string& text, size_t& at) {
    if (at >= text.size()) return std::nullopt;
    const char letter = text[at];
    if (letter == 'I' || letter == 'Z' || letter == 'V') {
        ++at;
        return letter;
    }
    // A cut-off type name fails to match, as compare stops at the end of the text. An 'S' in the
    // signature itself fails here too, so a returned 'S' can only mean a string.
    if (text.compare(at, std::strlen(kStringType), kStringType) == 0) {
        at += std::strlen(kStringType);
        return 'S';
    }
    return std::nullopt;
}

// Gives nothing unless the whole text fits. "(ILjava/lang/String;)Z" yields the parameters Int and
// String and the return letter 'Z'; a 'V' among the parameters is refused.
std::optional<Signature> parseSignature(const std::string& text) {
    if (text.empty() || text.front() != '(') return std::nullopt;
    Signature signature;
    size_t at = 1;
    while (at < text.size() && text[at] != ')') {
        auto type = readType(text, at);
        if (!type || *type == 'V') return std::nullopt;
        signature.parameters.push_back(*type == 'I'   ? JavaValue::Kind::Int
                                       : *type == 'Z' ? JavaValue::Kind::Bool
                                                      : JavaValue::Kind::String);
    }
    // Steps over the ')'. If that was missing, at now lies past the end and readType gives
    // nothing, so "(I" is rejected.
    ++at;
    auto returns = readType(text, at);
    if (!returns || at != text.size()) return std::nullopt;
    signature.returns = *returns;
    return signature;
}

bool argumentsMatch(const Signature& signature, const std::vector<JavaValue>& args) {
    if (signature.parameters.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (signature.parameters[i] != args[i].kind()) return false;
    }
    return true;
}

using Key = std::tuple<std::string, std::string, std::string>;

// State of the route without a JVM, shared between threads. Hold lock while touching either
// container.
struct Table {
    std::mutex lock;
    std::map<Key, JavaBridge::Handler> handlers;
    std::vector<JavaBridge::Call> calls;
};

// Built on first use, so it is ready even for static objects that register handlers during
// start-up.
Table& table() {
    static Table instance;
    return instance;
}

// Detaches a thread that the bridge attached, when the thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};

// Its vm stays null on threads that were already attached, such as those Java created, so the
// destructor leaves them alone.
thread_local AttachedThread attachedThread;

// Clears a pending Java exception; answers whether there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Picks the JNI function by return letter, since JNI has a separate one for each kind of result.
// The caller checks for exceptions afterwards, but the string case has by then cleared its own.
JavaValue callWithReturn(JNIEnv* env, jclass type, jmethodID id, char returns, const jvalue* values) {
    switch (returns) {
        case 'Z': return JavaValue(env->CallStaticBooleanMethodA(type, id, values) == JNI_TRUE);
        case 'I': return JavaValue(static_cast<int>(env->CallStaticIntMethodA(type, id, values)));
        case 'S': {
            auto text = static_cast<jstring>(env->CallStaticObjectMethodA(type, id, values));
            // A thrown exception and a Java null both end as the empty string.
            if (clearException(env) || text == nullptr) return JavaValue("");
            JavaValue answer(JavaBridge::toUtf8(text));
            env->DeleteLocalRef(text);
            return answer;
        }
        default: env->CallStaticVoidMethodA(type, id, values); return JavaValue(0);
    }
}

}  // namespace

// Converts without failing: true gives 1, and a string gives 0 without being parsed, so "12" also
// gives 0.
int JavaValue::asInt() const {
    switch (kind_) {
        case Kind::Int: return integer_;
        case Kind::Bool: return boolean_ ? 1 : 0;
        default: return 0;
    }
}

bool JavaValue::asBool() const {
    switch (kind_) {
        case Kind::Int: return integer_ != 0;
        case Kind::Bool: return boolean_;
        default: return false;
    }
}

void JavaBridge::setJavaVm(JavaVM* vm) { javaVm = vm; }

JavaVM* JavaBridge::getJavaVm() { return javaVm; }

// A JNIEnv is valid on one thread only, so ask again on each thread instead of sharing the
// pointer. A detached thread is attached on its first request; after that GetEnv succeeds
// directly.
JNIEnv* JavaBridge::getEnv() {
    JavaVM* vm = javaVm;
    if (vm == nullptr) return nullptr;
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED || vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        log("java: cannot get an environment for this thread");
        return nullptr;
    }
    // Arms the detach at thread end, which JNI requires of native threads that were attached.
    attachedThread.vm = vm;
    return static_cast<JNIEnv*>(env);
}

std::string JavaBridge::toUtf8(jstring text) {
    JNIEnv* env = getEnv();
    if (env == nullptr || text == nullptr) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars == nullptr) {
        clearException(env);
        return "";
    }
    // Copy first: chars is invalid once released.
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

std::optional<JavaValue> JavaBridge::call(const std::string& className, const std::string& method, const std::string& signature,
                           std::vector<JavaValue> args) {
    auto parsed = parseSignature(signature);
    // JNI reads the arguments as untyped jvalue unions and cannot detect a wrong count or kind, so
    // a mismatch has to stop here.
    if (!parsed || !argumentsMatch(*parsed, args)) {
        log("java: call %s.%s%s not made: arguments do not match the signature", className.c_str(), method.c_str(),
            signature.c_str());
        return std::nullopt;
    }
    if (JNIEnv* env = getEnv()) return callThroughJni(env, className, method, signature, args);
    if (getJavaVm()) return std::nullopt;  // a JVM that gave no environment: already logged
    return callThroughTable(className, method, signature, std::move(args));
}

std::optional<JavaValue> JavaBridge::callThroughJni(JNIEnv* env, const std::string& className, const std::string& method,
                                     const std::string& signature, const std::vector<JavaValue>& args) {
    jclass type = env->FindClass(className.c_str());
    jmethodID id = type ? env->GetStaticMethodID(type, method.c_str(), signature.c_str()) : nullptr;
    if (id == nullptr) {
        // A failed lookup leaves a Java exception pending, which must be cleared before normal JNI
        // work goes on.
        clearException(env);
        if (type) env->DeleteLocalRef(type);
        log("java: method %s.%s%s not found", className.c_str(), method.c_str(), signature.c_str());
        return std::nullopt;
    }
    std::vector<jvalue> values(args.size());
    std::vector<jstring> strings;
    for (size_t i = 0; i < args.size(); ++i) {
        switch (args[i].kind()) {
            case JavaValue::Kind::Int: values[i].i = args[i].asInt(); break;
            case JavaValue::Kind::Bool: values[i].z = args[i].asBool() ? JNI_TRUE : JNI_FALSE; break;
            case JavaValue::Kind::String:
                // The jvalue holds just the reference, so strings remembers it for deletion after
                // the call.
                strings.push_back(env->NewStringUTF(args[i].asString().c_str()));
                values[i].l = strings.back();
                break;
        }
    }
    // Dereferenced without a check because call has already parsed this same signature
    // successfully.
    JavaValue answer = callWithReturn(env, type, id, parseSignature(signature)->returns, values.data());
    if (clearException(env)) {
        log("java: %s.%s threw an exception", className.c_str(), method.c_str());
        // The method was run, so the answer is an int zero, whatever the return type, and not an
        // empty optional.
        answer = JavaValue(0);
    }
    // On a thread attached from native code, no return to Java frees local references, so they
    // would pile up until it detaches.
    for (jstring text : strings) env->DeleteLocalRef(text);
    env->DeleteLocalRef(type);
    return answer;
}

std::optional<JavaValue> JavaBridge::callThroughTable(const std::string& className, const std::string& method,
                                       const std::string& signature, std::vector<JavaValue> args) {
    // Copied out under the lock and run after it is freed, so a handler may itself use the bridge;
    // the mutex is not recursive and would otherwise deadlock.
    Handler handler;
    {
        Table& t = table();
        std::lock_guard<std::mutex> guard(t.lock);
        // Recorded before the lookup, so calls without a handler show up in recordedCalls too.
        t.calls.push_back({className, method, signature, args});
        auto found = t.handlers.find({className, method, signature});
        if (found != t.handlers.end()) handler = found->second;
    }
    if (!handler) {
        log("java: method %s.%s%s not found", className.c_str(), method.c_str(), signature.c_str());
        return std::nullopt;
    }
    return handler(args);
}

// Replaces an earlier handler for the same three strings. Overloads differ in signature and keep
// separate handlers; an empty handler counts as not found.
void JavaBridge::setHandler(const std::string& className, const std::string& method, const std::string& signature,
                            Handler handler) {
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    t.handlers[{className, method, signature}] = std::move(handler);
}

std::vector<JavaBridge::Call> JavaBridge::recordedCalls() {
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    return t.calls;
}

void JavaBridge::clearHandlersAndCalls() {
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    t.handlers.clear();
    t.calls.clear();
}

}  // namespace engine
