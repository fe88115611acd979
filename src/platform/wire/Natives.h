#pragma once

#include <functional>

#include "platform/wire/Value.h"

/// The way back: the native methods through which the Java side reports results.
namespace platform::sdk {

/// One value for each row of the native-method table.
enum class Native {
#define ZN_NATIVE_METHOD(id, owner, name, shape) id,
#include "platform/wire/NativeMethods.inc"
#undef ZN_NATIVE_METHOD
};

/// One call of a native method. It owns its arguments, so it can cross threads.
struct Report {
    Native method;
    Arguments arguments;

    bool operator==(const Report&) const = default;
};

/// Names the receiver of all reports. It is called on the reporting thread, one report at a time.
void setReportSink(std::function<void(Report)> sink);

/// Hands a result to the receiver; without one it is dropped. Any thread may call it.
void report(Native method, std::vector<Value> arguments = {});

}  // namespace platform::sdk
