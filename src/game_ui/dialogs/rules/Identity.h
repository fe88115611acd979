#pragma once

#include <string>
#include <string_view>

#include <rapidjson/fwd.h>

/// The real-name check.
namespace game_ui::identity {

inline constexpr int kNumberLength = 18;

enum class Outcome { Passed, Refused, ServiceFailed };

/// What the service's reply says; null stands for an exchange that failed.
Outcome judgeReply(const rapidjson::Value* reply);

/// What may be stored of a number: the digits of the birth date, in their places, among asterisks.
std::string masked(std::string_view number);

/// Where a host and port take requests; empty for no host. Only "http://127.0.0.1:PORT" is reached without TLS.
std::string serviceUrl(std::string_view host);

}  // namespace game_ui::identity
