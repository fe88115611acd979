/*
 * Keeps paid results as a comma-ended text in the progress store, where add appends at the back
 * and creditAll takes from the front.
 */
#include "platform/PaidResults.h"

#include <charconv>

#include "base/Log.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"

namespace platform {
namespace {

/// The waiting codes, oldest first, each followed by a comma.
constexpr Key<std::string> kWaiting{"paid_results"};

// Cuts off the first code before parsing it, so an unreadable one cannot block the queue: "3,5,"
// yields 3 and leaves "5,". Text without a comma is removed whole.
std::optional<PurchaseResult> takeOldest(UserFileData& store) {
    const std::string waiting = store.get(kWaiting);
    const std::size_t comma = waiting.find(',');
    store.set(kWaiting, comma == std::string::npos ? "" : waiting.substr(comma + 1));

    int code = 0;
    if (std::from_chars(waiting.data(), waiting.data() + waiting.size(), code).ec == std::errc()) {
        return static_cast<PurchaseResult>(code);
    }
    Log::warning("A waiting purchase result is no number and is dropped");
    return std::nullopt;
}

}  // namespace

void PaidResults::add(PurchaseResult result) {
    UserFileData& store = core::store();
    store.set(kWaiting, fmt::format("{}{},", store.get(kWaiting), static_cast<int>(result)));
    // Saved before the message, so a listener finds the result already on disk.
    store.saveNow();
    engine::notify(msg::kPaidResultWaiting);
}

void PaidResults::creditAll(const std::function<void(PurchaseResult)>& credit) {
    UserFileData& store = core::store();
    // Reads the store anew each round, so results added while crediting are handed out too.
    while (!store.get(kWaiting).empty()) {
        store.transaction([&] {
            if (const auto result = takeOldest(store)) credit(*result);
        });
    }
}

}  // namespace platform
