// What the shared library shows to the Java machine: its load hook and one function for each native method.

#include "platform/jni/JavaText.h"
#include "platform/jni/JniTransport.h"
#include "platform/wire/Natives.h"

using platform::jni::fromJava;
using platform::sdk::Native;
using platform::sdk::report;

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    platform::sdk::setTransport(std::make_shared<platform::jni::JniTransport>(*machine, *static_cast<JNIEnv*>(env)));
    return JNI_VERSION_1_6;
}

// clang-format off
#define ZN_PASTE(left, right) left##right
#define ZN_JOIN(left, right) ZN_PASTE(left, right)

// The JNI name of a method of each class. The build supplies the prefixes that hold the activity's package.
#define ZN_NAME_Callbacks(name)       Java_com_dvxr_sdk_base_CallBackInterfaceForVelmarch_##name
#define ZN_NAME_AmazonCallbacks(name) Java_com_dvxraws_sdk_base_CallBackInterfaceForVelmarch_##name
#define ZN_NAME_PrivacyWeb(name)      Java_com_orbilax_privacywebtoolsC_WebViewToolsWrapper_##name
#define ZN_NAME_Activity(name)        ZN_JOIN(ZN_ACTIVITY_JNI_PREFIX, name)
#define ZN_NAME_RegionalStore(name)   ZN_JOIN(ZN_REGIONAL_STORE_JNI_PREFIX, name)

// The parameters and the body of each shape.
#define ZN_SHAPE_Event(id)    (JNIEnv*, jclass) { report(id); }
#define ZN_SHAPE_Number(id)   (JNIEnv*, jclass, jint number) { report(id, {number}); }
#define ZN_SHAPE_Text(id)     (JNIEnv* env, jclass, jstring text) { report(id, {fromJava(*env, text)}); }
#define ZN_SHAPE_Scores(id)   (JNIEnv* env, jclass, jint number, jstring text) \
    { report(id, {number, fromJava(*env, text)}); }
#define ZN_SHAPE_Consent(id)  (JNIEnv* env, jclass, jint result, jstring first, jstring second) \
    { report(id, {result, fromJava(*env, first), fromJava(*env, second)}); }
#define ZN_SHAPE_Purchase(id) (JNIEnv* env, jclass, jstring product, jboolean succeeded, jboolean restored) \
    { report(id, {fromJava(*env, product), succeeded != JNI_FALSE, restored != JNI_FALSE}); }
#define ZN_SHAPE_Receipt(id)  (JNIEnv* env, jclass, jstring product, jstring token) \
    { report(id, {fromJava(*env, product), fromJava(*env, token)}); }
#define ZN_SHAPE_Price(id)    (JNIEnv* env, jclass, jstring product, jstring title, jstring price, jboolean ok) \
    { report(id, {fromJava(*env, product), fromJava(*env, title), fromJava(*env, price), ok != JNI_FALSE}); }

#define ZN_NATIVE_METHOD(id, owner, name, shape) \
    extern "C" JNIEXPORT void JNICALL ZN_NAME_##owner(name) ZN_SHAPE_##shape(Native::id)
#include "platform/wire/NativeMethods.inc"
// clang-format on
