#pragma once

#include <memory>
#include <span>

#include "platform/wire/Value.h"

namespace platform::sdk {

/// The Java classes whose static methods the game calls.
enum class JavaClass { Sdk, Activity, PrivacyWeb, RegionalStore, AmazonStore };

/// One value for each row of the method table.
enum class Method {
#define ZN_JAVA_METHOD(name, owner, code, type) name,
#include "platform/wire/JavaMethods.inc"
#undef ZN_JAVA_METHOD
};

/// A row of the method table. Class, code and signature together select the Java method.
struct JavaMethod {
    Method id;
    const char* name;
    JavaClass owner;
    const char* code;
    std::string signature;
};

/// The whole table, in the order of `Method`.
std::span<const JavaMethod> javaMethods();

/// The path of a class, with slashes.
const char* classPath(JavaClass owner);

/// Carries calls to the Java side, or to whatever stands in for it.
class Transport {
public:
    virtual ~Transport() = default;

    /// Answers the empty value when the method returns nothing or cannot be reached.
    virtual Value call(const JavaMethod& method, const Arguments& arguments) = 0;
};

/// Chooses the transport. Without one, every call answers 0, false or the empty text.
void setTransport(std::shared_ptr<Transport> transport);

/// The one routine behind all wrappers. Any thread may call it.
Value call(Method method, const Arguments& arguments);

}  // namespace platform::sdk
