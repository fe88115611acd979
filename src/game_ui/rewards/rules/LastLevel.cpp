/*
 * Cuts the text at its two hash signs and fills the fields in order, giving up at the first piece
 * that is not a number or is negative.
 */
#include "game_ui/rewards/rules/LastLevel.h"

#include <algorithm>

#include "base/NumberList.h"

namespace game_ui::rewards {

std::optional<LastLevel> LastLevel::parse(std::string_view text) {
    if (std::ranges::count(text, '#') != 2) return std::nullopt;
    LastLevel last;
    for (int* field : {&last.mode, &last.package, &last.level}) {
        const std::string_view piece = text.substr(0, text.find('#'));
        const Result<int> number = parseNumber(piece);
        if (!number || *number < 0) return std::nullopt;
        *field = *number;
        // No hash follows the last piece, so the cut is limited to what is left.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return last;
}

}  // namespace game_ui::rewards
