// The load hook and the exports of the Java renderer class "com/orvik/kx/GameRenderer".
#include <jni.h>

#include "engine/JavaBridge.h"
#include "jni/RendererEntry.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::JavaBridge::setJavaVm(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_orvik_kx_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    rendererInit(width, height);
}

JNIEXPORT void JNICALL Java_com_orvik_kx_GameRenderer_nativeRender(JNIEnv*, jclass) { rendererFrame(); }

JNIEXPORT void JNICALL Java_com_orvik_kx_GameRenderer_nativeOnPause(JNIEnv*, jclass) { rendererPause(); }

JNIEXPORT void JNICALL Java_com_orvik_kx_GameRenderer_nativeOnResume(JNIEnv*, jclass) { rendererResume(); }

}  // extern "C"
