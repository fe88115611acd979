/*
 * Converts texts through byte arrays and Java's own String encoder and decoder, named "UTF-8".
 * Each conversion works in a local frame that frees its temporary references, and a Java exception
 * is left pending for the caller.
 */
#include "platform/jni/JavaText.h"

namespace platform::jni {
namespace {

// `toJava` needs the most: the byte array, the String class, the charset name and the result make
// four.
constexpr jint kLocalReferences = 4;

}  // namespace

jstring toJava(JNIEnv& env, const std::string& text) {
    if (env.ExceptionCheck() || env.PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
    const auto size = static_cast<jsize>(text.size());
    jobject result = nullptr;
    if (jbyteArray bytes = env.NewByteArray(size)) {
        env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        jclass string = env.FindClass("java/lang/String");
        jmethodID decode = env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
        result = env.NewObject(string, decode, bytes, env.NewStringUTF("UTF-8"));
    }
    // Popping the frame frees the temporaries and carries the result over into the caller's frame;
    // null stays null.
    return static_cast<jstring>(env.PopLocalFrame(result));
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text || env.ExceptionCheck() || env.PushLocalFrame(kLocalReferences) != JNI_OK) return {};
    jmethodID encode = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, encode, env.NewStringUTF("UTF-8")));
    std::string result;
    // After a failed `getBytes` there is no array to read, so the text stays empty.
    if (!env.ExceptionCheck()) {
        const jsize size = env.GetArrayLength(bytes);
        result.resize(static_cast<std::size_t>(size));
        env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    }
    env.PopLocalFrame(nullptr);
    return result;
}

}  // namespace platform::jni
