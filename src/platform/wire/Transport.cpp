/*
 * Lists the Java methods with JNI signatures derived from their C++ types, and sends calls through
 * whichever transport is installed. The table and the transport are independent until call joins
 * them, using the Method value as the row index, so the rows must stand in the order of that enum.
 */
#include "platform/wire/Transport.h"

#include <mutex>

#include <fmt/core.h>

namespace platform::sdk {
namespace {

// A type without a specialization below stays null and cannot be used in a signature, so a new
// parameter type needs its own line.
template <class Type>
constexpr const char* kJniType = nullptr;
template <>
constexpr const char* kJniType<void> = "V";
template <>
constexpr const char* kJniType<bool> = "Z";
template <>
constexpr const char* kJniType<int> = "I";
template <>
constexpr const char* kJniType<Long> = "J";
template <>
constexpr const char* kJniType<float> = "F";
template <>
constexpr const char* kJniType<double> = "D";
template <>
constexpr const char* kJniType<Text> = "Ljava/lang/String;";
template <>
constexpr const char* kJniType<Texts> = "[Ljava/lang/String;";

// Only the pointer's type matters; it is null and never called. void(Text, int) gives
// "(Ljava/lang/String;I)V".
template <class Answer, class... Parameters>
std::string signatureOf(Answer (*)(Parameters...)) {
    std::string parameters;
    (parameters.append(kJniType<Parameters>), ...);
    return fmt::format("({}){}", parameters, kJniType<Answer>);
}

std::mutex g_mutex;
std::shared_ptr<Transport> g_transport;

std::shared_ptr<Transport> currentTransport() {
    const std::lock_guard lock(g_mutex);
    // The returned copy keeps the transport alive through a call, even if another thread replaces
    // it meanwhile, and lets the call run without the lock.
    return g_transport;
}

}  // namespace

std::span<const JavaMethod> javaMethods() {
    // Built once, on first use, so the returned span stays valid.
    static const JavaMethod table[] = {
#define ZN_JAVA_METHOD(name, owner, code, type) \
    {Method::name, #name, JavaClass::owner, code, signatureOf(std::add_pointer_t<type>())},
#include "platform/wire/JavaMethods.inc"
#undef ZN_JAVA_METHOD
    };
    return table;
}

const char* classPath(JavaClass owner) {
    switch (owner) {
        case JavaClass::Sdk: return "com/dvxr/sdk/base/QLSDK";
        case JavaClass::Activity: return ZN_ACTIVITY_PACKAGE "/" ZN_ACTIVITY_CLASS;
        case JavaClass::PrivacyWeb: return "com/orbilax/privacywebtoolsC/WebViewToolsWrapper";
        case JavaClass::RegionalStore: return ZN_ACTIVITY_PACKAGE "/SDKFUNCToZH";
        case JavaClass::AmazonStore: return "com/dvxraws/sdk/base/QLAWSIAP";
    }
    return "";
}

void setTransport(std::shared_ptr<Transport> transport) {
    const std::lock_guard lock(g_mutex);
    // After the swap the parameter holds the old transport, which is released only after the lock
    // is.
    g_transport.swap(transport);
}

Value call(Method method, const Arguments& arguments) {
    const auto transport = currentTransport();
    // Without a transport the answer is a default Value, which Wrapper turns into a default
    // result.
    return transport ? transport->call(javaMethods()[static_cast<std::size_t>(method)], arguments) : Value();
}

}  // namespace platform::sdk
