#pragma once

#include <string>

#include <jni.h>

/// Texts cross as real UTF-8. JNI's own "modified UTF-8" would garble characters beyond 16 bits.
namespace platform::jni {

/// A new local Java string. Malformed bytes become replacement characters.
jstring toJava(JNIEnv& env, const std::string& text);

/// A copy of a Java string; null gives the empty text.
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace platform::jni
