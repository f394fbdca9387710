// The native method of the Java class "com/orvik/kx/AssetsChecker", called from its hashing work
// on any thread; the loader hands each report to the main thread.
#include <jni.h>

#include "dal/AssetsLoader.h"
#include "engine/JavaBridge.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_orvik_kx_AssetsChecker_nativeReportResult(JNIEnv*, jclass, jstring modName,
                                                                          jstring path, jboolean gz,
                                                                          jboolean needDownload, jint size,
                                                                          jint reported, jint total) {
    dal::nativeReportResult(engine::JavaBridge::toUtf8(modName), engine::JavaBridge::toUtf8(path), gz == JNI_TRUE,
                            needDownload == JNI_TRUE, size, reported, total);
}

}  // extern "C"
