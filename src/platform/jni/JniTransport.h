#pragma once

#include <map>

#include <jni.h>

#include "platform/wire/Transport.h"

namespace platform::jni {

/// Calls a real Java side. A missing method or a Java exception is logged and answers nothing.
class JniTransport final : public sdk::Transport {
public:
    /// Finds the classes now, while the application's class loader is in reach; other threads cannot.
    JniTransport(JavaVM& machine, JNIEnv& env);

    sdk::Value call(const sdk::JavaMethod& method, const sdk::Arguments& arguments) override;

private:
    JNIEnv* environment() const;

    JavaVM& m_machine;
    std::map<sdk::JavaClass, jclass> m_classes;  // global references, kept as long as the machine runs
};

}  // namespace platform::jni
