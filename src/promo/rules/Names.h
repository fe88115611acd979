#pragma once

#include <cstddef>
#include <string_view>

namespace promo {

/// The longest name of a game, in bytes, so that its pack's file names stay well within what a file system allows.
inline constexpr std::size_t kLongestGameName = 100;

/// A name that can stand alone as one file or folder: not empty, not "." or "..", with no "/", "\" or NUL.
bool isPlainFileName(std::string_view name);

/// A game's name, which names its pack's folder: a plain file name of at most `kLongestGameName` bytes, without
/// control characters and not beginning with ".", since names that begin with one are the module's own.
bool isGameName(std::string_view name);

/// A path that stays inside the folder it is read from: relative, with no "..", no "\" and no NUL. Empty is allowed,
/// for a file that a game does not have.
bool isInsidePath(std::string_view path);

}  // namespace promo
