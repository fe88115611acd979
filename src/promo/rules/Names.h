#pragma once

#include <string_view>

namespace promo {

/// A name that can stand alone as one file or folder: not empty, not "." or "..", with no "/", "\" or NUL.
bool isPlainFileName(std::string_view name);

/// A path that stays inside the folder it is read from: relative, with no "..", no "\" and no NUL. Empty is allowed,
/// for a file that a game does not have.
bool isInsidePath(std::string_view path);

}  // namespace promo
