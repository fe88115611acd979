#pragma once

#include <type_traits>

#include "platform/wire/Transport.h"

/// The wrappers: one callable for each Java method, such as `sdk::purchase(id, kind)`. They keep no state.
/// Only the gateway uses them; screens go through `MySdkTool`.
namespace platform::sdk {

template <class Type>
struct Wrapper;

/// Gives a row of the method table its C++ type.
template <class Answer, class... Parameters>
struct Wrapper<Answer(Parameters...)> {
    Method method;

    Answer operator()(const Parameters&... parameters) const {
        [[maybe_unused]] const Value answer = call(method, {{Value(parameters)...}});
        if constexpr (!std::is_void_v<Answer>) {
            return std::holds_alternative<Answer>(answer) ? std::get<Answer>(answer) : Answer();
        }
    }
};

#define ZN_JAVA_METHOD(name, owner, code, type) inline constexpr Wrapper<type> name{Method::name};
#include "platform/wire/JavaMethods.inc"
#undef ZN_JAVA_METHOD

/// Opens a mail that has no subject.
inline void emailTo(const Text& address, const Text& body) {
    sendMailUrl(address, "", body, "");
}

}  // namespace platform::sdk
