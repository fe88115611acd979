#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game_ui {

/// The body of the info box: the string members of a JSON object, in the byte order of their names. Of two with one
/// name the first counts, and empty ones are left out. Any other text has no paragraphs.
std::vector<std::string> readParagraphs(std::string_view text);

}  // namespace game_ui
