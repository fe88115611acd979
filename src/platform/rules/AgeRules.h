#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>

/// The regional rules for minors.
namespace platform {

enum class AgeBucket { Under8, Under16, Under18, Adult };

/// The age, in years of 360 days, of the holder of an identity number. No readable birth date means adult.
AgeBucket ageBucket(std::string_view identity, std::int64_t now);

/// The region's wall time from the server's UTC seconds, or the device's when the server gave 0.
std::tm playClock(std::int64_t serverTime, std::int64_t deviceTime);

/// Minors may play from 20:00 to 20:59 on Friday, Saturday and Sunday.
bool inPlayWindow(const std::tm& time);

/// What is left of the hour, counted in whole minutes.
int secondsLeftInHour(const std::tm& time);

}  // namespace platform
