#pragma once

#include <functional>

#include "platform/rules/Products.h"

namespace msg {
/// A paid result has joined `platform::PaidResults`.
inline constexpr char kPaidResultWaiting[] = "MSG_PAID_RESULT_WAITING";
}  // namespace msg

namespace platform {

/// What the player has paid for and not yet received. It waits in the progress store, so neither a closed screen
/// nor a quit can lose it. The shop calls `creditAll` at start-up and on `msg::kPaidResultWaiting`.
class PaidResults {
public:
    PaidResults() = delete;

    /// Appends a result, saves the store and posts the message.
    static void add(PurchaseResult result);

    /// Hands each waiting result to `credit`, oldest first. What `credit` stores and the result's removal are saved
    /// together or not at all, so each is credited exactly once. An edited save may hold codes that are no
    /// `PurchaseResult`.
    static void creditAll(const std::function<void(PurchaseResult)>& credit);
};

}  // namespace platform
