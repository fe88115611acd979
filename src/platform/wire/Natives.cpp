/*
 * Hands each report to one replaceable receiver. The mutex is held during the call, so a receiver
 * that itself calls report or setReportSink would deadlock.
 */
#include "platform/wire/Natives.h"

#include <mutex>

namespace platform::sdk {
namespace {

std::mutex g_mutex;
std::function<void(Report)> g_sink;

}  // namespace

void setReportSink(std::function<void(Report)> sink) {
    const std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void report(Native method, std::vector<Value> arguments) {
    const std::lock_guard lock(g_mutex);
    if (g_sink) g_sink({method, {std::move(arguments)}});
}

}  // namespace platform::sdk
