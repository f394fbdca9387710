#include "HostJavaSide.h"

#include "engine/JavaBridge.h"

namespace {

constexpr const char* kDevice = "com/orvik/kx/Device";
constexpr const char* kText = "()Ljava/lang/String;";

void answerText(const char* method, const std::string& text) {
    engine::JavaBridge::setHandler(kDevice, method, kText, [text](const auto&) { return engine::JavaValue(text); });
}

}  // namespace

void installHostJavaSide(const std::string& saveFolder) {
    answerText("getResourceSaveDir", saveFolder);
    answerText("getVersion", "1.0.0");
    answerText("getPackageName", "com.velmoran.duskreach");
    answerText("getDeviceName", "desktop host");
    engine::JavaBridge::setHandler(kDevice, "keepScreenOn", "()V", [](const auto&) { return engine::JavaValue(true); });
}
