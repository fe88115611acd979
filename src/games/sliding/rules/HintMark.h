#pragma once

#include <string_view>

namespace sliding {

/// Ends the resume text of a level whose hint was bought, so that the next start keeps the hint rather than asks for
/// it again.
inline constexpr std::string_view kHintBoughtMark = "^hint";

struct MarkedText {
    /// The text without the mark.
    std::string_view position;
    bool hintBought = false;
};

inline MarkedText splitHintMark(std::string_view text) {
    if (!text.ends_with(kHintBoughtMark)) return {text, false};
    return {text.substr(0, text.size() - kHintBoughtMark.size()), true};
}

}  // namespace sliding
