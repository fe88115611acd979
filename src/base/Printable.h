#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A text from outside (a file, a server, the store, a script) as a log line may show it: every byte that is no
/// printable ASCII, and the backslash, becomes \xNN, so that the text can neither forge a line nor steer the
/// terminal. A longer one is cut after `longest` bytes and marked with "...".
/// Enough for a whole line of the log that holds such texts, as the warnings of a module from outside do.
inline constexpr std::size_t kLongestLine = 512;

std::string printable(std::string_view text, std::size_t longest = 64);
